/*
 * Settles which language the menus use. ChosenLanguage tries the command line, then the stored
 * choice, then the device's own language, and stops at the first that decides.
 */
#include "game/localisation/LanguageSetting.h"

#include <cstdlib>

namespace game {

LanguageChoice StoredLanguage(const engine::Settings& settings) {
  int stored = settings.GetInt(kLanguageSetting);
  // The range is checked before the cast, so -1 or 7 becomes Device while 3 becomes Ukrainian.
  // kLanguageChoices has to grow with the enum, or a new last choice would read as Device.
  return stored > 0 && stored < kLanguageChoices ? static_cast<LanguageChoice>(stored) : LanguageChoice::Device;
}

const char* LanguageChoiceName(LanguageChoice choice) {
  switch (choice) {
    case LanguageChoice::English: return "English";
    case LanguageChoice::Russian: return "Russian";
    case LanguageChoice::Ukrainian: return "Ukrainian";
    case LanguageChoice::German: return "German";
    case LanguageChoice::French: return "French";
    case LanguageChoice::Spanish: return "Spanish";
    case LanguageChoice::Device: break;
  }
  return "Device";
}

SystemLanguage ChosenLanguage(std::string_view commandLine, const engine::Settings& settings,
                              const EnvironmentLookup& environment) {
  // A given command line decides alone; neither the settings nor the environment is looked at.
  if (!commandLine.empty()) return SystemLanguageFromLocale(commandLine);
  switch (StoredLanguage(settings)) {
    case LanguageChoice::English: return SystemLanguage::English;
    case LanguageChoice::Russian: return SystemLanguage::Russian;
    case LanguageChoice::Ukrainian: return SystemLanguage::Ukrainian;
    case LanguageChoice::German: return SystemLanguage::German;
    case LanguageChoice::French: return SystemLanguage::French;
    case LanguageChoice::Spanish: return SystemLanguage::Spanish;
    case LanguageChoice::Device: break;
  }
  return DeviceSystemLanguage("", environment);
}

// Supplies the process environment; the longer form takes any lookup in its place.
SystemLanguage ChosenLanguage(std::string_view commandLine, const engine::Settings& settings) {
  return ChosenLanguage(commandLine, settings, [](const char* name) -> const char* { return std::getenv(name); });
}

}  // namespace game

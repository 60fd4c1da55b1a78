/*
 * Finds the device's language by reducing a locale name to its lower-case language code and
 * matching that against six codes. The name comes from the override or, failing that, from the
 * environment, whose lookup is passed in as a function; the one-argument form passes std::getenv.
 */
#include "game/localisation/SystemLanguage.h"

#include <cctype>
#include <cstdlib>
#include <string>

namespace game {

const char* SystemLanguageName(SystemLanguage language) {
  switch (language) {
    case SystemLanguage::English: return "English";
    case SystemLanguage::Russian: return "Russian";
    case SystemLanguage::Ukrainian: return "Ukrainian";
    case SystemLanguage::German: return "German";
    case SystemLanguage::French: return "French";
    case SystemLanguage::Spanish: return "Spanish";
    case SystemLanguage::Unknown: break;
  }
  return "Unknown";
}

SystemLanguage SystemLanguageFromLocale(std::string_view locale) {
  // Cuts at the first separator: "ru_RU.UTF-8" gives "ru". Without one, find_first_of returns npos
  // and substr keeps the whole name.
  std::string code(locale.substr(0, locale.find_first_of("_-.@")));
  // std::tolower is undefined for negative values other than EOF, hence the step through unsigned
  // char.
  for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (code == "en") return SystemLanguage::English;
  if (code == "ru") return SystemLanguage::Russian;
  if (code == "uk") return SystemLanguage::Ukrainian;
  if (code == "de") return SystemLanguage::German;
  if (code == "fr") return SystemLanguage::French;
  if (code == "es") return SystemLanguage::Spanish;
  return SystemLanguage::Unknown;
}

SystemLanguage DeviceSystemLanguage(std::string_view override, const EnvironmentLookup& environment) {
  if (!override.empty()) return SystemLanguageFromLocale(override);
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = environment(name);
    // The first non-empty variable decides even if its language is not recognised: LC_ALL "C" with
    // LANG "de_DE" gives Unknown, not German.
    if (value && *value) return SystemLanguageFromLocale(value);
  }
  return SystemLanguage::Unknown;
}

SystemLanguage DeviceSystemLanguage(std::string_view override) {
  return DeviceSystemLanguage(override, [](const char* name) -> const char* { return std::getenv(name); });
}

}  // namespace game

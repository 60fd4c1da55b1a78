#pragma once

#include <string_view>

#include "engine/Settings.h"
#include "game/localisation/SystemLanguage.h"

namespace game {

// The player's choice of menu language, kept as the stored setting "Language".
enum class LanguageChoice { Device, English, Russian, Ukrainian, German, French, Spanish };
inline constexpr const char* kLanguageSetting = "Language";
inline constexpr int kLanguageChoices = 7;

// The stored choice; the device's language when absent or unknown.
LanguageChoice StoredLanguage(const engine::Settings& settings);
const char* LanguageChoiceName(LanguageChoice choice);

// The language the menus use: the command line's when given (a debug override), else the
// player's choice, else the device's.
SystemLanguage ChosenLanguage(std::string_view commandLine, const engine::Settings& settings,
                              const EnvironmentLookup& environment);
SystemLanguage ChosenLanguage(std::string_view commandLine, const engine::Settings& settings);

}  // namespace game

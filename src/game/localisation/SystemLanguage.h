#pragma once

#include <functional>
#include <string_view>

namespace game {

// The device's system language, as far as the game tells languages apart.
enum class SystemLanguage { Unknown, English, Russian, Ukrainian, German, French, Spanish };

const char* SystemLanguageName(SystemLanguage language);

// A locale name such as "ru_RU.UTF-8", "uk" or "en-GB", by its language part.
SystemLanguage SystemLanguageFromLocale(std::string_view locale);

using EnvironmentLookup = std::function<const char*(const char*)>;

// The override (the command line's language) when given; otherwise the locale that the desktop
// uses for messages: LC_ALL, then LC_MESSAGES, then LANG, the first that is set and not empty.
SystemLanguage DeviceSystemLanguage(std::string_view override, const EnvironmentLookup& environment);
SystemLanguage DeviceSystemLanguage(std::string_view override);

}  // namespace game

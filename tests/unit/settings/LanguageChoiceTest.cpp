#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/Settings.h"
#include "game/localisation/LanguageSetting.h"

namespace {

using game::SystemLanguage;

TEST(LanguageChoice, CommandLineThenStoredChoiceThenDevice) {
  struct Case {
    const char* commandLine;
    std::optional<int> stored;  // the "Language" setting, absent when empty
    const char* device;         // LANG, or null when unset
    SystemLanguage expected;
  };
  const Case cases[] = {
      {"", std::nullopt, "ru_RU.UTF-8", SystemLanguage::Russian},
      {"", 0, "uk_UA.UTF-8", SystemLanguage::Ukrainian},  // "Device" follows the system
      {"", 1, "ru_RU.UTF-8", SystemLanguage::English},    // the player's choice stands over it
      {"", 3, nullptr, SystemLanguage::Ukrainian},
      {"ru", 1, "uk_UA.UTF-8", SystemLanguage::Russian},  // the command line wins, for debugging
      {"", 7, "uk_UA.UTF-8", SystemLanguage::Ukrainian},  // an unknown choice counts as "Device"
      {"", 4, "uk_UA.UTF-8", SystemLanguage::German},
      {"", 6, nullptr, SystemLanguage::Spanish},
      {"", -1, nullptr, SystemLanguage::Unknown},
  };
  for (const Case& c : cases) {
    engine::Settings settings;
    if (c.stored) settings.SetInt(game::kLanguageSetting, *c.stored);
    auto environment = [&](const char* name) -> const char* {
      return std::string(name) == "LANG" ? c.device : nullptr;
    };
    EXPECT_EQ(game::ChosenLanguage(c.commandLine, settings, environment), c.expected)
        << "command line '" << c.commandLine << "', stored " << (c.stored ? std::to_string(*c.stored) : "none")
        << ", device " << (c.device ? c.device : "unset");
  }
}

}  // namespace

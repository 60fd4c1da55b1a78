/*
 * Checks how a device locale becomes one of the game's languages. The first table drives
 * DeviceSystemLanguage with a made-up environment, so the result depends on no variable of the
 * machine that runs the test; the second feeds locale strings straight to
 * SystemLanguageFromLocale. Together they fix the precedence, which is the override, then LC_ALL,
 * LC_MESSAGES and LANG, and the rule that a language the game does not have gives Unknown.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/localisation/SystemLanguage.h"

using game::SystemLanguage;

TEST(SystemLanguageTest, TheOverrideElseTheFirstSetMessagesLocaleNamesTheLanguage) {
  struct Case {
    std::string override;
    std::map<std::string, std::string> environment;
    SystemLanguage expected;
  } cases[] = {
      {"", {}, SystemLanguage::Unknown},
      {"", {{"LANG", "ru_RU.UTF-8"}}, SystemLanguage::Russian},
      {"", {{"LANG", "uk_UA.UTF-8"}}, SystemLanguage::Ukrainian},
      {"", {{"LANG", "en_GB.UTF-8"}}, SystemLanguage::English},
      {"", {{"LANG", "de_DE.UTF-8"}}, SystemLanguage::German},
      {"", {{"LANG", "fr_CA.UTF-8"}}, SystemLanguage::French},
      {"", {{"LC_MESSAGES", "es_MX"}}, SystemLanguage::Spanish},
      {"", {{"LANG", "it_IT.UTF-8"}}, SystemLanguage::Unknown},
      {"", {{"LANG", "pt_BR.UTF-8"}}, SystemLanguage::Unknown},
      {"", {{"LC_MESSAGES", "uk_UA"}, {"LANG", "ru_RU"}}, SystemLanguage::Ukrainian},
      {"", {{"LC_ALL", "ru_RU"}, {"LC_MESSAGES", "uk_UA"}, {"LANG", "en_US"}}, SystemLanguage::Russian},
      {"", {{"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "uk_UA.UTF-8"}}, SystemLanguage::Ukrainian},
      // A set locale that names no language still decides: "C" is no language of the game.
      {"", {{"LC_ALL", "C"}, {"LANG", "ru_RU.UTF-8"}}, SystemLanguage::Unknown},
      {"uk", {{"LC_ALL", "ru_RU"}}, SystemLanguage::Ukrainian},
      {"en", {{"LANG", "ru_RU"}}, SystemLanguage::English},
      {"de", {{"LANG", "ru_RU"}}, SystemLanguage::German},
      {"it", {{"LANG", "ru_RU"}}, SystemLanguage::Unknown},
  };
  for (const auto& c : cases) {
    // Like getenv, this gives nullptr for a variable that is not set, which is distinct from one
    // set to "": the row with empty LC_ALL and LC_MESSAGES expects both to be passed over for
    // LANG. The returned pointer belongs to the case's map, which outlives the call.
    auto lookup = [&](const char* name) -> const char* {
      auto it = c.environment.find(name);
      return it == c.environment.end() ? nullptr : it->second.c_str();
    };
    EXPECT_EQ(game::DeviceSystemLanguage(c.override, lookup), c.expected)
        << "override \"" << c.override << "\", " << c.environment.size() << " variables";
  }
}

TEST(SystemLanguageTest, ALocaleIsReadByItsLanguagePart) {
  struct Case {
    const char* locale;
    SystemLanguage expected;
  } cases[] = {
      {"ru", SystemLanguage::Russian},
      {"RU", SystemLanguage::Russian},
      {"ru-RU", SystemLanguage::Russian},
      {"ru_UA.KOI8-U", SystemLanguage::Russian},
      {"uk_UA@euro", SystemLanguage::Ukrainian},
      {"uk.UTF-8", SystemLanguage::Ukrainian},
      {"en_US", SystemLanguage::English},
      {"ukr", SystemLanguage::Unknown},
      {"u", SystemLanguage::Unknown},
      {"POSIX", SystemLanguage::Unknown},
      {"", SystemLanguage::Unknown},
  };
  // The country and the encoding do not count, nor does letter case: "ru_UA.KOI8-U" is Russian.
  // The language part must match whole, so both "ukr" and "u" give Unknown.
  for (const auto& c : cases) EXPECT_EQ(game::SystemLanguageFromLocale(c.locale), c.expected) << c.locale;
}

/*
 * Checks the language files that ship with the game, loaded through the same scene services that
 * the scenes use. The first test starts an engine for each device language and asks for the keys
 * the game needs. The second compares the translations with English entry by entry: same keys,
 * same order, fitting script and matching number places.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "game/localisation/LocalizationManager.h"
#include "scenes/common/SceneServices.h"

namespace {

// The shipped files as every scene reads them, with the device language given on the command line.
game::LocalizationManager& StartScene(engine::Engine& engine, const std::string& lang) {
  GameConfig config;
  config.language = lang;
  // The engine keeps the builder after this function returns, so config is captured by copy.
  engine.RegisterScene("Services", [config](engine::Scene& s) { scenes::AddSceneServices(s, config); });
  engine.LoadSceneNow("Services");
  return *game::LocalizationManager::Instance();
}

bool HasCyrillic(const std::string& text) {
  // The bytes are read as unsigned because a signed char would make those from 0x80 up negative,
  // and the range below would never match.
  for (unsigned char c : text) {
    if (c >= 0xD0 && c <= 0xD3) return true;  // lead byte of U+0400..U+04FF in UTF-8
  }
  return false;
}

}  // namespace

TEST(ShippedLanguagesTest, EachDeviceLanguageGetsItsOwnFileAndEveryKeyTheGameAsksFor) {
  const std::vector<std::string> asked = {"tut1", "tut2", "tut3", "tut4", "tut5", "tut6",
                                          "tut7", "tut9", "on",   "off",  "nmt",  "nml"};
  // Italian has no file of its own and is answered from English, number 0.
  struct Case {
    std::string lang;
    int id;
    std::string on;
  } cases[] = {{"en", 0, "Sound: on"},    {"ru", 1, "Звук: вкл."}, {"uk", 2, "Звук: увімк."}, {"de", 3, "Ton: an"},
               {"fr", 4, "Son : activé"}, {"es", 5, "Sonido: sí"}, {"it", 0, "Sound: on"}};
  for (const auto& c : cases) {
    engine::Engine engine{engine::EngineOptions{1, {}, true}};
    auto& manager = StartScene(engine, c.lang);
    // An empty log means that no file was refused or repaired. The message is evaluated only when
    // the check fails, so front is not called on an empty list.
    EXPECT_TRUE(engine.log.Lines().empty()) << engine.log.Lines().front();
    EXPECT_EQ(manager.currentLanguageID, c.id);
    EXPECT_EQ(manager.GetText("on"), c.on);
    for (const auto& key : asked) EXPECT_NE(manager.GetText(key), "Undefined") << c.lang << " " << key;
    engine.Quit();
  }
}

TEST(ShippedLanguagesTest, TheTranslationsHoldTheEnglishKeysOnceEachInTheirOwnLetters) {
  engine::Engine engine{engine::EngineOptions{1, {}, true}};
  auto& manager = StartScene(engine, "en");
  ASSERT_EQ(manager.languages.size(), 6u);
  std::vector<std::string> englishKeys;
  // English is the first in the list and sets the keys and their order for the others.
  for (const auto& entry : manager.languages[0].textKeyValueList) englishKeys.push_back(entry.key);
  for (size_t i = 0; i < manager.languages.size(); ++i) {
    const auto& language = manager.languages[i];
    // The number equals the position in the list, and the script check below relies on it.
    EXPECT_EQ(language.languageID, static_cast<int>(i));
    std::vector<std::string> keys;
    std::set<std::string> unique;
    for (const auto& entry : language.textKeyValueList) {
      keys.push_back(entry.key);
      EXPECT_TRUE(unique.insert(entry.key).second) << language.languageString << ": twice " << entry.key;
      EXPECT_FALSE(entry.value.empty()) << language.languageString << ": " << entry.key;
      // Russian and Ukrainian in Cyrillic; German, French and Spanish in Latin letters.
      if (i > 0) {
        // Positions 1 and 2 need at least one Cyrillic letter in each text; 3 to 5 may have none.
        EXPECT_EQ(HasCyrillic(entry.value), i < 3) << language.languageString << ": " << entry.key;
      }
      // A text with a number in it has the number's place wherever English has it.
      const auto& englishList = manager.languages[0].textKeyValueList;
      // An entry beyond the end of the English list has no partner to compare with; the comparison
      // of whole key lists below reports the surplus.
      if (keys.size() > englishList.size()) continue;
      const std::string& english = englishList[keys.size() - 1].value;
      // Entries are paired by position, which is meaningful because the keys must also agree in
      // order.
      EXPECT_EQ(entry.value.find("{n}") != std::string::npos, english.find("{n}") != std::string::npos)
          << language.languageString << ": " << entry.key;
    }
    // Compares order as well as content, so a missing, extra or moved key fails here.
    EXPECT_EQ(keys, englishKeys) << language.languageString;
  }
  engine.Quit();
}

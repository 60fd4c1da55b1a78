/*
 * Tests the life of the game's record: created at a first start, saved on pause, disable and quit,
 * and loaded by the next run. The store is reached through the static pointer GameData::gameData,
 * which belongs to the running engine's store and is null after Quit. The tests change the record
 * in memory, trigger one event and then look at the file, the log and the state dump.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Dump.h"
#include "engine/Engine.h"
#include "game/save/GameData.h"
#include "game/save/SaveFile.h"
#include "game/save/SaveJson.h"

using game::GameData;
using ::testing::ElementsAre;

namespace {
constexpr float kFrame = 1.f / 60.f;

struct GameDataTest : ::testing::Test {
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("of-store-" + std::to_string(::getpid()) + "-" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::unique_ptr<engine::Engine> engine;

  void SetUp() override {
    // Clears what an aborted earlier run may have left, since a leftover file would turn the first
    // start into a load.
    std::filesystem::remove_all(dir);
    Start();
  }
  void TearDown() override {
    if (engine) engine->Quit();
    std::filesystem::remove_all(dir);
  }
  // Begins a run over the same folder. Call it again only after Quit, which saves the record and
  // clears the static pointer for the new store.
  void Start() {
    engine = std::make_unique<engine::Engine>(engine::EngineOptions{1, dir, true});
    // Both scenes hold a store, so going from "First" to "Later" brings a second one into a game
    // that already has one.
    auto withStore = [](engine::Scene& s) { s.CreateObject("GameData").AddComponent<GameData>(); };
    engine->RegisterScene("First", withStore);
    engine->RegisterScene("Later", withStore);
    engine->LoadSceneNow("First");
  }
  bool FileExists() const { return std::filesystem::exists(dir / "vardel.dat"); }
};
}  // namespace

TEST_F(GameDataTest, FirstStartHasTheFirstRunRecordAndNoFileUntilSaved) {
  ASSERT_NE(GameData::gameData, nullptr);
  const auto& r = GameData::gameData->saveData;
  EXPECT_EQ(r.lives, 5);
  EXPECT_EQ(r.ambrosia, 3);
  EXPECT_EQ(r.highScore, 500);
  EXPECT_EQ(r.nextLevel, 1);
  EXPECT_EQ(r.decrease, 1000.f);
  EXPECT_EQ(r.hpHero, 100.f);
  EXPECT_EQ(r.heroDamage, 3);
  EXPECT_TRUE(r.isActive[0]);
  EXPECT_FALSE(r.isActive[1]);
  EXPECT_EQ(r.items.size(), 16u);
  // The list has 16 places but the last is empty, so code that walks it has to allow for null.
  EXPECT_EQ(r.items[15], nullptr);
  EXPECT_FALSE(FileExists());
  EXPECT_TRUE(engine->log.Lines().empty()) << "a first start writes no log line";
}

TEST_F(GameDataTest, PauseSavesThenLogsAndResumeWritesNothing) {
  engine->SetApplicationPaused(true);
  EXPECT_THAT(engine->log.TakeNew(), ElementsAre("saved", "ApplicationPause"));
  ASSERT_TRUE(FileExists());
  // Removed so that a save on resume would show as a new file.
  std::filesystem::remove(dir / "vardel.dat");
  engine->SetApplicationPaused(false);
  EXPECT_TRUE(engine->log.TakeNew().empty());
  EXPECT_FALSE(FileExists());
}

TEST_F(GameDataTest, SecondStoreInALaterSceneKeepsTheRecordInUse) {
  GameData* first = GameData::gameData;
  first->saveData.lives = 2;  // changed in memory, not yet saved
  engine->LoadScene("Later");
  // LoadScene is followed by a frame before the checks, unlike LoadSceneNow, which Start uses.
  engine->Frame(kFrame);
  EXPECT_EQ(engine->activeSceneName(), "Later");
  // The same address proves that the first store survived the scene change, and not merely that
  // its values were copied.
  EXPECT_EQ(GameData::gameData, first);
  EXPECT_EQ(engine->FindObjectsOfType<GameData>().size(), 1u);
  EXPECT_EQ(GameData::gameData->saveData.lives, 2);
  EXPECT_FALSE(FileExists()) << "the store that went away had nothing of its own to save";
}

TEST_F(GameDataTest, QuitSavesAndTheNextRunLoadsTheSameRecord) {
  GameData::gameData->saveData.highScore = 1234;
  GameData::gameData->saveData.enemyTag = "Athena";
  engine->Quit();
  EXPECT_EQ(GameData::gameData, nullptr);
  // Exactly one line: leaving saves once, even though the store is also taken down.
  EXPECT_THAT(engine->log.Lines(), ElementsAre("saved"));
  Start();
  EXPECT_EQ(GameData::gameData->saveData.highScore, 1234);
  EXPECT_EQ(GameData::gameData->saveData.enemyTag, "Athena");
  // The new engine has its own log, so "load" stands alone, without the "saved" of the first run.
  EXPECT_THAT(engine->log.Lines(), ElementsAre("load"));
}

TEST_F(GameDataTest, DisablingTheStoreSaves) {
  GameData::gameData->gameObject().SetActive(false);
  EXPECT_THAT(engine->log.TakeNew(), ElementsAre("saved"));
  EXPECT_TRUE(FileExists());
}

TEST_F(GameDataTest, DumpShowsTheRecordInItsJsonFormWithFloatsWhole) {
  auto& r = GameData::gameData->saveData;
  r.hpHero = 0.1f;
  r.enemyTag = "Ares";
  // An item without a name must show as null, which differs from an empty text.
  r.items[1]->Name.reset();
  auto section = engine::StateDump(*engine, false)["SaveData"];
  EXPECT_EQ(section, game::SaveDataToJson(r));
  // 0.1f is not exactly 0.1; widened to double it prints as 0.10000000149011612. Rounding it in
  // the dump would hide small differences between records.
  EXPECT_EQ(section["hpHero"].dump(), "0.10000000149011612");
  EXPECT_EQ(section["enemyTag"], "Ares");
  EXPECT_TRUE(section["items"][1]["Name"].is_null());
  EXPECT_TRUE(section["items"][15].is_null());
}

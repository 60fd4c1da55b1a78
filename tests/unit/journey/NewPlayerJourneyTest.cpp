/*
 * Plays a whole session through the script runner and then checks the state dump and the save
 * file. Clicks and frame counts are sent as script commands, while a bot plays the battle and
 * advances time through the same runner. The steps depend on each other: a click works only on the
 * screen that the steps before it have opened.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <sstream>

#include "app/ScriptRunner.h"
#include "engine/Dump.h"
#include "game/save/SaveFile.h"
#include "platform/headless/HeadlessPlatform.h"
#include "scenes/Scenes.h"
#include "unit/common/SwipeBot.h"

namespace {

// A new player's first session, by clicks and swipes only: the title, the hub, the map, the
// first god battle won, and back on the map with the second level open, on disk too.
struct NewPlayerJourney : ::testing::Test {
  // The process id keeps test processes that run at the same time out of each other's folder.
  std::filesystem::path dir = std::filesystem::temp_directory_path() / ("of-journey-" + std::to_string(::getpid()));
  std::unique_ptr<engine::Engine> engine;
  headless::HeadlessPlatform platform;
  std::ostringstream out, err;
  // Declared last and so destroyed first, before the engine, platform and streams it was given.
  std::unique_ptr<app::ScriptRunner> runner;
  int line = 0;

  void SetUp() override {
    std::filesystem::remove_all(dir);
    engine = std::make_unique<engine::Engine>(engine::EngineOptions{5, dir, true});
    scenes::RegisterScenes(*engine, GameConfig{});
    engine->LoadSceneNow("Splash");
    runner = std::make_unique<app::ScriptRunner>(*engine, platform, out, err);
  }
  void TearDown() override {
    engine->Quit();
    std::filesystem::remove_all(dir);
  }
  // One script command, as the headless runner plays it.
  void Do(const std::string& command) {
    ASSERT_EQ(runner->RunLine(command, ++line), 0) << command << ": " << err.str();
  }
  engine::Json Dump() { return engine::StateDump(*engine, true); }
};

TEST_F(NewPlayerJourney, FromTheTitleToTheSecondLevelOpen) {
  Do("frames 2");
  Do("click MainScene.PlayOne");
  // The scene does not change within the click itself; these frames let the change finish before
  // the name is checked.
  Do("frames 12");
  ASSERT_EQ(engine->activeSceneName(), "Main");
  Do("click MainScene.BattleGet");
  Do("click LevelButton.ConfurmPanel(1)");
  Do("click ConfurmPanel.PlayOne");
  Do("frames 6");
  ASSERT_EQ(engine->activeSceneName(), "hello");
  Do("frames 30");
  Do("click FadePanelController.OK");
  Do("frames 60");

  // The bot's frames go through Do, so a command that fails while it plays is reported like any
  // other.
  testbots::SwipeBot bot(*engine, [&](int n) { Do("frames " + std::to_string(n)); });
  int swipes = bot.Play(60 * 60 * 4);
  // Play can also stop at its limit, so the end of the battle is checked before its result.
  ASSERT_TRUE(bot.Over()) << swipes << " swipes";
  auto battle = Dump();
  ASSERT_EQ(battle["_Board"]["currentState"], "win") << swipes << " swipes";

  Do("frames 60");
  Do("click BackToSplash.WinOK");
  Do("frames 12");
  ASSERT_EQ(engine->activeSceneName(), "Main");
  Do("click MainScene.BattleGet");
  Do("click LevelButton.ConfurmPanel(2)");
  auto map = Dump();
  EXPECT_EQ(map["SaveData"]["enemyTag"], "Apollon");
  // The flags count from 0: level 2 is index 1.
  EXPECT_EQ(map["SaveData"]["isActive"][1], true);

  // Reads the file while the engine is still running, so the progress must have been written
  // before any quit.
  auto onDisk = game::SaveFile::Load(dir);
  EXPECT_EQ(onDisk.outcome, game::SaveFile::LoadOutcome::Loaded);
  EXPECT_TRUE(onDisk.record.isActive[1]);
  // One win opens one level; the third stays shut.
  EXPECT_FALSE(onDisk.record.isActive[2]);
}

}  // namespace

/*
 * Runs the whole game headless through a scripted level, then loads the save file from its data
 * folder and checks that the second level is unlocked and the third is not.
 */
#include "RulesFixture.h"
#include "app/RunGame.h"
#include "game/save/SaveFile.h"

namespace rulestest {
namespace {

// The play-through scenario, played again to read the save file it leaves behind.
TEST(PlayThrough, WinningAMoveLimitedLevelUnlocksTheNextInTheFile) {
  // The process id keeps parallel runs in separate folders; the folder is emptied first so that no
  // older save can be read.
  auto dir = std::filesystem::temp_directory_path() / ("of-rules-play-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  app::RunOptions options;
  options.game.worldFile = "tests/worlds/rules/play_through.json";
  options.dataDir = dir;
  options.firstScene = "hello";
  options.seed = 1;
  options.seeded = true;
  options.headless = true;
  options.shuffleSequences = true;
  options.script = "tests/scenarios/rules/play_through.txt";
  ASSERT_EQ(app::RunGame(options), 0);
  auto saved = game::SaveFile::Load(dir);
  EXPECT_EQ(saved.outcome, game::SaveFile::LoadOutcome::Loaded);
  ASSERT_GE(saved.record.isActive.size(), 3u);
  EXPECT_TRUE(saved.record.isActive[1]);
  EXPECT_FALSE(saved.record.isActive[2]);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace rulestest

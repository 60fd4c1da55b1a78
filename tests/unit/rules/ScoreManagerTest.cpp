#include "game/rules/ScoreManager.h"

#include "RulesFixture.h"
#include "game/save/GameData.h"
#include "game/save/SaveFile.h"

namespace rulestest {
namespace {

struct ScoreManagerTest : RulesTest {
  game::ScoreManager* manager = nullptr;
  engine::Text* shown = nullptr;

  void SetUp() override {
    RulesTest::SetUp();
    Load([this](engine::Scene& scene) {
      scene.CreateObject("GameData").AddComponent<game::GameData>();
      auto& object = scene.CreateObject("ScoreManager");
      manager = &object.AddComponent<game::ScoreManager>();
      shown = &scene.CreateObject("ScoreText").AddComponent<engine::Text>();
      manager->scoreText = shown;
    });
    Frames(1);
  }
  int Balance() const { return game::GameData::gameData->saveData.highScore; }
};

// Three demons destroyed in a row: each earning goes onto the saved balance and into the file.
TEST_F(ScoreManagerTest, EveryEarningRaisesTheBalanceAndWritesTheFile) {
  ASSERT_EQ(shown->text, "500");
  int saves = LogCount("saved");
  for (int i = 0; i < 3; ++i) {
    manager->IncreaseScore(4);
    Frames(1);
  }
  EXPECT_EQ(Balance(), 512);
  EXPECT_EQ(shown->text, "512");
  EXPECT_EQ(LogCount("saved") - saves, 3);
  EXPECT_EQ(game::SaveFile::Load(dir).record.highScore, 512);
}

TEST_F(ScoreManagerTest, EarningsInOneFrameAddUp) {
  manager->IncreaseScore(4);
  manager->IncreaseScore(4);
  EXPECT_EQ(Balance(), 508);
}

// The display keeps no total of its own: a balance spent elsewhere shows on the next frame, and
// a later earning goes onto what is left.
TEST_F(ScoreManagerTest, ABalanceSpentElsewhereShowsAndEarningsGoOntoIt) {
  game::GameData::gameData->saveData.highScore = 100;
  Frames(1);
  EXPECT_EQ(shown->text, "100");
  EXPECT_EQ(manager->score, 100);
  game::GameData::gameData->saveData.highScore = 40;
  manager->IncreaseScore(4);
  EXPECT_EQ(Balance(), 44);
}

}  // namespace
}  // namespace rulestest

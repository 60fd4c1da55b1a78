/*
 * Tests how points turn into player levels, hit points and the fill of the score bar. Points go
 * into the save record through IncreaseScore, and the level-ups follow in the frames after it, so
 * each test adds points, runs frames and only then reads the record. What a threshold does not use
 * up is carried over to the next level.
 */
#include "game/meta/LevelManager.h"

#include <climits>

#include "engine/Graphics.h"
#include "game/save/Progression.h"
#include "unit/meta/MetaFixture.h"

namespace {

struct LevelManagerTest : metatest::MetaTest {
  game::LevelManager* manager = nullptr;
  engine::Image* bar = nullptr;
  engine::GameObject* levelUp = nullptr;

  void SetUp() override {
    Load("hello", [this](engine::Scene& scene) {
      auto& object = scene.CreateObject("LevelManager");
      manager = &object.AddComponent<game::LevelManager>();
      bar = &scene.CreateObject("Bar").AddComponent<engine::Image>();
      manager->scoreBar = bar;
      levelUp = &scene.CreateObject("LevelUp");
      // Hidden at the start, so a test that finds it active knows that a level-up showed it.
      levelUp->SetActive(false);
      manager->levelUpPref = levelUp;
    });
  }
};

TEST_F(LevelManagerTest, PieceFillingTheBarLevelsUpWithCarryOver) {
  record().fakeScore = 990;
  Frames(1);
  // 990 + 30 = 1020 passes the first threshold of 1000 and leaves 20. Only fakeScore was preset,
  // so levelScore counts just the 30 new points.
  manager->IncreaseScore(30);
  EXPECT_EQ(record().levelScore, 30);
  Frames(1);
  EXPECT_EQ(record().nextLevel, 2);
  EXPECT_FLOAT_EQ(record().decrease, 3000);
  EXPECT_EQ(record().fakeScore, 20);
  EXPECT_FLOAT_EQ(record().hpHero, 125);
  EXPECT_FLOAT_EQ(record().fillHpHero, 125);
  EXPECT_TRUE(levelUp->activeSelf());
  EXPECT_EQ(manager->ost, 0);
  EXPECT_EQ(manager->ost2, 0);
  Frames(1);
  // Read a frame after the level-up, when the bar shows the carried 20 points against the new
  // threshold of 3000.
  EXPECT_FLOAT_EQ(bar->fillAmount, 20.f / 3000.f);
}

TEST_F(LevelManagerTest, ExactThresholdLevelsUpWithNothingLeft) {
  manager->IncreaseScore(1000);
  Frames(1);
  EXPECT_EQ(record().nextLevel, 2);
  EXPECT_EQ(record().fakeScore, 0);
}

TEST_F(LevelManagerTest, OneLevelUpPerFrameAlongTheThresholds) {
  // 1000 to level 2, 3000 more to 3, 5000 more to 4: 9000 points pass all three, a frame each.
  manager->IncreaseScore(9000);
  Frames(1);
  EXPECT_EQ(record().nextLevel, 2);
  Frames(1);
  EXPECT_EQ(record().nextLevel, 3);
  Frames(1);
  EXPECT_EQ(record().nextLevel, 4);
  // Each threshold is 2000 above the last. Three level-ups at 25 hit points each take the hero
  // from 100 to 175.
  EXPECT_FLOAT_EQ(record().decrease, 7000);
  EXPECT_EQ(record().fakeScore, 0);
  EXPECT_FLOAT_EQ(record().hpHero, 175);
  // One more frame with no points left must not raise the level again.
  Frames(1);
  EXPECT_EQ(record().nextLevel, 4);
}

TEST_F(LevelManagerTest, BarStopsShortOfFullBelowTheThreshold) {
  manager->IncreaseScore(999);
  Frames(1);
  EXPECT_EQ(record().nextLevel, 1);
  EXPECT_FLOAT_EQ(bar->fillAmount, 0.999f);
  EXPECT_FALSE(levelUp->activeSelf());
}

// Values at the ends of the range, as a hand-made save may hold them: no sum wraps around and the
// level stops at the top of the climb.
TEST_F(LevelManagerTest, AtTheEndsOfTheRangeNothingWrapsAround) {
  record().nextLevel = INT_MAX;
  record().fakeScore = INT_MAX - 10;
  record().levelScore = INT_MAX - 10;
  manager->IncreaseScore(100);
  // INT_MAX - 10 + 100 does not fit an int, so both scores stop at INT_MAX.
  EXPECT_EQ(record().fakeScore, INT_MAX);
  EXPECT_EQ(record().levelScore, INT_MAX);
  Frames(1);
  EXPECT_EQ(record().nextLevel, INT_MAX);
  // The level cannot rise, yet the threshold of 1000 is still taken off the score.
  EXPECT_EQ(record().fakeScore, INT_MAX - 1000);

  record().nextLevel = game::progression::kMaxLevel;
  record().fakeScore = INT_MAX;
  record().decrease = 2147483520.f;  // the largest threshold below 2^31
  Frames(1);
  EXPECT_EQ(record().nextLevel, game::progression::kMaxLevel);
  // 2147483647 - 2147483520 = 127. The threshold then grows by its usual 2000 and lies beyond
  // INT_MAX.
  EXPECT_EQ(record().fakeScore, 127);
  EXPECT_FLOAT_EQ(record().decrease, 2147485520.f);
  Frames(1);
  EXPECT_EQ(record().fakeScore, 127) << "no int score reaches the next threshold";
}

}  // namespace

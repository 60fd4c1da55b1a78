/*
 * Checks when a god attacks and what the attack costs. The timer stands still until EnemyAttac is
 * set, so the tests set it by hand in place of a match, then count frames until the attack sound
 * or the hit is logged.
 */
#include "BattleFixture.h"

namespace battletest {
namespace {

TEST_F(BattleTest, WithoutAnAttackingMatchTheGodNeverAttacks) {
  Play("hello", 0);
  Frames(60 * 20);
  EXPECT_FALSE(board().EnemyAttac);
  EXPECT_FLOAT_EQ(god().filTimeAtt->fillAmount, 1);
  EXPECT_EQ(SoundCount("EnemyAtt"), 0);
  EXPECT_FLOAT_EQ(hero().HP, 100);
}

struct Period {
  int level;
  const char* god;
  int frames;  // of the period
};

class GodPeriod : public BattleTest, public ::testing::WithParamInterface<Period> {};

TEST_P(GodPeriod, AttacksOnePeriodAfterTheBattleBeginsAndEveryPeriodAfter) {
  const Period& p = GetParam();
  Play("hello", p.level);
  ASSERT_EQ(god().members().name, std::string(p.god));
  board().EnemyAttac = true;
  Frames(p.frames / 2);
  EXPECT_NEAR(god().filTimeAtt->fillAmount, 0.5f, 0.02f);
  int first = FramesUntil([&] { return SoundCount("EnemyAtt") == 1; }, p.frames);
  // The first count starts half a period in, so that half is added back: for Ares 210 + first must
  // be near 420. The second starts at the first attack and is compared directly.
  EXPECT_NEAR(p.frames / 2 + first, p.frames, 1);
  int second = FramesUntil([&] { return SoundCount("EnemyAtt") == 2; }, p.frames + 2);
  EXPECT_NEAR(second, p.frames, 1);
}

INSTANTIATE_TEST_SUITE_P(Gods, GodPeriod,
                         ::testing::Values(Period{2, "Aphrodite", 300}, Period{0, "Ares", 420},
                                           Period{10, "Kronos", 420}),
                         [](const auto& info) { return std::string(info.param.god); });

TEST_F(BattleTest, TheGodsProjectileCostsTheHeroTheLevelsDamage) {
  Play("hello", 0);
  board().EnemyAttac = true;
  // The limit allows one 7-second period plus two seconds for the projectile's flight.
  ASSERT_GT(FramesUntil([&] { return LogCount("arrackTwo") == 1; }, 7 * 60 + 120), 0);
  EXPECT_FLOAT_EQ(hero().HP, 91);
  EXPECT_FALSE(engine->FindByName("EnemyFireball")) << "the projectile is put away after its hit";
}

}  // namespace
}  // namespace battletest

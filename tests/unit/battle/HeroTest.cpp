/*
 * Checks what the hero loses to enemy hits, when he loses the level, and how he starts and throws.
 * Shield and hit points are set through the save record before the scene loads, because the battle
 * takes its starting values from there. Some tests call the hit directly to see its immediate
 * result; others send a real projectile or run the call inside a frame so that animations see it.
 */
#include "BattleFixture.h"
#include "engine/Animator.h"

namespace battletest {
namespace {

struct ShieldCase {
  const char* name;
  int armour;  // Count of the armour item in the slots; 0 for none
  float hp;
  int shieldAfter;  // right after the hit
  float hpAfter;
};

class ShieldHit : public BattleTest, public ::testing::WithParamInterface<ShieldCase> {};

TEST_P(ShieldHit, TheShieldTakesTheHitFirstAndPassesOnWhatItCannotHold) {
  const ShieldCase& c = GetParam();
  Play("hello", 0, [&](game::SaveData& r) {
    if (c.armour) Slot(r, kArmor, c.armour);
    r.hpHero = c.hp;
  });
  ASSERT_EQ(hero().enemyDmg, 9);
  hero().HepestTrigger();
  // Both values are read before a frame runs, while an overdrawn shield is still negative. With 5
  // against a hit of 9 the shield goes to -4 and those 4 points come off 100, leaving 96; with 12
  // it keeps 3 and the hit points are untouched.
  EXPECT_EQ(slots().saveHero1, c.shieldAfter);
  EXPECT_FLOAT_EQ(hero().HP, c.hpAfter);
  Frames(1);
  EXPECT_EQ(slots().saveHero1, std::max(c.shieldAfter, 0)) << "an overdrawn shield shows 0 on the next frame";
}

INSTANTIATE_TEST_SUITE_P(Hero, ShieldHit,
                         ::testing::Values(ShieldCase{"ShieldFive", 5, 100, -4, 96},
                                           ShieldCase{"ShieldNineExactly", 9, 100, 0, 100},
                                           ShieldCase{"ShieldTwelve", 12, 100, 3, 100},
                                           ShieldCase{"NoShieldThreeHitPoints", 0, 3, 0, -6},
                                           ShieldCase{"NoShieldZeroHitPoints", 0, 0, 0, -9}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BattleTest, AfterTheShieldIsGoneTheNextHitTakesHitPointsInFull) {
  Play("hello", 0, [](game::SaveData& r) { Slot(r, kArmor, 5); });
  ASSERT_TRUE(EnemyThrow());
  // The shield is already back at 0 here because EnemyThrow runs whole frames. Were the -4 kept,
  // the second hit could charge it again; instead it costs exactly 9, from 96 to 87.
  EXPECT_EQ(slots().saveHero1, 0);
  EXPECT_FLOAT_EQ(hero().HP, 96);
  EXPECT_EQ(LogCount("arrackOne"), 1);
  Frames(30);
  ASSERT_TRUE(EnemyThrow());
  EXPECT_FLOAT_EQ(hero().HP, 87);
  EXPECT_EQ(LogCount("arrackTwo"), 1);
}

TEST_F(BattleTest, HitPointsBelowZeroLoseOnTheNextFrameAndAtOnceOnAFurtherHit) {
  Play("hello", 0, [](game::SaveData& r) { r.hpHero = 3; });
  hero().HepestTrigger();
  EXPECT_FLOAT_EQ(hero().HP, -6);
  EXPECT_EQ(board().currentState, game::GameState::move) << "the hit itself does not end the level";
  Frames(1);
  EXPECT_FLOAT_EQ(hero().heroBar->fillAmount, 0);
  EXPECT_EQ(board().currentState, game::GameState::lose);
  // Putting the state back shows that the second hit sets the loss by itself, without waiting for
  // a frame. It finds hit points already below 0 and takes nothing more, so they stay at -6.
  board().currentState = game::GameState::move;
  hero().HepestTrigger();
  EXPECT_EQ(board().currentState, game::GameState::lose);
  EXPECT_FLOAT_EQ(hero().HP, -6);
}

struct DamageCase {
  const char* scene;
  int level;
  int enemyDmg;
};

class EnemyDamage : public BattleTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(EnemyDamage, EachLevelHasItsOwnEnemyDamage) {
  const DamageCase& c = GetParam();
  Play(c.scene, c.level);
  EXPECT_EQ(hero().enemyDmg, c.enemyDmg);
  // No armour is in the slots, so the whole damage reaches the hit points, and level 11 with
  // damage 0 leaves them at 100.
  DuringNextFrame([&] { hero().HepestTrigger(); });
  EXPECT_FLOAT_EQ(hero().HP, 100.f - static_cast<float>(c.enemyDmg));
  EXPECT_EQ(hero().animatorPers->state(), "Hurt") << "the hurt pose plays even when the hit costs nothing";
  EXPECT_EQ(SoundCount("Male"), 1);
}

INSTANTIATE_TEST_SUITE_P(Levels, EnemyDamage,
                         ::testing::Values(DamageCase{"hello", 0, 9}, DamageCase{"hello", 5, 14},
                                           DamageCase{"hello", 10, 19}, DamageCase{"hello", 11, 0},
                                           DamageCase{"arena", 23, 2}),
                         [](const auto& info) {
                           // The scene alone would repeat, and test names within a suite must be
                           // unique, so the level is appended, as in hello5.
                           return std::string(info.param.scene) + std::to_string(info.param.level);
                         });

TEST_F(BattleTest, LevelFiveCostsFourteenPerUnshieldedHit) {
  Play("hello", 5);
  ASSERT_TRUE(EnemyThrow());
  EXPECT_FLOAT_EQ(hero().HP, 86);
  Frames(30);
  ASSERT_TRUE(EnemyThrow());
  EXPECT_FLOAT_EQ(hero().HP, 72);
}

TEST_F(BattleTest, TheHeroStartsFromTheSavedHitPointsAndThrowsFromHisHand) {
  Play("hello", 0, [](game::SaveData& r) {
    r.hpHero = 150;
    r.fillHpHero = 200;
  });
  EXPECT_FLOAT_EQ(hero().HP, 150);
  // The bar shows current over full hit points: 150 / 200 = 0.75.
  EXPECT_FLOAT_EQ(hero().heroBar->fillAmount, 0.75f);
  DuringNextFrame([&] { hero().AttStart(); });
  ASSERT_GT(FramesUntil([&] { return engine->FindWithTag("Fireball") != nullptr; }, 60), 0);
  engine::Vector3 ball = engine->FindWithTag("Fireball")->transform.position();
  engine::Vector3 hand = hero().target->transform.position();
  EXPECT_NEAR(ball.y, hand.y, 0.01f);
  // The ball may have flown for a frame before it is seen, so its x may lie slightly ahead of the
  // hand, while its height must match.
  EXPECT_GE(ball.x, hand.x);
  EXPECT_LT(ball.x, hand.x + 0.5f);
}

}  // namespace
}  // namespace battletest

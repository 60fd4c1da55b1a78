/*
 * Checks how blows on a god are split between armour and hit points, which sounds and poses
 * follow, and when the level is won. Each test loads a level, often with a weapon of chosen
 * strength or with armour and hit points set by hand, then lets a blow land and compares the
 * totals. The expected numbers rest on a hero damage of 3 plus the weapon's strength.
 */
#include "BattleFixture.h"
#include "engine/Animator.h"

namespace battletest {
namespace {

TEST_F(BattleTest, AresArmourGivesWayThenHitPointsFallWithTheHurtPulse) {
  Play("hello", 0, [](game::SaveData& r) { Slot(r, kKunay, 6); });
  ASSERT_EQ(game::GameData::gameData->saveData.heroDamage, 9);
  ASSERT_EQ(god().members().name, std::string("Ares"));
  struct After {
    float armour, hp;
    bool hurt;
  };
  // Damage is 3 + 6 = 9 against 20 armour: 11, 2, then -7, and those 7 missing points come off the
  // 50 hit points. Armour then stays at -7 and hits cost the full 9. The blow that breaks through
  // does not start the hurt pose, though it costs hit points.
  const After hits[] = {{11, 50, false}, {2, 50, false}, {-7, 43, false}, {-7, 34, true}, {-7, 25, true}};
  for (const After& want : hits) {
    ASSERT_TRUE(Throw());
    EXPECT_FLOAT_EQ(selector().armorEnemy, want.armour);
    EXPECT_FLOAT_EQ(selector().HP, want.hp);
    Frames(2);
    EXPECT_EQ(god().animator->state() == "Hurt", want.hurt) << "armour " << want.armour << " hp " << want.hp;
    Frames(30);
  }
}

TEST_F(BattleTest, SuperAttackOnArmourPassesNothingOnToHitPoints) {
  Play("hello", 0, [](game::SaveData& r) { Slot(r, kKunay, 6); });
  selector().armorEnemy = 5;
  hero().SuperBoom();
  ASSERT_GT(FramesUntil([&] { return selector().armorEnemy != 5; }), 0);
  // The blow is one and a half times 9, so 5 - 13.5 = -8.5. Unlike a fireball's, this overshoot is
  // not charged to the hit points, now or by the next throw.
  EXPECT_FLOAT_EQ(selector().armorEnemy, -8.5f);
  EXPECT_FLOAT_EQ(selector().HP, 50);
  Frames(40);
  EXPECT_FLOAT_EQ(selector().armorEnemy, -8.5f) << "one blow, one hit";
  ASSERT_TRUE(Throw());
  EXPECT_FLOAT_EQ(selector().HP, 41);
}

TEST_F(BattleTest, SuperAttackOnHitPointsTakesHalfAsMuchAgain) {
  Play("hello", 0, [](game::SaveData& r) { Slot(r, kKunay, 7); });
  selector().armorEnemy = 0;
  hero().SuperBoom();
  ASSERT_GT(FramesUntil([&] { return selector().HP != 50; }), 0);
  // Damage is 3 + 7 = 10, so the blow takes 15 from 50. Armour of exactly 0 already counts as
  // gone.
  EXPECT_FLOAT_EQ(selector().HP, 35);
}

TEST_F(BattleTest, HitPointsOfExactlyZeroWinAtOnceWithoutAFurtherHit) {
  Play("hello", 0, [](game::SaveData& r) { Slot(r, kKunay, 6); });
  selector().armorEnemy = 0;
  selector().HP = 9;
  Frames(1);
  ASSERT_EQ(board().currentState, game::GameState::move);
  ASSERT_TRUE(Throw());
  EXPECT_FLOAT_EQ(selector().HP, 0);
  Frames(1);
  EXPECT_FLOAT_EQ(selector().aresBar->fillAmount, 0);
  EXPECT_EQ(board().currentState, game::GameState::win);
}

TEST_F(BattleTest, OtherTagsTouchingTheGodChangeNothing) {
  Play("hello", 0);
  god().Fireball();  // its own projectile starts inside it
  Frames(90);
  EXPECT_FLOAT_EQ(selector().HP, 50);
  EXPECT_FLOAT_EQ(selector().armorEnemy, 20);
}

TEST_F(BattleTest, AphroditeRingsTheShieldTwiceOnHerArmourAndCriesOutOnHerHitPoints) {
  Play("hello", 2, [](game::SaveData& r) { Slot(r, kKunay, 37); });
  ASSERT_EQ(god().members().name, std::string("Aphrodite"));
  engine->TakeSounds(true);
  ASSERT_TRUE(Throw());
  // Damage of 3 + 37 = 40 uses up her armour exactly, leaving nothing to pass on.
  EXPECT_FLOAT_EQ(selector().armorEnemy, 0);
  EXPECT_EQ(SoundCount("SaveSound"), 2);
  EXPECT_EQ(SoundCount("Famale"), 0);
  Frames(30);
  engine->TakeSounds(true);
  ASSERT_TRUE(Throw());
  EXPECT_FLOAT_EQ(selector().HP, 80);
  EXPECT_EQ(SoundCount("Famale"), 1);
  EXPECT_EQ(SoundCount("SaveSound"), 0);
  Frames(2);
  EXPECT_EQ(god().animator->state(), "Idle") << "only Ares starts his hurt pulse";
}

TEST_F(BattleTest, EveryGodEntryWithTheTagComesInAndAnUnknownTagBringsNone) {
  Play("hello", 0);
  game::EnemySelector& s = selector();
  engine::GameObject* apollon = nullptr;
  for (auto& entry : s.enemyPrefub)
    if (entry.get() && entry.get()->name == "Apollon") apollon = entry.get();
  ASSERT_TRUE(apollon);
  apollon->tag = "Ares";
  s.SelectEnemy();
  EXPECT_TRUE(apollon->activeSelf());

  // The record change runs after Play has stored the level's own tag, so this one wins.
  Play("hello", 0, [](game::SaveData& r) { r.enemyTag = "Zeus"; });
  EXPECT_EQ(engine->FindObjectOfType<game::EnemyGod>(), nullptr);
  EXPECT_FLOAT_EQ(selector().HP, 0) << "the scene's own values stay";
}

}  // namespace
}  // namespace battletest

#include "ArenaFixture.h"

namespace arenatest {
namespace {

constexpr engine::Vector3 kDemonAt{0, 0, 0};
constexpr engine::Vector3 kShotFrom{-3, 0, 0};
constexpr engine::Vector2 kShotVelocity{6, 0};
constexpr int kFlight = 60;  // frames: a shot from kShotFrom passes the demon and is well beyond

// A demon of 25 hit points: two fireballs leave it alive and fly on, the third kills it and is
// removed; the kill shows the explosion and the coin, pays 4 once and removes the demon 0.3 s on.
TEST_F(ArenaTest, ATougherDemonOutlivesTwoFireballsAndTheThirdIsSpentOnIt) {
  values.hpDeamon = 25;
  auto& demon = Demon(kDemonAt);
  engine::ObjectHandle handle(&demon);
  auto* hits = demon.GetComponent<game::DetstroyBomb>();
  int before = Balance();
  int saves = LogCount("saved");
  for (int left : {15, 5}) {
    engine::ObjectHandle shot(&Area("Fireball", kShotFrom, kShotVelocity));
    Frames(kFlight);
    EXPECT_EQ(hits->hpDeamon, left);
    ASSERT_TRUE(shot);
    EXPECT_GT(shot->transform.position().x, 2.f);
    EXPECT_FALSE(hits->expPrefub->activeSelf());
  }
  engine::ObjectHandle last(&Area("Fireball", kShotFrom, kShotVelocity));
  for (int i = 0; i < kFlight && last; ++i) Frames(1);
  EXPECT_FALSE(last);
  EXPECT_EQ(hits->hpDeamon, -5);
  ASSERT_TRUE(handle);
  EXPECT_TRUE(hits->expPrefub->activeInHierarchy());
  EXPECT_TRUE(hits->coin->activeInHierarchy());
  EXPECT_EQ(Balance(), before + 4);
  EXPECT_EQ(LogCount("saved") - saves, 1);
  Frames(17);
  EXPECT_TRUE(handle);
  Frames(2);
  EXPECT_FALSE(handle);
}

// What a contact does to a demon of 10 hit points, by the tag of the area that enters it.
TEST_F(ArenaTest, OnlyTheHerosFireballAndSuperAttackHurtADemon) {
  struct Case {
    const char* tag;
    bool kills;
    bool removed;  // the entering object
    bool hidden;
  };
  for (const Case& c : {Case{"Fireball", true, true, false}, Case{"SuperAtt", true, false, true},
                        Case{"EnemyFireball", false, false, false}, Case{"Hephaistos", false, false, false}}) {
    SCOPED_TRACE(c.tag);
    auto& demon = Demon(kDemonAt);
    engine::ObjectHandle handle(&demon);
    int before = Balance();
    engine::ObjectHandle other(&Area(c.tag, kShotFrom, kShotVelocity));
    Frames(30);
    EXPECT_EQ(demon.GetComponent<game::DetstroyBomb>()->hpDeamon, c.kills ? 0 : 10);
    EXPECT_EQ(Balance(), before + (c.kills ? 4 : 0));
    EXPECT_EQ(!other, c.removed);
    if (other) {
      EXPECT_EQ(!other->activeSelf(), c.hidden);
    }
    Frames(20);
    EXPECT_EQ(!handle, c.kills);
    if (handle) engine->Destroy(handle.get());
    if (other) engine->Destroy(other.get());
    Frames(1);
  }
}

// A demon pays once: shots that reach it while it explodes fly on, and so does the second of
// two shots that strike it in the same physics step.
TEST_F(ArenaTest, AnExplodingDemonTakesNoMoreHits) {
  for (float gap : {0.f, 0.1f}) {
    SCOPED_TRACE(gap);
    engine::Ref<game::DetstroyBomb> hits(Demon(kDemonAt).GetComponent<game::DetstroyBomb>());
    int before = Balance();
    int saves = LogCount("saved");
    engine::ObjectHandle first(&Area("Fireball", kShotFrom, kShotVelocity));
    engine::ObjectHandle second(
        &Area("Fireball", kShotFrom - engine::Vector3{kShotVelocity.x * gap, 0, 0}, kShotVelocity));
    Frames(35);  // both shots have reached the demon, which is still exploding
    ASSERT_TRUE(hits);
    EXPECT_EQ(hits->hpDeamon, 0);
    EXPECT_EQ(!first + !second, 1);
    Frames(kFlight);
    EXPECT_FALSE(hits);
    EXPECT_EQ(Balance(), before + 4);
    EXPECT_EQ(LogCount("saved") - saves, 1);
    if (first) engine->Destroy(first.get());
    if (second) engine->Destroy(second.get());
    Frames(1);
  }
}

}  // namespace
}  // namespace arenatest

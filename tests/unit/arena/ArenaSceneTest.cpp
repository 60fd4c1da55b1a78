// The arena scene itself with the hero's own fireballs and super attack, thrown on demand as his
// animations throw them, against one demon of 25 hit points standing where the test puts it.
#include "ArenaFixture.h"
#include "game/battle/HephaistosScripts.h"
#include "scenes/Scenes.h"

namespace arenatest {
namespace {

struct ArenaSceneTest : ArenaTest {
  game::HephaistosScripts* hero = nullptr;
  engine::Ref<game::DetstroyBomb> demon;

  void SetUp() override {
    ArenaTest::SetUp();
    GameConfig config;
    config.worldFile = "tests/worlds/arena/tough.json";
    scenes::RegisterScenes(*engine, config);
    engine->settings.SetInt("Current Level", 0);
    engine->LoadSceneNow("arena");
    Frames(2);
    hero = engine->FindObjectOfType<game::HephaistosScripts>();
    demon = engine->FindObjectOfType<game::DetstroyBomb>();
  }
  // The demon a little way in front of the hero, in his lane.
  void StandDemonAt(float metresFromHero) {
    engine::Vector3 at = hero->transform().position();
    demon->transform().SetPosition({at.x + metresFromHero, at.y, 0});
  }
  std::vector<engine::ObjectHandle> Fireballs() const {
    std::vector<engine::ObjectHandle> found;
    for (auto* o : engine->FindGameObjectsWithTag("Fireball")) found.push_back(o);
    return found;
  }
};

// Two fireballs leave the demon alive and fly on until they are off the screen; the third is
// spent on it.
TEST_F(ArenaSceneTest, TwoFireballsFlyOnPastATougherDemonAndTheThirdIsSpent) {
  ASSERT_NE(hero, nullptr);
  ASSERT_TRUE(demon);
  StandDemonAt(3);
  int before = Balance();
  int saves = LogCount("saved");
  for (int left : {15, 5}) {
    hero->Fireball();
    auto shot = Fireballs();
    ASSERT_EQ(shot.size(), 1u);
    Frames(30);
    EXPECT_EQ(demon->hpDeamon, left);
    ASSERT_TRUE(shot.front());
    EXPECT_GT(shot.front()->transform.position().x, demon->transform().position().x);
    engine::Vector3 seen;
    for (int i = 0; i < 120 && shot.front(); ++i) {
      seen = shot.front()->transform.position();
      Frames(1);
    }
    ASSERT_FALSE(shot.front());
    EXPECT_GT(engine->WorldToScreen(seen).x, engine::Engine::screenWidth);
  }
  hero->Fireball();
  auto last = Fireballs();
  Frames(30);
  EXPECT_FALSE(last.front());
  EXPECT_EQ(demon->hpDeamon, -5);
  EXPECT_EQ(Balance(), before + 4);
  EXPECT_EQ(LogCount("saved") - saves, 1);
  Frames(20);
  EXPECT_FALSE(demon);
}

// The super attack's flash kills a demon in its reach, and its contact area is hidden then.
TEST_F(ArenaSceneTest, ASuperAttackThatKillsIsHidden) {
  ASSERT_NE(hero, nullptr);
  demon->hpDeamon = 10;
  StandDemonAt(4);
  int before = Balance();
  hero->SuperBoom();
  engine::GameObject* area = nullptr;
  for (int i = 0; i < 60 && demon && demon->hpDeamon > 0; ++i) {
    Frames(1);
    if (!area) area = engine->FindWithTag("SuperAtt");
  }
  ASSERT_NE(area, nullptr);
  EXPECT_LE(demon->hpDeamon, 0);
  EXPECT_FALSE(area->activeSelf());
  EXPECT_EQ(Balance(), before + 4);
}

}  // namespace
}  // namespace arenatest

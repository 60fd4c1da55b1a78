#include "ArenaFixture.h"
#include "engine/Animator.h"

namespace arenatest {
namespace {

// Counts the hit frames that the demon's attack clip reaches, as the hero's relay would.
class HitFrames : public engine::Behaviour {
 public:
  int count = 0;
  void Awake() override {
    OnMessage("DamageHero", [this] { ++count; });
  }
};

// A demon walks along its own right: spawned facing left it goes left at its speed, and its
// picture stands upright.
TEST_F(ArenaTest, ADemonWalksAlongItsRightAtItsSpeed) {
  values.speed = 2;
  for (float rotation : {180.f, 0.f, 90.f}) {
    SCOPED_TRACE(rotation);
    auto& demon = Demon({0, 0, 0}, rotation);
    engine::ObjectHandle handle(&demon);
    Frames(60);
    engine::Vector3 at = demon.transform.position();
    float radians = rotation * 3.14159265f / 180;
    EXPECT_NEAR(at.x, 2 * std::cos(radians), 0.05f);
    EXPECT_NEAR(at.y, 2 * std::sin(radians), 0.05f);
    EXPECT_FLOAT_EQ(demon.GetComponent<game::Shot1>()->deamonAnim->transform().rotation(), 0);
    engine->Destroy(handle.get());
    Frames(1);
  }
}

// At the hero a demon stops, and on every physics step of the contact it logs "triggerAtt" and
// pulses "MobAtt", so its attack clip plays over and over and reaches its hit frame each time.
TEST_F(ArenaTest, ADemonAtTheHeroStopsAndAttacksOnEveryPhysicsStep) {
  values.speed = 3;
  Area("Hephaistos", {-2, 0, 0});
  auto& demon = Demon({2, 0, 0});
  auto* walk = demon.GetComponent<game::Shot1>();
  auto& hitFrames = walk->deamonAnim->gameObject().AddComponent<HitFrames>();
  for (int i = 0; i < 90 && LogCount("triggerAtt") == 0; ++i) Frames(1);
  ASSERT_EQ(LogCount("triggerAtt"), 1);
  EXPECT_EQ(walk->speed, 0);
  EXPECT_EQ(demon.GetComponent<engine::Rigidbody2D>()->velocity, engine::Vector2{});
  engine::Vector3 stood = demon.transform.position();

  int pulsedFrames = 0;
  for (int frame = 0; frame < 300; ++frame) {
    double stepsBefore = engine->clock.fixedTime;
    int before = LogCount("triggerAtt");
    Frames(1);
    int steps =
        static_cast<int>(std::lround((engine->clock.fixedTime - stepsBefore) / engine::GameClock::fixedDeltaTime));
    ASSERT_EQ(LogCount("triggerAtt") - before, steps) << "frame " << frame;
    pulsedFrames += walk->deamonAnim->GetBool("MobAtt");
  }
  EXPECT_EQ(LogCount("triggerAtt"), 1 + 250);
  EXPECT_GT(pulsedFrames, 0);
  EXPECT_EQ(demon.transform.position(), stood);
  EXPECT_GE(hitFrames.count, 4);
  EXPECT_LE(hitFrames.count, 5);
}

// A demon that has not reached the hero never attacks.
TEST_F(ArenaTest, ADemonAwayFromTheHeroNeitherStopsNorAttacks) {
  values.speed = 1;
  Area("Hephaistos", {-6, 0, 0});
  auto& demon = Demon({2, 0, 0});
  Frames(120);
  EXPECT_EQ(LogCount("triggerAtt"), 0);
  EXPECT_EQ(demon.GetComponent<game::Shot1>()->speed, 1);
  EXPECT_FALSE(demon.GetComponent<game::Shot1>()->deamonAnim->GetBool("MobAtt"));
}

}  // namespace
}  // namespace arenatest

#include <benchmark/benchmark.h>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/Graphics.h"
#include "engine/Physics.h"
#include "engine/PhysicsWorld.h"
#include "scenes/arena/ArenaDemons.h"

namespace {

constexpr int kDemons = 50;
constexpr int kFireballs = 20;
constexpr float kStageLeft = -2, kStageRight = 8;

// A fireball that crosses the stage again and again, so the stage keeps its load.
class Crossing : public engine::Behaviour {
 public:
  void FixedUpdate() override {
    auto at = transform().position();
    if (at.x > kStageRight) transform().SetPosition({kStageLeft, at.y, at.z});
  }
};

engine::GameObject& Area(engine::Scene& scene, const char* tag, engine::Vector3 at, engine::Vector2 velocity) {
  auto& object = scene.CreateObject(tag);
  object.tag = tag;
  object.transform.localPosition = at;
  auto& body = object.AddComponent<engine::Rigidbody2D>();
  body.isKinematic = true;
  body.velocity = velocity;
  auto& area = object.AddComponent<engine::Collider2D>();
  area.shape = engine::Collider2D::Shape::Circle;
  area.radius = 0.3f;
  area.isTrigger = true;
  return object;
}

// The arena's stage at its busiest: 50 demons, half of them standing at the hero and attacking
// on every physics step, half walking in, and 20 fireballs in flight through them. Demons are
// made too tough to die, so every frame meets the same load. One iteration is one frame.
void ArenaStage(benchmark::State& state) {
  engine::Engine engine(engine::EngineOptions{1, {}, true});
  scenes::ArenaValues values;
  values.hpDeamon = 1000000;
  values.speed = 0.5f;
  engine.RegisterScene("Stage", [&](engine::Scene& scene) {
    scene.CreateObject("Camera").AddComponent<engine::Camera>();
    Area(scene, "Hephaistos", {kStageLeft, 0, 0}, {}).GetComponent<engine::Collider2D>()->radius = 0.8f;
    for (int i = 0; i < kFireballs; ++i)
      Area(scene, "Fireball", {kStageLeft + 0.5f * static_cast<float>(i), 0.05f * static_cast<float>(i % 5), 0}, {6, 0})
          .AddComponent<Crossing>();
  });
  engine.LoadSceneNow("Stage");
  auto demon = scenes::DemonTemplate(values, 180);
  for (int i = 0; i < kDemons; ++i) {
    float x = i < kDemons / 2 ? kStageLeft + 0.5f : kStageLeft + 2 + 0.2f * static_cast<float>(i);
    engine.Instantiate(demon, {x, 0, 0}, 180);
  }
  for (int i = 0; i < 60; ++i) engine.Frame(1.f / 60.f);
  uint64_t frames = 0;
  double stepsBefore = engine.clock.fixedTime;
  for (auto _ : state) {
    engine.Frame(1.f / 60.f);
    ++frames;
  }
  state.counters["bodies"] = static_cast<double>(engine.physics().BodyCount());
  state.counters["steps/frame"] =
      (engine.clock.fixedTime - stepsBefore) / engine::GameClock::fixedDeltaTime / static_cast<double>(frames);
}
BENCHMARK(ArenaStage)->Unit(benchmark::kMicrosecond);

}  // namespace

/*
 * Measures the cost of one engine frame over 200 moving objects, ten of which also hold 50 waiting
 * sequences each. The scene is loaded before timing starts, so each iteration is a single 1/60 s
 * frame.
 */
#include <benchmark/benchmark.h>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/Graphics.h"

namespace {

// A behaviour with a little per-frame work, like a piece sliding toward its cell.
class Slider : public engine::Behaviour {
 public:
  void Update() override {
    auto p = transform().localPosition;
    transform().localPosition = engine::MoveTowards(p, target, 6 * engine().clock.deltaTime);
    // Since p was read before the move, the turn comes a frame after arrival; flipping x between 3
    // and -3 keeps the piece moving.
    if (p == target) target = {-target.x, target.y, 0};
  }
  engine::Vector3 target{3, 0, 0};
};

class Waiter : public engine::Behaviour {
 public:
  int sequences = 0;
  void Start() override {
    // Periods run from 0.25 to 0.74 s, so one object's sequences don't all wake on the same frame.
    for (int i = 0; i < sequences; ++i) StartSequence(WaitCo(0.25f + 0.01f * static_cast<float>(i % 50)));
  }
  engine::Sequence WaitCo(float period) {
    for (;;) co_await engine::Seconds{period};
  }
};

void FrameLoop(benchmark::State& state) {
  engine::Engine engine(engine::EngineOptions{1, {}, true});
  engine.RegisterScene("Bench", [](engine::Scene& s) {
    s.CreateObject("Camera").AddComponent<engine::Camera>();
    for (int i = 0; i < 200; ++i) {
      auto& o = s.CreateObject("Piece");
      o.transform.localPosition = {static_cast<float>(i % 9), static_cast<float>(i / 9), 0};
      o.AddComponent<engine::SpriteRenderer>().sprite = "piece/sword";
      o.AddComponent<engine::PointerArea>();
      o.AddComponent<Slider>();
      if (i < 10) o.AddComponent<Waiter>().sequences = 50;  // 500 waiting sequences in all
    }
  });
  engine.LoadSceneNow("Bench");
  for (auto _ : state) engine.Frame(1.f / 60.f);
  state.counters["sequences"] = static_cast<double>(engine.LiveSequenceCount());
}
BENCHMARK(FrameLoop)->Unit(benchmark::kMicrosecond);

}  // namespace

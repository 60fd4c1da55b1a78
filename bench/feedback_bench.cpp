// The cost of a god battle's drawn frame with the most feedback at once (every popup of the pool,
// the cascade's call-out and the flashes) against the same frame without, in the real window.
// Run it with a display, e.g. under Xvfb with SDL_RENDER_DRIVER=software, as window_bench.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "WindowStage.h"
#include "game/presentation/Feedback.h"

namespace {

constexpr int kSettleFrames = 90;  // past the start panel's fade and the first pictures

struct Battle : bench::WindowStage {
  Battle() : WindowStage("hello", kSettleFrames) {}
  // Tops the feedback up to all it may show; each popup lives 48 frames.
  void ShowAll(int frame) {
    auto* feedback = engine.FindObjectOfType<game::Feedback>();
    if (!feedback || frame % 8) return;
    for (size_t i = 0; i < game::Feedback::kMaxPopups / 6; ++i)
      feedback->Points({static_cast<float>(i), static_cast<float>(frame % 48) / 8, 0}, 20 * (frame % 5 + 1));
    feedback->Damage({5, 6, 0}, 9, frame % 16 == 0);
    feedback->Combo(frame % 5 + 2);
    feedback->SpecialMade({3, 3, 0});
  }
};

void BattleFrame(benchmark::State& state, bool feedback) {
  Battle battle;
  if (!battle.platform) {
    state.SkipWithError(battle.error.c_str());
    return;
  }
  int frame = 0;
  int most = 0;
  for (auto _ : state) {
    if (feedback) battle.ShowAll(frame);
    battle.DrawnFrame();
    if (auto* f = battle.engine.FindObjectOfType<game::Feedback>()) most = std::max(most, f->Showing());
    ++frame;
  }
  state.counters["showing"] = most;
}

BENCHMARK_CAPTURE(BattleFrame, Quiet, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BattleFrame, Popups, true)->Unit(benchmark::kMillisecond);

}  // namespace

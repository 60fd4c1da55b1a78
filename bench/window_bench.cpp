// The cost of a drawn frame in the real window, for every scene: painting and presenting the
// draw list alone, and a whole frame (engine step, draw list, paint, present). Run it with a
// display, e.g. under Xvfb with SDL_RENDER_DRIVER=software (bench/measure_window.sh does).
#include <benchmark/benchmark.h>

#include <string>

#include "WindowStage.h"
#include "engine/DrawList.h"

namespace {

constexpr int kSettleFrames = 30;  // pictures and texts are made on their first frames

struct Stage : bench::WindowStage {
  explicit Stage(const std::string& scene) : WindowStage(scene, kSettleFrames) {}
};

void Paint(benchmark::State& state, const std::string& scene) {
  Stage stage(scene);
  if (!stage.platform) {
    state.SkipWithError(stage.error.c_str());
    return;
  }
  engine::DrawList frame = engine::BuildDrawList(stage.engine);
  state.counters["commands"] = static_cast<double>(frame.commands.size());
  for (auto _ : state) {
    stage.platform->Redraw();
    stage.platform->Present(frame);
  }
}

void WholeFrame(benchmark::State& state, const std::string& scene) {
  Stage stage(scene);
  if (!stage.platform) {
    state.SkipWithError(stage.error.c_str());
    return;
  }
  for (auto _ : state) stage.DrawnFrame();
}

const bool registered = [] {
  engine::Engine names;
  scenes::RegisterScenes(names, GameConfig{});
  for (const std::string& scene : names.SceneNames()) {
    benchmark::RegisterBenchmark(("Paint/" + scene).c_str(), Paint, scene)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("WholeFrame/" + scene).c_str(), WholeFrame, scene)->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace

// The cost of a drawn frame in the real window, for every scene: painting and presenting the
// draw list alone, and a whole frame (engine step, draw list, paint, present). Run it with a
// display, e.g. under Xvfb with SDL_RENDER_DRIVER=software (bench/measure_window.sh does).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/DrawList.h"
#include "engine/Engine.h"
#include "platform/sdl/SdlPlatform.h"
#include "scenes/Scenes.h"

namespace {

constexpr float kFrame = 1.f / 60.f;
constexpr int kSettleFrames = 30;  // pictures and texts are made on their first frames

struct Stage {
  engine::Engine engine{engine::EngineOptions{1, {}, false}};
  std::unique_ptr<sdl::SdlPlatform> platform;
  std::string error;

  explicit Stage(const std::string& scene) {
    scenes::RegisterScenes(engine, GameConfig{});
    platform = sdl::SdlPlatform::Open(engine.log, error);
    if (!platform) return;
    engine.audioMixer = platform->Audio();
    engine.LoadSceneNow(scene);
    for (int i = 0; i < kSettleFrames; ++i) DrawnFrame();
  }
  ~Stage() {
    engine.Quit();
    engine.audioMixer = nullptr;
  }
  void DrawnFrame() {
    engine.Frame(kFrame);
    platform->Redraw();
    platform->Present(engine::BuildDrawList(engine));
  }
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

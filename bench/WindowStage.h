#pragma once

#include <memory>
#include <string>

#include "engine/DrawList.h"
#include "engine/Engine.h"
#include "platform/sdl/SdlPlatform.h"
#include "scenes/Scenes.h"

namespace bench {

// A scene in the real window, past its first frames, that draws a frame at a time as the game
// does. `platform` is empty, with `error` saying why, where no window opens.
struct WindowStage {
  static constexpr float kFrame = 1.f / 60.f;

  engine::Engine engine{engine::EngineOptions{1, {}, false}};
  std::unique_ptr<sdl::SdlPlatform> platform;
  std::string error;

  WindowStage(const std::string& scene, int settleFrames) {
    scenes::RegisterScenes(engine, GameConfig{});
    platform = sdl::SdlPlatform::Open(engine.log, error);
    if (!platform) return;
    engine.audioMixer = platform->Audio();
    engine.LoadSceneNow(scene);
    for (int i = 0; i < settleFrames; ++i) DrawnFrame();
  }
  ~WindowStage() {
    engine.Quit();
    engine.audioMixer = nullptr;
  }
  WindowStage(const WindowStage&) = delete;
  WindowStage& operator=(const WindowStage&) = delete;

  void DrawnFrame() {
    engine.Frame(kFrame);
    platform->Redraw();
    platform->Present(engine::BuildDrawList(engine));
  }
};

}  // namespace bench

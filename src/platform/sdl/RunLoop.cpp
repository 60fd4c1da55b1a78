#include "platform/sdl/RunLoop.h"

#include "engine/DrawList.h"

namespace sdl {

void RunWindowed(engine::Engine& engine, SdlPlatform& platform, const std::function<void()>& afterFrame) {
  while (!engine.quitRequested()) {
    auto events = platform.Poll(engine.input);
    if (events.paused) engine.SetApplicationPaused(true);
    if (events.resumed) engine.SetApplicationPaused(false);
    if (events.quit) return;
    if (platform.inBackground()) {
      platform.WaitForEvents();
      continue;
    }
    engine.Frame(platform.FrameSeconds());
    platform.Present(engine::BuildDrawList(engine));
    if (afterFrame) afterFrame();
    platform.WaitForNextFrame();
  }
}

void ShowScriptFrame(engine::Engine& engine, SdlPlatform& platform) {
  engine::InputState ignored;
  if (platform.Poll(ignored).quit) engine.RequestQuit();
  platform.Present(engine::BuildDrawList(engine));
}

}  // namespace sdl

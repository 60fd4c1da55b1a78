/*
 * Decides what one turn of the loop does and returns what to wait for, leaving the wait to the
 * caller.
 */
#include "platform/sdl/RunLoop.h"

#include "engine/DrawList.h"

namespace sdl {

LoopTurn RunLoopTurn(engine::Engine& engine, SdlPlatform& platform, const WindowedHooks& hooks) {
  auto pause = [&](bool paused) {
    engine.SetApplicationPaused(paused);
    if (hooks.onPause) hooks.onPause(paused);
  };
  // A quit asked for during the last frame ends the loop here, before more events are polled.
  if (engine.quitRequested()) return LoopTurn::quit;
  auto events = platform.Poll(engine.input);
  // When one poll reports both, the pause goes first, so the engine ends up unpaused.
  if (events.paused) pause(true);
  if (events.resumed) pause(false);
  if (events.quit) return LoopTurn::quit;
  if (platform.inBackground()) return LoopTurn::waitForEvents;
  if (platform.holdsTime()) {
    if (hooks.whileHeld) hooks.whileHeld();
    platform.Present(engine::BuildDrawList(engine));  // paints only what the desktop wiped or resized
    return LoopTurn::waitForEvents;
  }
  float seconds = platform.FrameSeconds();
  if (hooks.beforeFrame) hooks.beforeFrame();
  engine.Frame(hooks.fixedFrameSeconds > 0 ? hooks.fixedFrameSeconds : seconds);
  platform.PaintForNextFrame(engine::BuildDrawList(engine));
  if (hooks.afterFrame) hooks.afterFrame();
  return LoopTurn::nextFrame;
}

void ShowScriptFrame(engine::Engine& engine, SdlPlatform& platform) {
  // Polled input lands in a throwaway state, so engine.input keeps what the script set.
  engine::InputState ignored;
  if (platform.Poll(ignored).quit) engine.RequestQuit();
  platform.Present(engine::BuildDrawList(engine));
}

}  // namespace sdl

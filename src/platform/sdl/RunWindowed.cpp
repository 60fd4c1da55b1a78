/*
 * Repeats turns until one answers quit, pairing each other answer with its wait, so a held window
 * sleeps on events.
 */
#include "platform/sdl/RunLoop.h"

namespace sdl {

void RunWindowed(engine::Engine& engine, SdlPlatform& platform, const WindowedHooks& hooks) {
  for (;;) {
    switch (RunLoopTurn(engine, platform, hooks)) {
      case LoopTurn::quit: return;
      case LoopTurn::waitForEvents: platform.WaitForEvents(); break;
      case LoopTurn::nextFrame: platform.WaitForNextFrame(); break;
    }
  }
}

}  // namespace sdl

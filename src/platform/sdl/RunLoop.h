#pragma once

#include <functional>

#include "engine/Engine.h"
#include "platform/sdl/SdlPlatform.h"

namespace sdl {

// What a caller adds to the windowed loop.
struct WindowedHooks {
  // Above 0, every frame steps exactly this much game time instead of the real frame time, as a
  // recorded session must for its replay to run the same frames.
  float fixedFrameSeconds = 0;
  std::function<void(bool paused)> onPause;  // the app went to the background or came back
  std::function<void()> beforeFrame;         // the frame's input is set
  std::function<void()> afterFrame;
  std::function<void()> whileHeld;  // a turn of the loop that runs no frame: the window is behind another
};

// What the loop waits for after a turn.
enum class LoopTurn { nextFrame, waitForEvents, quit };

// One turn of the windowed loop: the window's events become input and, unless the window is in
// the background or behind another, the engine runs a frame and it is painted, to be shown at
// the end of the wait for the next frame (in a browser, at the end of the turn).
LoopTurn RunLoopTurn(engine::Engine& engine, SdlPlatform& platform, const WindowedHooks& hooks);

// Plays in the window until the player closes it or the game quits: events become input, the
// engine runs a frame of the real (clamped) time, and the frame is painted. Behind another window
// no frame runs, so game time holds as it is, the clock's speed and the scene untouched.
// In a browser the page's frame callback takes the turns, and the call never returns.
void RunWindowed(engine::Engine& engine, SdlPlatform& platform, const WindowedHooks& hooks = {});

// After each frame that a script runs: shows it in the window. The script's input stands; closing
// the window ends the script.
void ShowScriptFrame(engine::Engine& engine, SdlPlatform& platform);

}  // namespace sdl

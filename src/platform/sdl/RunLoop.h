#pragma once

#include <functional>

#include "engine/Engine.h"
#include "platform/sdl/SdlPlatform.h"

namespace sdl {

// Plays in the window until the player closes it or the game quits: events become input, the
// engine runs a frame of the real (clamped) time, and the frame is painted; `afterFrame` runs
// after each frame.
void RunWindowed(engine::Engine& engine, SdlPlatform& platform, const std::function<void()>& afterFrame = {});

// After each frame that a script runs: shows it in the window. The script's input stands; closing
// the window ends the script.
void ShowScriptFrame(engine::Engine& engine, SdlPlatform& platform);

}  // namespace sdl

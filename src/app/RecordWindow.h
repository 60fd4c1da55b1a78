#pragma once

#include "app/Recorder.h"
#include "engine/Engine.h"
#include "platform/sdl/RunLoop.h"

namespace app {

// Sets the window's loop to record into `recorder`: frames of exactly 1/60 s, as the headless
// runner plays them, and only as much input a frame as one script line gives. Call it after
// setting the hooks' afterFrame, which it wraps.
void RecordWindowedSession(Recorder& recorder, engine::Engine& engine, sdl::SdlPlatform& platform,
                           sdl::WindowedHooks& hooks);

}  // namespace app

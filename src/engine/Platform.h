#pragma once

#include <string>

#include "engine/DrawList.h"
#include "engine/Input.h"

namespace engine {

class AudioMixer;

// What a back end (the SDL window, the headless runner) provides to the engine.
class Platform {
 public:
  virtual ~Platform() = default;

  struct Events {
    bool quit = false;     // the player closed the window
    bool paused = false;   // the app went to the background this frame
    bool resumed = false;  // the app came back this frame
  };
  // Turns the platform's events into input state for the next frame.
  virtual Events Poll(InputState& input) = 0;
  // Real seconds since the previous frame, clamped against stalls.
  virtual float FrameSeconds() = 0;
  virtual void Present(const DrawList& frame) = 0;
  // Writes the frame as a PNG; false with a reason when the back end cannot draw.
  virtual bool Screenshot(const DrawList& frame, const std::string& path, std::string& error) = 0;
  // The sound back end, or null when the app runs silent.
  virtual AudioMixer* Audio() = 0;
};

}  // namespace engine

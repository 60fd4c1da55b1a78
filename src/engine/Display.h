#pragma once

namespace engine {

// What a windowed back end does for the player's display choices; the engine runs without one
// (headless).
class Display {
 public:
  virtual ~Display() = default;
  virtual bool fullscreen() const = 0;
  virtual void SetFullscreen(bool on) = 0;
};

}  // namespace engine

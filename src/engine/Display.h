#pragma once

namespace engine {

// A window's place on the desktop and its size, in the desktop's points.
struct WindowBox {
  int x = 0, y = 0;
  int width = 0, height = 0;
  bool operator==(const WindowBox&) const = default;
};

// What a windowed back end does for the player's display choices; the engine runs without one
// (headless).
class Display {
 public:
  virtual ~Display() = default;
  virtual bool fullscreen() const = 0;
  virtual void SetFullscreen(bool on) = 0;
  // Where the window was last while it was an ordinary window: a fullscreen, maximised or
  // minimised window still answers with the place it goes back to.
  virtual WindowBox windowedBox() const = 0;
};

}  // namespace engine

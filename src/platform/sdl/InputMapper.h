#pragma once

#include <SDL.h>

#include <map>
#include <set>
#include <string>

#include "engine/Input.h"
#include "platform/sdl/Viewport.h"

namespace sdl {

// Where window coordinates land on the logical screen.
struct WindowGeometry {
  Viewport view;
  float pixelsPerPoint = 1;  // output pixels per window coordinate (high-DPI screens)
  float outputWidth = 0, outputHeight = 0;
};

// Turns SDL's mouse, touch, key and game controller events into the engine's input state. Mouse
// and touch drive the one pointer; whichever pressed first owns it until it lets go, and the
// events SDL makes up from the other kind are dropped, so one press never counts twice. The game
// controllers act as one: a button is held while any holds it, and an axis reads the controller
// pushed furthest.
class InputMapper {
 public:
  // The named button "Jump" follows this key, as in the usual desktop input map.
  static constexpr SDL_Keycode jumpKey = SDLK_SPACE;

  void Apply(const SDL_Event& event, engine::InputState& input, const WindowGeometry& at);
  // Lets go of everything held, as when the window loses the keyboard and the pointer.
  void ReleaseAll(engine::InputState& input);
  // The engine's name of a key ("space", "escape", "a", ...).
  static std::string KeyName(SDL_Keycode key);
  // An axis as the engine reads it: -1 to 1, in tenths, and 0 in the dead zone around the
  // middle, so that a stick at rest or trembling changes nothing.
  static float AxisValue(Sint16 raw);

 private:
  struct Pad {
    std::set<std::string> held;
    std::map<std::string, float> axes;
  };
  void PadButton(SDL_JoystickID pad, const std::string& name, bool down, engine::InputState& input);
  void PadAxis(SDL_JoystickID pad, const std::string& name, float value, engine::InputState& input);
  void PadGone(SDL_JoystickID pad, engine::InputState& input);

  enum class Owner { None, Mouse, Finger };
  Owner owner_ = Owner::None;
  SDL_FingerID finger_ = 0;
  std::map<SDL_JoystickID, Pad> pads_;
};

}  // namespace sdl

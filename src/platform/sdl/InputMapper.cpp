/*
 * Apply sorts SDL events by type and updates the engine's input state, turning window and touch
 * positions into logical ones on the way. A press is taken only while nobody owns the pointer, and
 * a release counts only from the owner. Controller events first change a record kept for each pad,
 * and the merged state is worked out from all the records. ReleaseAll resets the owner and the
 * records along with the engine's held state, so the two sides stay in step.
 */
#include "platform/sdl/InputMapper.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace sdl {

namespace {
// At 2 pixels per point, window x 100 becomes output pixel 200 before the view maps it.
engine::Vector2 FromWindow(int x, int y, const WindowGeometry& at) {
  return at.view.ToLogical({static_cast<float>(x) * at.pixelsPerPoint, static_cast<float>(y) * at.pixelsPerPoint});
}

constexpr float kDeadZone = 0.25f;

// SDL gives finger positions as fractions of the window, so they scale by the output size and not
// by pixelsPerPoint.
engine::Vector2 FromTouch(const SDL_TouchFingerEvent& f, const WindowGeometry& at) {
  return at.view.ToLogical({f.x * at.outputWidth, f.y * at.outputHeight});
}
}  // namespace

std::string InputMapper::KeyName(SDL_Keycode key) {
  switch (key) {
    case SDLK_SPACE: return "space";
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return "escape";  // a phone's back button
    default: break;
  }
  std::string name = SDL_GetKeyName(key);
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

float InputMapper::AxisValue(Sint16 raw) {
  // The clamp is for -32768, which would come out just below -1.
  float v = std::max(-1.f, static_cast<float>(raw) / 32767.f);
  if (std::abs(v) < kDeadZone) return 0;
  // A raw 20000 is 0.61 and reads 0.6; 8192, the first value past the dead zone, reads 0.3.
  return std::round(v * 10) / 10;
}

// The engine hears only of the first pad to press a button and the last to let go; changes in
// between are just recorded.
void InputMapper::PadButton(SDL_JoystickID pad, const std::string& name, bool down, engine::InputState& input) {
  auto heldElsewhere = [&] {
    for (const auto& [id, state] : pads_)
      if (id != pad && state.held.count(name)) return true;
    return false;
  };
  bool before = heldElsewhere();
  if (down) {
    // The insert comes first in the test so that this pad's hold is recorded even when another
    // already holds the button.
    if (!pads_[pad].held.insert(name).second || before) return;
    input.PadDown(name);
  } else {
    auto it = pads_.find(pad);
    if (it == pads_.end() || it->second.held.erase(name) == 0 || before) return;
    input.PadUp(name);
  }
}

void InputMapper::PadAxis(SDL_JoystickID pad, const std::string& name, float value, engine::InputState& input) {
  if (value == 0) {
    if (auto it = pads_.find(pad); it != pads_.end()) it->second.axes.erase(name);
  } else {
    pads_[pad].axes[name] = value;
  }
  // With pads at 0.4 and -0.9 the axis reads -0.9; once the second is back at 0, it reads 0.4.
  float furthest = 0;
  for (const auto& [id, state] : pads_)
    if (auto it = state.axes.find(name); it != state.axes.end() && std::abs(it->second) > std::abs(furthest))
      furthest = it->second;
  input.PadAxis(name, furthest);
}

void InputMapper::PadGone(SDL_JoystickID pad, engine::InputState& input) {
  auto it = pads_.find(pad);
  if (it == pads_.end()) return;
  // A copy, because PadButton and PadAxis erase from the pad's own containers while these loops
  // run.
  Pad left = it->second;
  for (const std::string& name : left.held) PadButton(pad, name, false, input);
  for (const auto& [name, value] : left.axes) PadAxis(pad, name, 0, input);
  pads_.erase(pad);
}

void InputMapper::Apply(const SDL_Event& event, engine::InputState& input, const WindowGeometry& at) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const auto& b = event.button;
      if (b.which == SDL_TOUCH_MOUSEID) return;
      engine::Vector2 p = FromWindow(b.x, b.y, at);
      bool down = event.type == SDL_MOUSEBUTTONDOWN;
      if (b.button == SDL_BUTTON_RIGHT) {
        // The right button never takes the pointer, so it works during a press too.
        if (down) input.secondaryPressed = true;
        return;
      }
      if (b.button != SDL_BUTTON_LEFT) return;
      if (down && owner_ == Owner::None) {
        owner_ = Owner::Mouse;
        input.Press(p);
      } else if (!down && owner_ == Owner::Mouse) {
        owner_ = Owner::None;
        input.Release(p);
      }
      return;
    }
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID || owner_ == Owner::Finger) return;
      input.Move(FromWindow(event.motion.x, event.motion.y, at));
      return;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
      const auto& f = event.tfinger;
      if (f.touchId == SDL_MOUSE_TOUCHID) return;
      engine::Vector2 p = FromTouch(f, at);
      if (event.type == SDL_FINGERDOWN) {
        if (owner_ != Owner::None) return;
        owner_ = Owner::Finger;
        // Other fingers are ignored until this one lifts.
        finger_ = f.fingerId;
        input.Press(p);
      } else if (owner_ == Owner::Finger && f.fingerId == finger_) {
        if (event.type == SDL_FINGERUP) {
          owner_ = Owner::None;
          input.Release(p);
        } else {
          input.Move(p);
        }
      }
      return;
    }
    case SDL_KEYDOWN:
      if (event.key.repeat) return;
      input.keysPressed.insert(KeyName(event.key.keysym.sym));
      if (event.key.keysym.sym == jumpKey) input.buttonsHeld.insert("Jump");
      return;
    case SDL_KEYUP:
      if (event.key.keysym.sym == jumpKey) input.buttonsHeld.erase("Jump");
      return;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      // SDL returns null for a button it has no name for; such an event is dropped.
      if (const char* name =
              SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(event.cbutton.button)))
        PadButton(event.cbutton.which, name, event.type == SDL_CONTROLLERBUTTONDOWN, input);
      return;
    case SDL_CONTROLLERAXISMOTION:
      if (const char* name = SDL_GameControllerGetStringForAxis(static_cast<SDL_GameControllerAxis>(event.caxis.axis)))
        PadAxis(event.caxis.which, name, AxisValue(event.caxis.value), input);
      return;
    case SDL_CONTROLLERDEVICEREMOVED: PadGone(event.cdevice.which, input); return;
    default: return;
  }
}

void InputMapper::ReleaseAll(engine::InputState& input) {
  // No event gives a position here, so the press ends at the stored pointer.
  if (owner_ != Owner::None) input.Release(input.pointer);
  owner_ = Owner::None;
  input.buttonsHeld.clear();
  // A button-up that arrives later finds no record and does nothing.
  pads_.clear();
  input.padHeld.clear();
  input.padAxes.clear();
}

}  // namespace sdl

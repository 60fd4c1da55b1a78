#include "platform/sdl/InputMapper.h"

#include <cctype>

namespace sdl {

namespace {
engine::Vector2 FromWindow(int x, int y, const WindowGeometry& at) {
  return at.view.ToLogical({static_cast<float>(x) * at.pixelsPerPoint, static_cast<float>(y) * at.pixelsPerPoint});
}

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

void InputMapper::Apply(const SDL_Event& event, engine::InputState& input, const WindowGeometry& at) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const auto& b = event.button;
      if (b.which == SDL_TOUCH_MOUSEID) return;
      engine::Vector2 p = FromWindow(b.x, b.y, at);
      bool down = event.type == SDL_MOUSEBUTTONDOWN;
      if (b.button == SDL_BUTTON_RIGHT) {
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
    default: return;
  }
}

void InputMapper::ReleaseAll(engine::InputState& input) {
  if (owner_ != Owner::None) input.Release(input.pointer);
  owner_ = Owner::None;
  input.buttonsHeld.clear();
}

}  // namespace sdl

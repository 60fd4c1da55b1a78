#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/Math.h"

namespace engine {

// The pointer, keys and named buttons as the frame sees them. Positions are in pixels of the
// logical 720 × 1280 screen, origin at the top left. Mouse and touch drive the one pointer.
struct InputState {
  Vector2 pointer;
  bool pointerHeld = false;
  bool pointerPressed = false;   // went down this frame
  bool pointerReleased = false;  // went up this frame
  bool secondaryPressed = false;
  std::set<std::string> keysPressed;  // this frame: "space", "escape", ...
  std::set<std::string> buttonsHeld;  // named buttons: "Jump"
  // Game controllers, all of them as one: SDL's names of the buttons ("a", "b", "start",
  // "dpup", ...) and of the axes ("leftx", "lefty", ...), an axis from -1 to 1 (y down), and
  // absent while at rest.
  std::set<std::string> padPressed;  // went down this frame
  std::set<std::string> padHeld;
  std::map<std::string, float> padAxes;

  void Press(Vector2 at) {
    pointer = at;
    pointerHeld = pointerPressed = true;
  }
  void Release(Vector2 at) {
    pointer = at;
    pointerHeld = false;
    pointerReleased = true;
  }
  void Move(Vector2 at) { pointer = at; }
  void PadDown(const std::string& button) {
    padHeld.insert(button);
    padPressed.insert(button);
  }
  void PadUp(const std::string& button) { padHeld.erase(button); }
  void PadAxis(const std::string& axis, float value) {
    if (value == 0)
      padAxes.erase(axis);
    else
      padAxes[axis] = value;
  }
  float GetPadAxis(const std::string& axis) const {
    auto it = padAxes.find(axis);
    return it == padAxes.end() ? 0.f : it->second;
  }

  bool GetMouseButtonDown(int button) const { return button == 0 ? pointerPressed : secondaryPressed; }
  bool GetMouseButtonUp(int button) const { return button == 0 && pointerReleased; }
  bool GetMouseButton(int button) const { return button == 0 && pointerHeld; }
  bool GetKeyDown(const std::string& key) const { return keysPressed.count(key) != 0; }
  bool GetButton(const std::string& name) const { return buttonsHeld.count(name) != 0; }

  // Clears what lasts one frame only.
  void EndFrame() {
    pointerPressed = pointerReleased = secondaryPressed = false;
    keysPressed.clear();
    padPressed.clear();
  }
};

}  // namespace engine

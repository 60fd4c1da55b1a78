#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/Handle.h"
#include "engine/Input.h"
#include "engine/Math.h"

namespace engine {

class Engine;
class GameObject;

enum class FocusDirection { Up, Down, Left, Right };

// How the focus is drawn: a ring around `area` (pixels of the logical screen); `held` while the
// focused control holds something the player picked up.
struct FocusRing {
  Rect area;
  bool held = false;
};

// A control with places of its own that the focus moves among (a board's cells) before it
// leaves the control. Its behaviour adds it to the engine's focus while enabled.
class FocusArea {
 public:
  // Whether it may hold the focus now; a panel over it is the focus's own concern.
  virtual bool FocusAvailable() const = 0;
  virtual Rect FocusBounds() const = 0;  // the whole control, in screen pixels
  // The focus arrives from a control around the screen point `from`; with none, it comes back
  // to where it was.
  virtual void FocusEnter(std::optional<Vector2> from) = 0;
  // False when the move leaves the control.
  virtual bool FocusMove(FocusDirection direction) = 0;
  virtual void FocusSubmit() = 0;
  // True when the control took the back press itself (put down what it held).
  virtual bool FocusBack() = 0;
  virtual FocusRing FocusRingNow() const = 0;

 protected:
  ~FocusArea() = default;
};

// The keyboard's and the game controllers' focus: one control at a time among the shown,
// interactable buttons that the pointer could press (so a panel that takes the pointer takes
// the focus too) and the focus areas that no panel covers. The arrows, the D-pad and the left
// stick move it to the nearest control in their direction; Enter, keypad Enter and A press it as
// a tap would; Escape and B press the back button among them (Button::backButton), as does
// Start. It is drawn only once such an input has been used, and hidden again by the pointer.
class Focus {
 public:
  // Before the frame's pointer is dispatched: reads the keys and controllers, moves the focus
  // and presses what they ask for.
  void Step(Engine& engine);
  // Before the frame's input is cleared: the pointer a gesture set is the player's again.
  void EndFrame(InputState& input);

  void AddArea(GameObject& owner, FocusArea& area);
  void RemoveArea(const FocusArea& area);
  // During a focus area's call: the pointer goes down at `from` (screen pixels) in this frame and
  // up at `to` in the next, as a player's tap or swipe does.
  void Gesture(Vector2 from, Vector2 to);

  bool shown() const { return shown_; }
  // The focused object (a button's, or a focus area's owner); null when nothing has the focus.
  GameObject* focused() const { return focused_.get(); }
  // The ring to draw; none while the focus is hidden.
  std::optional<FocusRing> Ring(const Engine& engine) const;

 private:
  struct Target {
    GameObject* object;
    FocusArea* area;  // null for a button
    Rect rect;
  };
  struct Pointer {
    Vector2 at;
    bool held;
  };
  std::vector<Target> Targets(const Engine& engine) const;
  std::optional<Target> Current(const Engine& engine) const;
  FocusArea* AreaOf(const GameObject* owner) const;
  std::optional<Target> AvailableArea(const Engine& engine) const;
  void FocusOn(const Target& target, std::optional<Vector2> from);
  // The focus is lost: to the covered control that shows again, a focus area, or the nearest.
  void Refocus(const Engine& engine, const std::optional<Target>& area);
  void Move(Engine& engine, FocusDirection direction);
  void Submit(Engine& engine);
  void Back(Engine& engine, bool fromStart);

  std::vector<std::pair<ObjectHandle, FocusArea*>> areas_;
  ObjectHandle focused_;
  bool shown_ = false;
  bool areaWasAvailable_ = false;
  Vector2 lastAt_;  // the centre of the control focused last, for the next one
  bool hasLast_ = false;
  std::vector<ObjectHandle> covered_;  // focused controls that panels covered, the latest last
  std::optional<FocusDirection> stick_;
  InputState* input_ = nullptr;  // during Step
  std::optional<Vector2> release_;
  std::optional<Pointer> players_;  // the pointer as the player left it, while a gesture sets it
  Vector2 lastPointer_;
};

}  // namespace engine

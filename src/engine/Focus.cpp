#include "engine/Focus.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/CanvasOrder.h"
#include "engine/Engine.h"
#include "engine/Graphics.h"

namespace engine {

namespace {
// The left stick counts as a direction pressed once it is pushed past kStickOn, and as let go
// once back under kStickOff, so a stick held near the edge does not flicker.
constexpr float kStickOn = 0.5f;
constexpr float kStickOff = 0.3f;
// Across the direction of a move, a pixel counts this much more than one along it: the control
// straight ahead wins over a nearer one off to the side.
constexpr float kAcrossWeight = 2;
constexpr size_t kCoveredKept = 8;  // panels over panels

struct Intent {
  std::optional<FocusDirection> move;
  bool submit = false, back = false, start = false;
  bool any() const { return move || submit || back || start; }
};

std::optional<FocusDirection> StickDirection(const InputState& in, std::optional<FocusDirection> before) {
  float x = in.GetPadAxis("leftx"), y = in.GetPadAxis("lefty");
  float most = std::max(std::abs(x), std::abs(y));
  if (most < kStickOff) return std::nullopt;
  if (most < kStickOn) return before;
  if (std::abs(x) >= std::abs(y)) return x > 0 ? FocusDirection::Right : FocusDirection::Left;
  return y > 0 ? FocusDirection::Down : FocusDirection::Up;
}

Intent Read(const InputState& in, std::optional<FocusDirection>& stick) {
  auto key = [&](const char* name) { return in.GetKeyDown(name); };
  auto pad = [&](const char* name) { return in.padPressed.count(name) != 0; };
  Intent intent;
  if (key("up") || pad("dpup"))
    intent.move = FocusDirection::Up;
  else if (key("down") || pad("dpdown"))
    intent.move = FocusDirection::Down;
  else if (key("left") || pad("dpleft"))
    intent.move = FocusDirection::Left;
  else if (key("right") || pad("dpright"))
    intent.move = FocusDirection::Right;
  std::optional<FocusDirection> now = StickDirection(in, stick);
  if (now && now != stick && !intent.move) intent.move = now;
  stick = now;
  intent.submit = key("return") || key("keypad enter") || pad("a");
  intent.back = key("escape") || pad("b");
  intent.start = pad("start");
  return intent;
}

Vector2 Centre(const Rect& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }

// How far a control lies from another for a move in `direction`: the gaps between their edges
// along the move and across it, then the distance of their centres for a tie. None when it does
// not lie that way: beyond the centre, within a quarter turn of the direction or level with it.
std::optional<std::pair<float, float>> Distance(const Rect& from, const Rect& to, FocusDirection direction) {
  bool sideways = direction == FocusDirection::Left || direction == FocusDirection::Right;
  bool backwards = direction == FocusDirection::Left || direction == FocusDirection::Up;
  auto span = [&](const Rect& r, bool alongAxis) {
    bool x = alongAxis == sideways;
    return std::pair<float, float>{x ? r.x : r.y, x ? r.x + r.w : r.y + r.h};
  };
  auto [fromLow, fromHigh] = span(from, true);
  auto [toLow, toHigh] = span(to, true);
  float along = (toLow + toHigh - fromLow - fromHigh) / 2;
  float gapAlong = toLow - fromHigh;
  if (backwards) along = -along, gapAlong = fromLow - toHigh;
  auto [fromSide, fromSideEnd] = span(from, false);
  auto [toSide, toSideEnd] = span(to, false);
  float across = std::abs((toSide + toSideEnd - fromSide - fromSideEnd) / 2);
  float gapAcross = std::max({0.f, toSide - fromSideEnd, fromSide - toSideEnd});
  if (along < 1 || (gapAcross > 0 && across > along)) return std::nullopt;
  return std::pair<float, float>{std::max(0.f, gapAlong) + kAcrossWeight * gapAcross, along + across};
}
}  // namespace

void Focus::AddArea(GameObject& owner, FocusArea& area) {
  RemoveArea(area);
  areas_.emplace_back(ObjectHandle(&owner), &area);
}

void Focus::RemoveArea(const FocusArea& area) {
  std::erase_if(areas_, [&](const auto& entry) { return entry.second == &area; });
}

FocusArea* Focus::AreaOf(const GameObject* owner) const {
  if (!owner) return nullptr;
  for (const auto& [handle, area] : areas_)
    if (handle.get() == owner) return area;
  return nullptr;
}

std::optional<Focus::Target> Focus::AvailableArea(const Engine& engine) const {
  for (const auto& [handle, area] : areas_) {
    GameObject* owner = handle.get();
    if (!owner || !owner->activeInHierarchy() || !area->FocusAvailable()) continue;
    Rect bounds = area->FocusBounds();
    // A panel over the area takes the pointer there, and so the focus.
    if (engine.CanvasTargetAt(Centre(bounds))) continue;
    return Target{owner, area, bounds};
  }
  return std::nullopt;
}

std::vector<Focus::Target> Focus::Targets(const Engine& engine) const {
  std::vector<Target> targets;
  ForEachCanvasObject(engine, [&](GameObject& o) {
    auto* button = o.GetComponent<Button>();
    if (!button || !button->interactable || !o.activeInHierarchy()) return;
    if (auto rect = ScreenRectOf(o)) targets.push_back({&o, nullptr, *rect});
  });
  // Only what a tap at its centre would press: a panel that takes the pointer hides the rest.
  std::erase_if(targets, [&](const Target& t) { return engine.PointerTargetAt(Centre(t.rect)) != t.object; });
  if (auto area = AvailableArea(engine)) targets.push_back(*area);
  return targets;
}

std::optional<Focus::Target> Focus::Current(const Engine& engine) const {
  GameObject* o = focused_.get();
  if (!o) return std::nullopt;
  if (AreaOf(o)) {
    auto available = AvailableArea(engine);
    if (available && available->object == o) return available;
    return std::nullopt;
  }
  auto* button = o->GetComponent<Button>();
  auto rect = ScreenRectOf(*o);
  if (!button || !button->interactable || !o->activeInHierarchy() || !rect ||
      engine.PointerTargetAt(Centre(*rect)) != o)
    return std::nullopt;
  return Target{o, nullptr, *rect};
}

void Focus::FocusOn(const Target& target, std::optional<Vector2> from) {
  focused_ = ObjectHandle(target.object);
  if (target.area) target.area->FocusEnter(from);
  lastAt_ = Centre(target.area ? target.area->FocusRingNow().area : target.rect);
  hasLast_ = true;
}

void Focus::Step(Engine& engine) {
  InputState& in = engine.input;
  input_ = &in;
  std::erase_if(areas_, [](const auto& entry) { return !entry.first; });
  bool pointerUsed =
      in.pointerPressed || in.pointerReleased || in.pointer.x != lastPointer_.x || in.pointer.y != lastPointer_.y;
  if (release_) {
    // The player's own press in the same frame takes over from the gesture's release.
    if (!in.pointerPressed) {
      players_ = Pointer{in.pointer, in.pointerHeld};
      in.Release(*release_);
    }
    release_.reset();
  }
  if (pointerUsed) shown_ = false;
  Intent intent = Read(in, stick_);

  if (!intent.any() && !shown_) {
    // Nothing to show: the next key finds the board free as if it had just opened.
    areaWasAvailable_ = false;
    lastPointer_ = players_ ? players_->at : in.pointer;
    input_ = nullptr;
    return;
  }
  // A control that opens for the focus, such as a board no longer under a panel, takes it.
  auto area = AvailableArea(engine);
  bool areaAvailable = area.has_value();
  if (areaAvailable && !areaWasAvailable_) FocusOn(*area, std::nullopt);
  areaWasAvailable_ = areaAvailable;

  auto current = Current(engine);
  if (!current) {
    Refocus(engine, area);
    current = Current(engine);
  }
  bool wasShown = shown_;
  if (intent.any()) shown_ = true;
  // The first key only shows where the focus is; back presses at once, as Escape always has.
  if (intent.back || intent.start)
    Back(engine, !intent.back);
  else if (wasShown && current && intent.move)
    Move(engine, *intent.move);
  else if (wasShown && current && intent.submit && !in.pointerHeld)
    Submit(engine);
  lastPointer_ = players_ ? players_->at : in.pointer;
  input_ = nullptr;
}

void Focus::Refocus(const Engine& engine, const std::optional<Target>& area) {
  // A control that a panel covered gets the focus back once the panel closes.
  if (GameObject* lost = focused_.get(); lost && lost->activeInHierarchy() && !AreaOf(lost)) {
    covered_.push_back(focused_);
    if (covered_.size() > kCoveredKept) covered_.erase(covered_.begin());
  }
  focused_ = {};
  auto targets = Targets(engine);
  while (!covered_.empty()) {
    GameObject* back = covered_.back().get();
    covered_.pop_back();
    auto it = std::find_if(targets.begin(), targets.end(), [&](const Target& t) { return t.object == back; });
    if (it != targets.end()) {
      FocusOn(*it, std::nullopt);
      return;
    }
    if (back && back->activeInHierarchy()) {
      covered_.push_back(ObjectHandle(back));  // still under a panel
      break;
    }
  }
  if (area) {
    FocusOn(*area, std::nullopt);
    return;
  }
  if (targets.empty()) return;
  // Near where the focus was, or else the first control in reading order.
  auto nearer = [&](const Target& a, const Target& b) {
    Vector2 ca = Centre(a.rect), cb = Centre(b.rect);
    float da = std::hypot(ca.x - lastAt_.x, ca.y - lastAt_.y), db = std::hypot(cb.x - lastAt_.x, cb.y - lastAt_.y);
    if (hasLast_ && da != db) return da < db;
    return ca.y != cb.y ? ca.y < cb.y : ca.x < cb.x;
  };
  FocusOn(*std::min_element(targets.begin(), targets.end(), nearer), std::nullopt);
}

void Focus::Move(Engine& engine, FocusDirection direction) {
  auto current = Current(engine);
  if (!current) return;
  if (current->area && current->area->FocusMove(direction)) {
    lastAt_ = Centre(current->area->FocusRingNow().area);
    return;
  }
  Rect origin = current->area ? current->area->FocusRingNow().area : current->rect;
  Vector2 from = Centre(origin);
  const Target* best = nullptr;
  std::pair<float, float> bestDistance{std::numeric_limits<float>::max(), 0};
  auto targets = Targets(engine);
  for (const Target& t : targets) {
    if (t.object == current->object) continue;
    // Into an area, the nearest of its own places counts: a point on its edge.
    Rect to = t.rect;
    if (t.area) {
      to.x = std::clamp(from.x, t.rect.x, t.rect.x + t.rect.w);
      to.y = std::clamp(from.y, t.rect.y, t.rect.y + t.rect.h);
      to.w = to.h = 0;
    }
    auto d = Distance(origin, to, direction);
    if (d && *d < bestDistance) {
      bestDistance = *d;
      best = &t;
    }
  }
  if (best) FocusOn(*best, from);
}

void Focus::Submit(Engine& engine) {
  auto current = Current(engine);
  if (!current) return;
  if (current->area) {
    current->area->FocusSubmit();
    return;
  }
  Vector2 at = Centre(current->rect);
  Gesture(at, at);
}

void Focus::Back(Engine& engine, bool fromStart) {
  auto current = Current(engine);
  if (!fromStart && current && current->area && current->area->FocusBack()) return;
  // The topmost back button, drawn last: a panel's own over the screen beneath it.
  auto targets = Targets(engine);
  for (auto t = targets.rbegin(); t != targets.rend(); ++t) {
    if (t->area) continue;
    auto* button = t->object->GetComponent<Button>();
    if (!button->backButton) continue;
    button->Click();
    return;
  }
}

void Focus::Gesture(Vector2 from, Vector2 to) {
  if (!input_) return;
  if (!players_) players_ = Pointer{input_->pointer, input_->pointerHeld};
  input_->Press(from);
  release_ = to;
}

void Focus::EndFrame(InputState& input) {
  if (!players_) return;
  input.pointer = players_->at;
  input.pointerHeld = players_->held;
  players_.reset();
}

std::optional<FocusRing> Focus::Ring(const Engine& engine) const {
  if (!shown_) return std::nullopt;
  // Checked again, so that a control a panel has just covered shows no ring until the next step.
  auto current = Current(engine);
  if (!current) return std::nullopt;
  if (current->area) return current->area->FocusRingNow();
  return FocusRing{current->rect, false};
}

}  // namespace engine

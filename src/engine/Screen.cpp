/*
 * Converts between screen pixels, world units and canvas coordinates, and delivers pointer input
 * to objects. Screen y grows downward while world and canvas y grow upward, and the canvas has its
 * origin at the screen centre. DispatchPointer looks up one target per call, trying the canvas
 * before the pointer areas in the world, then runs the behaviours and button found there. The
 * pressed object is kept in pressTarget_ until the release.
 */
#include <algorithm>

#include "engine/Behaviour.h"
#include "engine/CanvasOrder.h"
#include "engine/Engine.h"
#include "engine/Graphics.h"

namespace engine {

namespace {
bool TakesPointer(const GameObject& o) {
  if (auto* image = o.GetComponent<Image>(); image && image->enabled && image->raycastTarget) return true;
  if (auto* text = o.GetComponent<Text>(); text && text->enabled && text->raycastTarget) return true;
  return o.GetComponent<Button>() != nullptr;
}

// Any behaviour counts, enabled or not, so the climb in CanvasTargetAt can stop at an object whose
// behaviours then receive no call.
bool HasPointerHandler(const GameObject& o) {
  if (o.GetComponent<Button>()) return true;
  for (auto& c : o.components())
    if (c->IsBehaviour()) return true;
  return false;
}
}  // namespace

Camera* Engine::mainCamera() const {
  Camera* first = nullptr;
  Camera* tagged = nullptr;
  ForEachObject([&](GameObject& o) {
    // Once a tagged camera is found the remaining visits do nothing, so the first active tagged
    // one wins over an earlier untagged one.
    if (tagged || !o.activeInHierarchy()) return;
    if (auto* cam = o.GetComponent<Camera>()) {
      if (!first) first = cam;
      if (o.tag == "MainCamera") tagged = cam;
    }
  });
  return tagged ? tagged : first;
}

Vector2 Engine::ScreenToWorld(Vector2 screen) const {
  Camera* cam = mainCamera();
  float ortho = cam ? cam->orthographicSize : 5.f;
  Vector3 at = cam ? cam->transform().position() : Vector3{};
  // World units per pixel. With a height of 1280 and a size of 5 this is 10 / 1280, so 128 pixels
  // make one unit, and the screen point (488, 512) on a 720 wide screen lies at (1, 1) from the
  // camera.
  float unit = 2 * ortho / static_cast<float>(screenHeight);
  return {at.x + (screen.x - screenWidth / 2.f) * unit, at.y + (screenHeight / 2.f - screen.y) * unit};
}

Vector2 Engine::WorldToScreen(Vector3 world) const { return WorldToScreen(mainCamera(), world); }

Vector2 Engine::WorldToScreen(const Camera* cam, Vector3 world) {
  float ortho = cam ? cam->orthographicSize : 5.f;
  Vector3 at = cam ? cam->transform().position() : Vector3{};
  float pixels = static_cast<float>(screenHeight) / (2 * ortho);
  return {screenWidth / 2.f + (world.x - at.x) * pixels, screenHeight / 2.f - (world.y - at.y) * pixels};
}

Vector2 Engine::CanvasToScreen(Vector3 canvas) { return {screenWidth / 2.f + canvas.x, screenHeight / 2.f - canvas.y}; }

Vector2 Engine::ScreenToCanvas(Vector2 screen) { return {screen.x - screenWidth / 2.f, screenHeight / 2.f - screen.y}; }

bool Engine::IsOnCanvas(const GameObject& object) const {
  const GameObject* root = &object;
  while (root->transform.parent()) root = root->transform.parent();
  return root->GetComponent<Canvas>() != nullptr;
}

GameObject* Engine::CanvasTargetAt(Vector2 screen) const {
  GameObject* top = nullptr;
  Vector2 canvasPoint = ScreenToCanvas(screen);
  ForEachCanvasObject(*this, [&](GameObject& o) {
    auto* rect = o.GetComponent<RectTransform>();
    if (!rect || !TakesPointer(o)) return;
    Vector3 centre = o.transform.position();
    Vector3 scale = o.transform.lossyScale();
    float w = rect->size.x * scale.x, h = rect->size.y * scale.y;
    Rect area{centre.x - w / 2, centre.y - h / 2, w, h};
    // Later matches overwrite earlier ones, so the last object visited wins. A negative scale
    // gives a negative size here and does not match.
    if (w > 0 && h > 0 && area.Contains(canvasPoint)) top = &o;
  });
  if (top) {
    // The press goes to the nearest object up the tree that handles it, as a button's label
    // passes its press to the button.
    for (GameObject* o = top; o; o = o->transform.parent())
      if (HasPointerHandler(*o)) return o;
  }
  // With no handler up the tree the control itself is returned, so it still keeps the pointer from
  // world objects behind it.
  return top;
}

GameObject* Engine::PointerTargetAt(Vector2 screen) const {
  if (GameObject* ui = CanvasTargetAt(screen)) return ui;
  Vector2 world = ScreenToWorld(screen);
  GameObject* best = nullptr;
  int bestOrder = 0;
  ForEachObject([&](GameObject& o) {
    if (!o.activeInHierarchy()) return;
    auto* area = o.GetComponent<PointerArea>();
    if (!area) return;
    Vector3 centre = o.transform.position();
    Vector3 scale = o.transform.lossyScale();
    float w = area->size.x * std::abs(scale.x), h = area->size.y * std::abs(scale.y);
    Rect box{centre.x - w / 2, centre.y - h / 2, w, h};
    // On equal order the later object wins: orders 2, 1, 2 pick the third.
    if (w > 0 && h > 0 && box.Contains(world) && (!best || area->order >= bestOrder)) {
      best = &o;
      bestOrder = area->order;
    }
  });
  return best;
}

void Engine::DispatchPointer() {
  auto forBehaviours = [](GameObject* o, auto&& fn) {
    if (!o) return;
    // The size and the removed state are read again on each step, because a callback may add
    // components or remove the object.
    for (size_t c = 0; c < o->components().size() && !o->removed(); ++c)
      if (o->components()[c]->IsBehaviour()) {
        auto& b = static_cast<Behaviour&>(*o->components()[c]);
        if (b.enabled() && b.started()) fn(b);
      }
  };
  // Within one frame the pointer is at one place, so one look-up serves press, over and release.
  GameObject* under = PointerTargetAt(input.pointer);
  ObjectHandle underHandle(under);
  if (input.pointerPressed) {
    GameObject* hit = under;
    pressTarget_ = ObjectHandle(hit);
    if (hit)
      if (auto* button = hit->GetComponent<Button>()) button->pressed = true;
    forBehaviours(hit, [](Behaviour& b) { b.OnMouseDown(); });
  }
  forBehaviours(underHandle.get(), [](Behaviour& b) { b.OnMouseOver(); });
  if (input.pointerReleased) {
    GameObject* pressed = pressTarget_.get();
    // Cleared before the callbacks run, so one press leads to at most one release.
    pressTarget_ = {};
    forBehaviours(pressed, [](Behaviour& b) { b.OnMouseUp(); });
    if (pressed && !pressed->removed())
      if (auto* button = pressed->GetComponent<Button>()) {
        bool wasPressed = button->pressed;
        button->pressed = false;
        // A click needs the release over the object that was pressed. Pressing a button, sliding
        // off and letting go still calls OnMouseUp but not Click.
        if (wasPressed && button->interactable && pressed->activeInHierarchy() && underHandle.get() == pressed)
          button->Click();
      }
  }
}

}  // namespace engine

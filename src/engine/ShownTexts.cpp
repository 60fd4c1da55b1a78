#include "engine/ShownTexts.h"

#include <cmath>

#include "engine/CanvasOrder.h"
#include "engine/Engine.h"

namespace engine {

namespace {

constexpr float kHidingAlpha = 0.5f;

// The element's rect on the screen, or none for one shrunk to nothing.
std::optional<Rect> ScreenRect(const GameObject& o) {
  const auto* rect = o.GetComponent<RectTransform>();
  if (!rect) return std::nullopt;
  Vector3 scale = o.transform.lossyScale();
  float w = rect->size.x * std::abs(scale.x), h = rect->size.y * std::abs(scale.y);
  if (w <= 0 || h <= 0) return std::nullopt;
  Vector2 centre = Engine::CanvasToScreen(o.transform.position());
  return Rect{centre.x - w / 2, centre.y - h / 2, w, h};
}

bool Drawn(const Image* image) { return image && image->enabled && !image->sprite.empty() && image->color.a > 0; }

bool Hides(const Image* image, const Rect& r) {
  return Drawn(image) && image->raycastTarget && image->color.a >= kHidingAlpha && r.x <= 0 && r.y <= 0 &&
         r.x + r.w >= Engine::screenWidth && r.y + r.h >= Engine::screenHeight;
}

std::optional<Rect> FrameOf(const GameObject& o) {
  for (const GameObject* up = o.transform.parent(); up; up = up->transform.parent()) {
    const GameObject& owner = *up;
    if (Drawn(owner.GetComponent<Image>()))
      if (auto r = ScreenRect(owner); r && !Hides(owner.GetComponent<Image>(), *r)) return r;
  }
  return std::nullopt;
}

}  // namespace

std::vector<ShownText> ShownTexts(const Engine& engine) {
  std::vector<ShownText> shown;
  ForEachCanvasObject(engine, [&](GameObject& o) {
    auto r = ScreenRect(o);
    if (!r) return;
    if (Hides(o.GetComponent<Image>(), *r)) shown.clear();
    const auto* text = o.GetComponent<Text>();
    if (!text || !text->enabled || text->text.empty() || text->color.a <= 0) return;
    int fontSize = static_cast<int>(static_cast<float>(text->fontSize) * std::abs(o.transform.lossyScale().y));
    shown.push_back({&o, text->text, *r, FrameOf(o), fontSize, text->alignment});
  });
  return shown;
}

}  // namespace engine

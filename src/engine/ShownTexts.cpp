/*
 * Gathers the readable texts of the canvas in a single walk over its objects. A picture that hides
 * everything beneath it empties both lists gathered so far, so what remains at the end is what
 * shows.
 */
#include "engine/ShownTexts.h"

#include <cmath>

#include "engine/CanvasOrder.h"
#include "engine/Engine.h"

namespace engine {

namespace {

constexpr float kHidingAlpha = 0.5f;

bool Drawn(const Image* image) { return image && image->enabled && !image->sprite.empty() && image->color.a > 0; }

bool FullScreen(const Rect& r) {
  return r.x <= 0 && r.y <= 0 && r.x + r.w >= Engine::screenWidth && r.y + r.h >= Engine::screenHeight;
}

bool Hides(const Image* image, const Rect& r) {
  return Drawn(image) && image->raycastTarget && image->color.a >= kHidingAlpha && FullScreen(r);
}

// The topmost picture beneath the text that holds its centre: the button, box or bar it is on.
std::optional<Rect> FrameOf(const Rect& box, const std::vector<Rect>& beneath) {
  const float cx = box.x + box.w / 2, cy = box.y + box.h / 2;
  // Searched from the newest picture back, so a button wins over the panel it lies on.
  for (auto r = beneath.rbegin(); r != beneath.rend(); ++r)
    if (cx >= r->x && cx <= r->x + r->w && cy >= r->y && cy <= r->y + r->h) return *r;
  return std::nullopt;
}

}  // namespace

std::vector<ShownText> ShownTexts(const Engine& engine) {
  std::vector<ShownText> shown;
  std::vector<Rect> pictures;  // drawn so far and not hidden, the whole screen's backdrops aside
  ForEachCanvasObject(engine, [&](GameObject& o) {
    auto r = ScreenRectOf(o);
    if (!r) return;
    const auto* image = o.GetComponent<Image>();
    // Only earlier entries go; a text on the hiding object itself is still added below.
    if (Hides(image, *r)) {
      shown.clear();
      pictures.clear();
    }
    // Added before the text is looked at, so an object's own picture can be its frame.
    if (Drawn(image) && !FullScreen(*r)) pictures.push_back(*r);
    const auto* text = o.GetComponent<Text>();
    if (!text || !text->enabled || text->text.empty() || text->color.a <= 0) return;
    // The fraction is cut off: size 25 at scale 0.5 gives 12.
    int fontSize = static_cast<int>(static_cast<float>(text->fontSize) * std::abs(o.transform.lossyScale().y));
    shown.push_back({&o, text->text, *r, FrameOf(*r, pictures), fontSize, text->alignment});
  });
  return shown;
}

}  // namespace engine

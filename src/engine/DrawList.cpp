/*
 * Turns the visible scene into a flat list of draw commands ordered from back to front. World
 * sprites come first, sorted by order and depth; canvas images and texts follow in the order the
 * canvas walk visits them; the focus ring comes last. Positions and sizes are converted to screen
 * pixels here, and whatever is empty, fully transparent or without area is left out.
 */
#include "engine/DrawList.h"

#include <algorithm>

#include "engine/CanvasOrder.h"
#include "engine/Engine.h"

namespace engine {

namespace {
constexpr Color kPressedTint{0.78f, 0.78f, 0.78f, 1};
constexpr Color kDisabledTint{0.55f, 0.55f, 0.55f, 0.6f};
constexpr Color kFocusColour{1, 1, 1, 1};
constexpr Color kHeldColour{1.f, 0.8f, 0.1f, 1};  // what the focused control holds
constexpr float kRingMargin = 6;                  // pixels outside the control

// A world sprite's place in the drawing order; its command stays where it was made, so that
// sorting moves only these.
struct WorldSprite {
  int order;
  float z;
  // Position in the command vector, which also serves as the final tie-break.
  size_t index;
};
}  // namespace

DrawList BuildDrawList(const Engine& engine) {
  DrawList list;
  Camera* cam = engine.mainCamera();
  list.background = cam ? cam->background : colors::black;
  // Pixels per world unit. The orthographic size is half the visible height, so a size of 5
  // spreads 10 units over the screen height.
  float pixels = static_cast<float>(Engine::screenHeight) / (2 * (cam ? cam->orthographicSize : 5.f));

  std::vector<WorldSprite> sprites;
  std::vector<DrawCommand> commands;
  engine.ForEachObject([&](GameObject& o) {
    // Objects on a canvas are left to the second pass, or they could be drawn twice.
    if (!o.activeInHierarchy() || engine.IsOnCanvas(o)) return;
    auto* sprite = o.GetComponent<SpriteRenderer>();
    if (!sprite || !sprite->enabled || sprite->DrawnPicture().empty() || sprite->color.a <= 0) return;
    Vector3 p = o.transform.position();
    Vector3 scale = o.transform.lossyScale();
    Vector2 centre = Engine::WorldToScreen(cam, p);
    float w = sprite->size.x * std::abs(scale.x) * pixels, h = sprite->size.y * std::abs(scale.y) * pixels;
    if (w <= 0 || h <= 0) return;
    DrawCommand cmd;
    cmd.picture = sprite->DrawnPicture();
    cmd.dest = {centre.x - w / 2, centre.y - h / 2, w, h};
    cmd.rotation = o.transform.rotation();
    cmd.color = sprite->color;
    // A negative x scale mirrors the picture too, so together with flipX the two cancel out. The
    // size above uses absolute values for the same reason.
    cmd.flipX = sprite->flipX != (scale.x < 0);
    // The index is taken before either vector grows, so it matches the command pushed next. Both
    // pushes must stay together, with no return between them.
    sprites.push_back({sprite->sortingOrder, p.z, sprites.size()});
    commands.push_back(std::move(cmd));
  });
  // Higher sorting order on top; within one order, nearer the camera (smaller z) on top; else in
  // the order they were found.
  std::sort(sprites.begin(), sprites.end(), [](const WorldSprite& a, const WorldSprite& b) {
    if (a.order != b.order) return a.order < b.order;
    if (a.z != b.z) return a.z > b.z;
    // std::sort does not keep equal elements in order, so without this, overlapping sprites with
    // equal order and depth could swap places between frames.
    return a.index < b.index;
  });
  list.commands.reserve(2 * commands.size());  // room for about as many on the canvases
  // Each index occurs once, so no command is moved from twice.
  for (const WorldSprite& s : sprites) list.commands.push_back(std::move(commands[s.index]));

  // Appending after the sprites puts the canvases above the whole world, whatever the sprites'
  // sorting orders.
  ForEachCanvasObject(engine, [&](GameObject& o) {
    auto* rect = o.GetComponent<RectTransform>();
    if (!rect) return;
    Vector3 p = o.transform.position();
    Vector3 scale = o.transform.lossyScale();
    float w = rect->size.x * std::abs(scale.x), h = rect->size.y * std::abs(scale.y);
    if (w <= 0 || h <= 0) return;  // a panel shrunk to nothing leaves no dot behind
    Vector2 centre = Engine::CanvasToScreen(p);
    Rect dest{centre.x - w / 2, centre.y - h / 2, w, h};
    if (auto* image = o.GetComponent<Image>(); image && image->enabled && !image->sprite.empty()) {
      DrawCommand cmd;
      cmd.picture = image->sprite;
      cmd.dest = dest;
      cmd.rotation = o.transform.rotation();
      cmd.color = image->color;
      if (auto* button = o.GetComponent<Button>()) {
        // A disabled button shows as disabled even while pressed.
        if (!button->interactable)
          cmd.color = cmd.color * kDisabledTint;
        else if (button->pressed)
          cmd.color = cmd.color * kPressedTint;
      }
      cmd.fill = image->fillMethod;
      cmd.fillAmount = std::clamp(image->fillAmount, 0.f, 1.f);
      // Tested after tinting, since the tint may change the alpha.
      if (cmd.color.a > 0) list.commands.push_back(std::move(cmd));
    }
    // Comes after the image so that an object's text lies over its own picture.
    if (auto* text = o.GetComponent<Text>(); text && text->enabled && !text->text.empty()) {
      DrawCommand cmd;
      cmd.kind = DrawCommand::Kind::Text;
      cmd.dest = dest;
      cmd.color = text->color;
      cmd.text = text->text;
      // The fraction is cut off: size 15 at a scale of 0.5 gives 7.
      cmd.fontSize = static_cast<int>(static_cast<float>(text->fontSize) * std::abs(scale.y));
      cmd.align = text->alignment;
      if (cmd.color.a > 0) list.commands.push_back(std::move(cmd));
    }
  });
  // Added last so that nothing covers it.
  if (auto ring = engine.focus.Ring(engine)) {
    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::Ring;
    // The margin applies to both sides: a control 100 wide at x 50 gets a ring 112 wide at x 44.
    cmd.dest = {ring->area.x - kRingMargin, ring->area.y - kRingMargin, ring->area.w + 2 * kRingMargin,
                ring->area.h + 2 * kRingMargin};
    cmd.color = ring->held ? kHeldColour : kFocusColour;
    list.commands.push_back(std::move(cmd));
  }
  return list;
}

}  // namespace engine

#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/Graphics.h"

namespace engine {

namespace detail {
template <class Fn>
void VisitShownTree(GameObject& o, Fn& fn) {
  if (o.removed() || !o.activeSelf()) return;
  fn(o);
  const auto& children = o.transform.children();
  for (size_t i = 0; i < children.size(); ++i) VisitShownTree(*children[i], fn);
}
}  // namespace detail

// Visits every shown object on a canvas in drawing order: canvases by sorting order, each tree
// depth first, parents before children, earlier siblings first. The last one visited is on top.
// Walked for the pointer every frame, so a template rather than a std::function.
template <class Fn>
void ForEachCanvasObject(const Engine& engine, Fn&& fn) {
  std::vector<std::pair<int, GameObject*>> roots;
  engine.ForEachObject([&](GameObject& o) {
    if (o.transform.parent() == nullptr && o.activeSelf())
      if (auto* canvas = o.GetComponent<Canvas>()) roots.emplace_back(canvas->sortingOrder, &o);
  });
  std::stable_sort(roots.begin(), roots.end(), [](auto& a, auto& b) { return a.first < b.first; });
  for (auto& [order, root] : roots) detail::VisitShownTree(*root, fn);
}

// A UI element's rect on the screen, or none for one shrunk to nothing.
inline std::optional<Rect> ScreenRectOf(const GameObject& o) {
  const auto* rect = o.GetComponent<RectTransform>();
  if (!rect) return std::nullopt;
  Vector3 scale = o.transform.lossyScale();
  float w = rect->size.x * std::abs(scale.x), h = rect->size.y * std::abs(scale.y);
  if (w <= 0 || h <= 0) return std::nullopt;
  Vector2 centre = Engine::CanvasToScreen(o.transform.position());
  return Rect{centre.x - w / 2, centre.y - h / 2, w, h};
}

}  // namespace engine

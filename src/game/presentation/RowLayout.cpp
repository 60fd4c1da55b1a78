/*
 * Recentres the children on every frame: three children with spacing 2 land at x = -2, 0 and 2.
 */
#include "game/presentation/RowLayout.h"

namespace game {

void RowLayout::Update() {
  auto children = transform().children();
  if (children.empty()) return;
  float x = -spacing * static_cast<float>(children.size() - 1) / 2;
  for (engine::GameObject* child : children) {
    child->transform.localPosition = {x, 0, 0};
    x += spacing;
  }
}

}  // namespace game

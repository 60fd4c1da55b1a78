#pragma once

#include <vector>

#include "engine/Graphics.h"

namespace game {

// Switches on the first `count` star images; the others keep their look, since stars are only
// ever switched on.
inline void ShowStars(const std::vector<engine::Ref<engine::Image>>& stars, int count) {
  for (size_t i = 0; i < stars.size() && static_cast<int>(i) < count; ++i)
    if (stars[i]) stars[i]->enabled = true;
}

}  // namespace game

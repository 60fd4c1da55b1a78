#include "game/rules/Stars.h"

#include <algorithm>

namespace game {

int StarsForHitPoints(float kept, float maximum) {
  if (!(maximum > 0)) return 1;
  // Compared as kept × 100 against the thresholds' percentages, so that 75 of 100 is exactly 3.
  const float share = std::max(kept, 0.f) * 100;
  if (share >= 75 * maximum) return 3;
  if (share >= 40 * maximum) return 2;
  return 1;
}

bool KeepBetterStars(std::vector<int>& stars, int level, int earned) {
  if (level < 0 || level >= static_cast<int>(stars.size())) return false;
  stars[static_cast<size_t>(level)] = std::max(stars[static_cast<size_t>(level)], std::clamp(earned, 0, 3));
  return true;
}

}  // namespace game

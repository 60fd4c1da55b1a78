#pragma once

#include <vector>

namespace game {

// A god battle's stars, 1 to 3, by the share of his hit points that Hephaistos kept: 3 from
// three quarters up, 2 from 40 % up, else 1. A hero without hit points to keep earns 1.
int StarsForHitPoints(float kept, float maximum);

// Keeps the better of the stored count and `earned` for the level index `level`; false when the
// record has no entry there.
bool KeepBetterStars(std::vector<int>& stars, int level, int earned);

}  // namespace game

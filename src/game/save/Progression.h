#pragma once

#include <climits>

// The player level's climb (the level-up of the battle's counters), and so the range of the saved
// values that follow it.
namespace game::progression {

inline constexpr int kFirstLevel = 1;
inline constexpr float kFirstThreshold = 1000;  // points from level 1 to 2
inline constexpr float kThresholdStep = 2000;   // more points for each later level
inline constexpr float kFirstHitPoints = 100;
inline constexpr float kHitPointRaise = 25;  // for each level

// The points gathered towards a level are an int, so the climb ends at the first level whose
// threshold an int cannot reach.
inline constexpr int kMaxLevel = 2 + (INT_MAX - 1000) / 2000;
inline constexpr float kMaxThreshold = kFirstThreshold + kThresholdStep * static_cast<float>(kMaxLevel - 1);
inline constexpr float kMaxHitPoints = kFirstHitPoints + kHitPointRaise * static_cast<float>(kMaxLevel - 1);

}  // namespace game::progression

#pragma once

#include <climits>
#include <cmath>

namespace game {

// Sums on saved values, which a hand-made file may hold at the ends of int's range: they stop at
// the ends instead of wrapping around.
inline int SaturatingAdd(int a, int b) {
  int sum;
  if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? INT_MAX : INT_MIN;
  return sum;
}

inline int SaturatingSub(int a, int b) {
  int difference;
  if (__builtin_sub_overflow(a, b, &difference)) return b < 0 ? INT_MAX : INT_MIN;
  return difference;
}

// A float truncated to a whole number, stopping at the ends of int's range; NaN counts as 0.
inline int SaturatingInt(float value) {
  if (std::isnan(value)) return 0;
  if (value >= 2147483648.0f) return INT_MAX;
  if (value < -2147483648.0f) return INT_MIN;
  return static_cast<int>(value);
}

}  // namespace game

#include "platform/sdl/Fill.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sdl {

namespace {
// Where a ray from the centre, `degrees` clockwise from straight down, leaves the unit square.
engine::Vector2 RimPoint(float degrees) {
  float a = degrees * std::numbers::pi_v<float> / 180.f;
  float dx = -std::sin(a), dy = std::cos(a);
  float reach = 0.5f / std::max(std::abs(dx), std::abs(dy));
  return {0.5f + dx * reach, 0.5f + dy * reach};
}

// The columns of [0, width) where `holds` is true, for a condition that changes at most once
// along the row.
template <class Holds>
Columns Where(int width, Holds holds) {
  if (width <= 0) return {};
  const bool left = holds(0), right = holds(width - 1);
  auto first = [&](bool value) {
    int lo = 0, hi = width - 1;  // holds(lo) != value, holds(hi) == value
    while (hi - lo > 1) {
      int mid = lo + (hi - lo) / 2;
      (holds(mid) == value ? hi : lo) = mid;
    }
    return hi;
  };
  if (left && right) return {0, width};
  if (left) return {0, first(false)};
  if (right) return {first(true), width};
  return {};
}
}  // namespace

std::vector<engine::Vector2> RadialFillFan(float amount) {
  amount = std::min(amount, 1.f);
  if (!(amount > 0)) return {};
  float end = amount * 360.f;
  std::vector<engine::Vector2> fan{{0.5f, 0.5f}, {0.5f, 1}};
  // The corners the sweep has passed: bottom-left, top-left, top-right, bottom-right.
  constexpr engine::Vector2 corners[] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
  for (int i = 0; i < 4; ++i)
    if (45.f + 90.f * static_cast<float>(i) < end) fan.push_back(corners[i]);
  fan.push_back(RimPoint(end));
  return fan;
}

std::array<Columns, 2> RadialFillRow(float amount, int width, int height, int row) {
  amount = std::min(amount, 1.f);
  if (!(amount > 0) || width <= 0 || height <= 0 || row < 0 || row >= height) return {};
  if (amount >= 1) return {Columns{0, width}, Columns{}};
  // In the unit square, from its centre: du to the right and dv down; the sweep ends on the ray
  // (ex, ey).
  const float dv = (static_cast<float>(row) + 0.5f) / static_cast<float>(height) - 0.5f;
  const float a = amount * 2 * std::numbers::pi_v<float>;
  const float ex = -std::sin(a), ey = std::cos(a);
  auto du = [&](int x) { return (static_cast<float>(x) + 0.5f) / static_cast<float>(width) - 0.5f; };
  // Left of the centre line the sweep has passed first; each side of a ray through the centre is
  // a half-plane, so each condition changes once along the row.
  const Columns left = Where(width, [&](int x) { return du(x) <= 0; });
  if (amount <= 0.5f) {
    // Up to half a turn the fan is the wedge left of the down ray and before the end ray.
    const Columns before = Where(width, [&](int x) { return du(x) * ey - dv * ex > 0; });
    const Columns both{std::max(left.first, before.first), std::min(left.end, before.end)};
    return {both.first < both.end ? both : Columns{}, Columns{}};
  }
  // Past half a turn it is all but the wedge right of the down ray and past the end ray.
  const Columns beyond = Where(width, [&](int x) { return ex * dv - ey * du(x) < 0; });
  if (beyond.first >= beyond.end) return {left, Columns{}};
  if (left.first >= left.end) return {beyond, Columns{}};
  if (beyond.first <= left.end && left.first <= beyond.end)
    return {Columns{std::min(left.first, beyond.first), std::max(left.end, beyond.end)}, Columns{}};
  return left.first < beyond.first ? std::array{left, beyond} : std::array{beyond, left};
}

}  // namespace sdl

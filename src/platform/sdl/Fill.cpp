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

}  // namespace sdl

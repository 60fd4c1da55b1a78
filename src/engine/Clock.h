#pragma once

#include <cstdint>

namespace engine {

// Game time. `time` advances by the frame time scaled by `timeScale`; a speed of 0 holds every
// wait and every physics step.
struct GameClock {
  static constexpr float fixedDeltaTime = 0.02f;  // seconds of game time per physics step
  static constexpr int maxFixedSteps = 8;         // catch-up cap after a stall

  float deltaTime = 0;          // scaled seconds of the current frame
  float unscaledDeltaTime = 0;  // real seconds of the current frame
  float timeScale = 1;
  double time = 0;  // scaled seconds since start
  double unscaledTime = 0;
  double fixedTime = 0;  // game time up to which physics has stepped
  uint64_t frameCount = 0;
};

}  // namespace engine

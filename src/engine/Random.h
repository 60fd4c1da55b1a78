#pragma once

#include <cstdint>

namespace engine {

// The game's one seeded generator (xoshiro128**), the same on every platform for a given seed.
class Random {
 public:
  explicit Random(uint64_t seed = 1) { Seed(seed); }
  void Seed(uint64_t seed);
  uint32_t NextU32();
  // Uniform integer in [lo, hi); lo when the range is empty.
  int Range(int lo, int hi);
  // Uniform real in [lo, hi].
  float Range(float lo, float hi);

 private:
  uint32_t s_[4]{};
};

}  // namespace engine

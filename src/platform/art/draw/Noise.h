// Deterministic randomness for textures and scattered details: every picture comes out the same
// on every run.
#pragma once

#include <cstdint>

#include "platform/art/draw/Geometry.h"

namespace art {

// Smooth value noise in 0..1 with features about one unit apart.
float Noise(Vec2 p, uint32_t seed);
// Noise summed over octaves (each twice as fine and half as strong), in 0..1.
float Fbm(Vec2 p, int octaves, uint32_t seed);

class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed) {}
  // Uniform in [0, 1).
  float Next();
  float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }

 private:
  uint64_t state_;
};

}  // namespace art

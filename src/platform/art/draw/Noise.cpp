/*
 * Hashes grid points with a seed and blends the four round a point into smooth noise, which Fbm
 * sums at finer scales. Rng is separate: its numbers depend on the order of calls.
 */
#include "platform/art/draw/Noise.h"

#include <cmath>

namespace art {

namespace {

float Lattice(int32_t x, int32_t y, uint32_t seed) {
  uint32_t h = uint32_t(x) * 0x8da6b343u ^ uint32_t(y) * 0xd8163841u ^ seed * 0xcb1ab31fu;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return float(h & 0xFFFFFF) / float(0xFFFFFF);
}

}  // namespace

float Noise(Vec2 p, uint32_t seed) {
  // floor, unlike a cast, keeps the fraction in 0 to 1 for negative points too.
  const float fx = std::floor(p.x), fy = std::floor(p.y);
  const int32_t ix = int32_t(fx), iy = int32_t(fy);
  float tx = p.x - fx, ty = p.y - fy;
  // Flattens the blend at grid lines, so cells meet without a crease.
  tx = tx * tx * (3 - 2 * tx);
  ty = ty * ty * (3 - 2 * ty);
  const float a = Lattice(ix, iy, seed), b = Lattice(ix + 1, iy, seed);
  const float c = Lattice(ix, iy + 1, seed), d = Lattice(ix + 1, iy + 1, seed);
  return Mix(Mix(a, b, tx), Mix(c, d, tx), ty);
}

float Fbm(Vec2 p, int octaves, uint32_t seed) {
  float sum = 0, weight = 0.5f, total = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += Noise(p, seed + uint32_t(i) * 101u) * weight;
    total += weight;
    weight *= 0.5f;
    p = p * 2.03f;
  }
  return sum / total;
}

float Rng::Next() {
  uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  z ^= z >> 31;
  // The top 24 bits fit a float exactly, so the result cannot round up to 1.
  return float(z >> 40) / float(1ull << 24);
}

}  // namespace art

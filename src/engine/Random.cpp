/*
 * Spreads a 64-bit seed over four state words that each draw then advances, so results depend on
 * the seed and the order of calls.
 */
#include "engine/Random.h"

namespace engine {

namespace {
uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}
uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
}  // namespace

void Random::Seed(uint64_t seed) {
  // The two outputs always differ, so the state cannot be all zero, which would make every draw
  // zero.
  uint64_t a = SplitMix(seed), b = SplitMix(seed);
  s_[0] = static_cast<uint32_t>(a);
  s_[1] = static_cast<uint32_t>(a >> 32);
  s_[2] = static_cast<uint32_t>(b);
  s_[3] = static_cast<uint32_t>(b >> 32);
}

uint32_t Random::NextU32() {
  uint32_t result = Rotl(s_[1] * 5, 7) * 9;
  uint32_t t = s_[1] << 9;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = Rotl(s_[3], 11);
  return result;
}

int Random::Range(int lo, int hi) {
  // An empty range consumes no draw.
  if (hi <= lo) return lo;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo);
  // Multiply-shift keeps the draw unbiased enough for a game and costs one call.
  uint64_t r = (static_cast<uint64_t>(NextU32()) * span) >> 32;
  // For Range(-2, 3), a draw of 0x80000000 gives r = 2 and returns 0.
  return static_cast<int>(lo + static_cast<int64_t>(r));
}

float Random::Range(float lo, float hi) {
  // A float holds 24 bits exactly, so unit stays below 1.
  float unit = static_cast<float>(NextU32() >> 8) / static_cast<float>(1u << 24);
  return lo + (hi - lo) * unit;
}

}  // namespace engine

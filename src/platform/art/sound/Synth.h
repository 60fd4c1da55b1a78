// Building blocks of the game's synthesized sounds: oscillators, noise, filters, envelopes, and
// a sound being mixed in floating point.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/art/Clip.h"

namespace art {

constexpr float kTau = 6.2831853f;

// Samples in -1..1 being mixed; a looping sound wraps what runs past its end to its start.
struct Sound {
  int rate;
  std::vector<float> s;
  bool loop = false;

  Sound(int rate, float seconds, bool loop = false) : rate(rate), s(size_t(seconds * rate)), loop(loop) {}
  float Seconds() const { return float(s.size()) / rate; }
  // Adds v at sample i: past the end it wraps for a loop and is dropped otherwise.
  void Add(size_t i, float v) {
    if (i < s.size()) {
      s[i] += v;
    } else if (loop) {
      s[i % s.size()] += v;
    }
  }
};

// Scales the sound to peak at `peak` (0.5 is −6 dBFS) and converts it to a clip; a one-shot gets
// short fades at both ends so it starts and stops without a click.
Clip Finish(Sound sound, float peak = 0.5f);

// A deterministic white noise source in -1..1.
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed * 2654435761u + 1) {}
  float Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return float(int32_t(state_)) / 2147483648.f;
  }

 private:
  uint32_t state_;
};

// A state-variable filter (topology-preserving form): stable while its cutoff sweeps.
class Filter {
 public:
  struct Out {
    float low, band, high;
  };
  Out Run(float x, float cutoff, float q, int rate) {
    const float g = std::tan(3.14159265f * std::min(cutoff, rate * 0.45f) / rate);
    const float k = 1 / q;
    const float a1 = 1 / (1 + g * (g + k)), a2 = g * a1, a3 = g * a2;
    const float v3 = x - ic2_;
    const float v1 = a1 * ic1_ + a2 * v3;
    const float v2 = ic2_ + a2 * ic1_ + a3 * v3;
    ic1_ = 2 * v1 - ic1_;
    ic2_ = 2 * v2 - ic2_;
    return {v2, v1, x - k * v1 - v2};
  }

 private:
  float ic1_ = 0, ic2_ = 0;
};

// A phase that turns once per cycle of a changing frequency.
class Phase {
 public:
  float Step(float hz, int rate) {
    const float p = p_;
    p_ += hz / rate;
    p_ -= std::floor(p_);
    return p;
  }

 private:
  float p_ = 0;
};

// Correction that takes the alias out of a jump in a waveform at phase 0 (PolyBLEP).
inline float Blep(float p, float dp) {
  if (p < dp) {
    p /= dp;
    return p + p - p * p - 1;
  }
  if (p > 1 - dp) {
    p = (p - 1) / dp;
    return p * p + p + p + 1;
  }
  return 0;
}
inline float Saw(float p, float dp) { return 2 * p - 1 - Blep(p, dp); }
inline float Pulse(float p, float dp, float width = 0.5f) {
  float q = p + (1 - width);
  q -= std::floor(q);
  return (p < width ? 1.f : -1.f) + Blep(p, dp) - Blep(q, dp);
}
inline float Sine(float p) { return std::sin(kTau * p); }
inline float Triangle(float p) { return 4 * std::abs(p - 0.5f) - 1; }

// A fast rise over `attack` seconds and an exponential fall with time constant `decay`.
inline float Strike(float t, float attack, float decay) {
  return t < attack ? t / attack : std::exp(-(t - attack) / decay);
}
// A smooth rise and fall over `length` seconds, loudest at `peakAt` (0..1 of the length).
inline float Swell(float t, float length, float peakAt) {
  const float x = t / length;
  if (x <= 0 || x >= 1) return 0;
  return x < peakAt ? std::sin(x / peakAt * 1.5707963f) : std::cos((x - peakAt) / (1 - peakAt) * 1.5707963f);
}

inline float NoteHz(int midi) { return 440.f * std::pow(2.f, (midi - 69) / 12.f); }

// A struck metal body: decaying partials at the given frequencies.
struct Partial {
  float hz, level, decay;
};
void AddBell(Sound& out, float at, const std::vector<Partial>& partials, float gain);

// A plucked string (Karplus-Strong) of `seconds` length starting at `at`.
void AddPluck(Sound& out, float at, float hz, float seconds, float gain, float brightness, uint32_t seed);

}  // namespace art

/*
 * Mixes bells and plucked strings into a floating-point sound, then turns the finished mix into
 * 16-bit samples. The Add functions sum onto what is already there, so they can be layered in any
 * order, but Finish comes last because it scales the whole mix by its peak.
 */
#include "platform/art/sound/Synth.h"

#include <algorithm>

namespace art {

Clip Finish(Sound sound, float peak) {
  // Loops skip the fades, which would leave a dip at the join. Fading comes before the peak is
  // measured, so the faded result still reaches `peak`.
  if (!sound.loop) {
    const size_t fadeIn = std::min(sound.s.size(), size_t(sound.rate * 0.002f));
    const size_t fadeOut = std::min(sound.s.size(), size_t(sound.rate * 0.012f));
    for (size_t i = 0; i < fadeIn; ++i) sound.s[i] *= float(i) / fadeIn;
    for (size_t i = 0; i < fadeOut; ++i) sound.s[sound.s.size() - 1 - i] *= float(i) / fadeOut;
  }
  float top = 0;
  for (float v : sound.s) top = std::max(top, std::abs(v));
  // Silence keeps a gain of 0 rather than dividing by zero.
  const float gain = top > 0 ? peak / top : 0;
  Clip clip{sound.rate, 1, std::vector<int16_t>(sound.s.size()), sound.loop};
  for (size_t i = 0; i < sound.s.size(); ++i) {
    clip.samples[i] = int16_t(std::lround(std::clamp(sound.s[i] * gain, -1.f, 1.f) * 32767));
  }
  return clip;
}

void AddBell(Sound& out, float at, const std::vector<Partial>& partials, float gain) {
  const size_t start = size_t(at * out.rate);
  for (const Partial& p : partials) {
    // After seven decay times a partial is down to about 0.1% of its level, so it can stop there.
    const size_t n = size_t(std::min(p.decay * 7, out.Seconds()) * out.rate);
    const float w = kTau * p.hz / out.rate;
    for (size_t i = 0; i < n; ++i) {
      const float t = float(i) / out.rate;
      out.Add(start + i, gain * p.level * std::sin(w * i) * Strike(t, 0.001f, p.decay));
    }
  }
}

void AddPluck(Sound& out, float at, float hz, float seconds, float gain, float brightness, uint32_t seed) {
  // The line's length sets the pitch: 220 Hz at 22050 samples a second gives 100 samples.
  const size_t period = std::max<size_t>(2, size_t(out.rate / hz));
  std::vector<float> line(period);
  Noise noise(seed);
  // The pluck: a burst of noise softened by a first filtering pass.
  float prev = 0;
  for (float& v : line) {
    prev = prev + brightness * (noise.Next() - prev);
    v = prev;
  }
  const size_t start = size_t(at * out.rate), n = size_t(seconds * out.rate);
  size_t k = 0;
  for (size_t i = 0; i < n; ++i) {
    const size_t next = (k + 1) % period;
    const float v = line[k];
    // Averaging neighbours dulls the high partials first; 0.498 instead of 0.5 makes the whole
    // string die away too.
    line[k] = 0.498f * (v + line[next]);
    k = next;
    // Short fades at both ends so the string neither starts nor stops with a click.
    const float ends = std::min({1.f, float(i) / (out.rate * 0.001f), float(n - i) / (out.rate * 0.05f)});
    out.Add(start + i, v * gain * ends);
  }
}

}  // namespace art

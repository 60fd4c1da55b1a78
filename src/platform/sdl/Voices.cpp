/*
 * Mixes voices into a buffer of 16-bit samples, adding to what it already holds. MixVoices sends a
 * clip with the device's rate and channels through a direct sum, and other clips through
 * interpolation between frames. Both ways leave the position in the voice, where the next buffer
 * picks it up, and a voice left at or past its clip's end is then reset.
 */
#include "platform/sdl/Voices.h"

#include <algorithm>
#include <cmath>

namespace sdl {

namespace {
int16_t Added(int sample, int volume, int16_t to) {
  // Scaled towards zero and clipped after each voice, as SDL mixes a buffer.
  return static_cast<int16_t>(std::clamp(sample * volume / kFullVolume + to, INT16_MIN, INT16_MAX));
}

// A clip in the device's own format, sample for sample.
void MixSame(Voice& voice, std::span<int16_t> out, int channels) {
  const std::vector<int16_t>& clip = *voice.clip;
  const size_t width = static_cast<size_t>(channels), frames = clip.size() / width;
  size_t done = 0;
  while (done < out.size() && voice.position < frames) {
    // Counted in samples, while position counts frames: up to the end of the buffer or of the
    // clip, whichever is nearer.
    const size_t count = std::min(out.size() - done, (frames - voice.position) * width);
    if (voice.volume > 0)
      for (size_t i = 0; i < count; ++i)
        out[done + i] = Added(clip[voice.position * width + i], voice.volume, out[done + i]);
    voice.position += count / width;
    done += count;
    // Wrapping at once also keeps MixVoices from taking a looping voice for a finished one.
    if (voice.position == frames && voice.loop) voice.position = 0;
  }
}

// A clip at another rate or with other channels, frame by frame.
void MixResampled(Voice& voice, std::span<int16_t> out, int channels) {
  const std::vector<int16_t>& clip = *voice.clip;
  const size_t width = static_cast<size_t>(voice.channels), frames = clip.size() / width;
  for (size_t at = 0; at + static_cast<size_t>(channels) <= out.size(); at += static_cast<size_t>(channels)) {
    if (voice.position >= frames) {
      if (!voice.loop) return;
      // A step can land beyond the end, and the remainder keeps that overshoot: position 101 in a
      // clip of 100 frames goes on at 1.
      voice.position %= frames;
    }
    // The last frame blends into the first when looping, and into itself otherwise.
    const size_t next = voice.position + 1 < frames ? voice.position + 1 : voice.loop ? 0 : voice.position;
    if (voice.volume > 0)
      for (int c = 0; c < channels; ++c) {
        // Device channels beyond the clip's repeat its last one.
        const size_t from = static_cast<size_t>(std::min(c, voice.channels - 1));
        const int a = clip[voice.position * width + from], b = clip[next * width + from];
        // The difference of two samples times the fraction can exceed 32 bits.
        const int sample = a + static_cast<int>(static_cast<int64_t>(b - a) * voice.fraction / kSameRate);
        out[at + static_cast<size_t>(c)] = Added(sample, voice.volume, out[at + static_cast<size_t>(c)]);
      }
    // With a step of 98304 (1.5 frames) and a fraction of 32768, the sum is 131072: two frames on,
    // fraction 0.
    const uint32_t moved = voice.fraction + voice.step;
    voice.position += moved / kSameRate;
    voice.fraction = moved % kSameRate;
  }
  if (voice.position >= frames && voice.loop) voice.position %= frames;
}
}  // namespace

uint32_t StepFor(int clipRate, int deviceRate) {
  if (clipRate <= 0 || deviceRate <= 0) return kSameRate;
  // A 22050 Hz clip on a 44100 Hz device gives 32768, half a frame a frame.
  return static_cast<uint32_t>(std::lround(static_cast<double>(clipRate) * kSameRate / deviceRate));
}

void MixVoices(std::span<Voice> voices, std::span<int16_t> out, int channels) {
  for (Voice& voice : voices) {
    if (!voice.Playing() || voice.paused || voice.channels <= 0 || voice.clip->size() < size_t(voice.channels)) {
      // A clip without one whole frame is dropped here, as the mixers take remainders by its frame
      // count; a paused voice is kept.
      if (voice.Playing() && !voice.paused) voice = Voice{};
      continue;
    }
    if (voice.step == kSameRate && voice.fraction == 0 && voice.channels == channels)
      MixSame(voice, out, channels);
    else
      MixResampled(voice, out, channels);
    if (voice.position >= voice.clip->size() / static_cast<size_t>(voice.channels)) voice = Voice{};
  }
}

}  // namespace sdl

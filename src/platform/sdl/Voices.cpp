#include "platform/sdl/Voices.h"

#include <algorithm>

namespace sdl {

namespace {
void Add(const int16_t* from, int volume, std::span<int16_t> to) {
  for (size_t i = 0; i < to.size(); ++i) {
    // Scaled towards zero and clipped after each voice, as SDL mixes a buffer.
    const int sum = from[i] * volume / kFullVolume + to[i];
    to[i] = static_cast<int16_t>(std::clamp(sum, INT16_MIN, INT16_MAX));
  }
}
}  // namespace

void MixVoices(std::span<Voice> voices, std::span<int16_t> out) {
  for (Voice& voice : voices) {
    if (!voice.Playing() || voice.paused) continue;
    const std::vector<int16_t>& clip = *voice.clip;
    size_t done = 0;
    while (done < out.size() && voice.position < clip.size()) {
      const size_t count = std::min(out.size() - done, clip.size() - voice.position);
      if (voice.volume > 0) Add(clip.data() + voice.position, voice.volume, out.subspan(done, count));
      voice.position += count;
      done += count;
      if (voice.position == clip.size() && voice.loop) voice.position = 0;
    }
    if (voice.position >= clip.size()) voice = Voice{};
  }
}

}  // namespace sdl

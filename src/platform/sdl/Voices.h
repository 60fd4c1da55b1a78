#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace sdl {

// The loudest a voice plays, on the scale SDL's own mixing uses, so volumes round as they always have.
constexpr int kFullVolume = 128;

// One channel of the game's mixer: a clip in the device's format (interleaved signed 16-bit
// samples) and how far it has got.
struct Voice {
  const std::vector<int16_t>* clip = nullptr;  // null while the channel is free
  size_t position = 0;                         // the clip's next sample
  bool loop = false;
  bool paused = false;
  int volume = kFullVolume;  // 0 to kFullVolume; a silent voice still moves on

  bool Playing() const { return clip != nullptr; }
};

// Adds every playing voice that is not paused into `out`, one channel after the other, each
// sample scaled by the voice's volume and each sum held to 16 bits, and moves the voices on: a
// looping clip starts again within the same buffer, a finished one frees its channel.
void MixVoices(std::span<Voice> voices, std::span<int16_t> out);

}  // namespace sdl

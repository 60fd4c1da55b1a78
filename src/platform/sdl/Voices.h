#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace sdl {

// The loudest a voice plays, on the scale SDL's own mixing uses, so volumes round as they always have.
constexpr int kFullVolume = 128;
// A voice's step through its clip when the clip has the device's rate: one frame a frame.
constexpr uint32_t kSameRate = 1u << 16;

// One channel of the game's mixer: a clip of interleaved signed 16-bit samples at its own rate
// and how far it has got. A clip of one channel is heard on every speaker.
struct Voice {
  const std::vector<int16_t>* clip = nullptr;  // null while the channel is free
  size_t position = 0;                         // the clip's next frame
  bool loop = false;
  bool paused = false;
  int volume = kFullVolume;   // 0 to kFullVolume; a silent voice still moves on
  int channels = 1;           // the clip's
  uint32_t step = kSameRate;  // clip frames a device frame, in 65536ths
  uint32_t fraction = 0;      // of a frame past `position`, in 65536ths

  bool Playing() const { return clip != nullptr; }
};

// The step through a clip made at `clipRate` for a device playing at `deviceRate`.
uint32_t StepFor(int clipRate, int deviceRate);

// Adds every playing voice that is not paused into `out` (frames of `channels` samples), one
// voice after the other, each sample scaled by the voice's volume and each sum held to 16 bits,
// and moves the voices on: a looping clip starts again within the same buffer, a finished one
// frees its channel. A clip at another rate is read between its frames, linearly.
void MixVoices(std::span<Voice> voices, std::span<int16_t> out, int channels = 1);

}  // namespace sdl

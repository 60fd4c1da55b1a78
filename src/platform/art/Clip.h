#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Signed 16-bit samples, interleaved when there is more than one channel.
struct Clip {
  int sampleRate = 44100;
  int channels = 1;
  std::vector<int16_t> samples;
  bool loop = false;
};

// Every sound the game plays, named after the sound board's sources.
const std::vector<std::string>& ClipNames();

// An unknown name gives 0.1 s of silence.
Clip MakeClip(std::string_view name);

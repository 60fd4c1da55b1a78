#include "platform/art/Clip.h"

const std::vector<std::string>& ClipNames() {
  static const std::vector<std::string> names;
  return names;
}

Clip MakeClip(std::string_view) { return Clip{44100, 1, std::vector<int16_t>(4410), false}; }

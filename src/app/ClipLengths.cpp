#include "app/ClipLengths.h"

#include <algorithm>

#include "platform/art/Clip.h"

namespace app {

float ClipLengths::ClipLength(const std::string& clip) const {
  if (auto it = seconds_.find(clip); it != seconds_.end()) return it->second;
  const auto& names = ClipNames();
  float seconds = 0;
  if (std::find(names.begin(), names.end(), clip) != names.end()) {
    Clip made = MakeClip(clip);
    // Worked out as the window's mixer does, so that both give the very same float.
    if (!made.samples.empty() && made.channels > 0 && made.sampleRate > 0)
      seconds = static_cast<float>(made.samples.size() / static_cast<size_t>(made.channels)) /
                static_cast<float>(made.sampleRate);
  }
  seconds_.emplace(clip, seconds);
  return seconds;
}

}  // namespace app

#pragma once

#include <string>
#include <unordered_map>

#include "engine/Audio.h"

namespace app {

// A silent sound back end that knows how long the art's clips are, as the window's mixer does, so
// that a run without a sound device (headless, or a machine without one) ends and loops its
// sounds at the same frames as one with a device. A clip is made once, when first asked about.
class ClipLengths : public engine::AudioMixer {
 public:
  void Play(const void*, const std::string&, bool, float) override {}
  void Stop(const void*) override {}
  void SetMute(const void*, bool, float) override {}
  float ClipLength(const std::string& clip) const override;

 private:
  mutable std::unordered_map<std::string, float> seconds_;
};

}  // namespace app

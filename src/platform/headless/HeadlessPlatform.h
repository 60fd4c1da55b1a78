#pragma once

#include <functional>
#include <string>

#include "engine/Platform.h"

namespace headless {

// No window and no sound device: frames of exactly 1/60 s, input set by the script runner.
// Screenshots are drawn by a software painter when the app hands one in.
class HeadlessPlatform : public engine::Platform {
 public:
  using Painter = std::function<bool(const engine::DrawList&, const std::string&, std::string&)>;
  static constexpr float frameSeconds = 1.f / 60.f;

  explicit HeadlessPlatform(Painter painter = {}) : painter_(std::move(painter)) {}
  Events Poll(engine::InputState&) override { return {}; }
  float FrameSeconds() override { return frameSeconds; }
  void Present(const engine::DrawList&) override {}
  bool Screenshot(const engine::DrawList& frame, const std::string& path, std::string& error) override;
  engine::AudioMixer* Audio() override { return nullptr; }

 private:
  Painter painter_;
};

}  // namespace headless

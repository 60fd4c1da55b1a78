#include "app/RecordWindow.h"

#include "platform/headless/HeadlessPlatform.h"

namespace app {

void RecordWindowedSession(Recorder& recorder, engine::Engine& engine, sdl::SdlPlatform& platform,
                           sdl::WindowedHooks& hooks) {
  hooks.fixedFrameSeconds = headless::HeadlessPlatform::frameSeconds;
  platform.GateInput([&recorder](const engine::InputState& input) { return recorder.IsOneStep(input); });
  hooks.onPause = [&recorder](bool paused) { recorder.Paused(paused); };
  hooks.beforeFrame = [&recorder, &engine] {
    Recorder::Strip(engine.input);
    recorder.Frame(engine.input);
  };
}

}  // namespace app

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
  // The settings are noted before anything else that runs after the frame may change them.
  recorder.WatchSettings(engine.settings);
  recorder.FrameEnded();
  hooks.afterFrame = [&recorder, then = std::move(hooks.afterFrame)] {
    recorder.FrameEnded();
    if (then) then();
  };
}

}  // namespace app

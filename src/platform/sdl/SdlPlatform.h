#pragma once

#include <SDL.h>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/Display.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/InputMapper.h"
#include "platform/sdl/Painter.h"
#include "platform/sdl/SdlAudio.h"

namespace sdl {

// The desktop (and phone) back end: a resizable portrait window that letterboxes the logical
// screen, mouse, touch, keys and game controllers (hot-plugged, any number), sound mixed on an SDL audio device, and
// the app's trips to the background.
class SdlPlatform : public engine::Platform, public engine::Display {
 public:
  // Null, with the reason in `error`, when no window can be opened. The window opens at `wanted`,
  // kept on the screen it falls on, or else centred at a size that suits the screen.
  static std::unique_ptr<SdlPlatform> Open(engine::Log& log, std::string& error,
                                           std::optional<engine::WindowBox> wanted = {});
  ~SdlPlatform() override;
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  Events Poll(engine::InputState& input) override;
  float FrameSeconds() override;
  // Paints the frame unless the screen already shows it.
  void Present(const engine::DrawList& frame) override;
  bool Screenshot(const engine::DrawList& frame, const std::string& path, std::string& error) override;
  engine::AudioMixer* Audio() override { return audio_.get(); }
  // Fullscreen is the desktop's own mode, so the portrait screen keeps its bars.
  bool fullscreen() const override;
  void SetFullscreen(bool on) override;
  engine::WindowBox windowedBox() const override { return windowed_; }

  // The next Present paints even an unchanged frame.
  void Redraw() { dirty_ = true; }
  bool inBackground() const { return background_; }
  // Behind another window, after the frame that took the loss of focus: game time holds, with no
  // trip to the background, until the window has the focus again.
  bool holdsTime() const { return holdsTime_; }
  // Paints the frame as Present does, but keeps it off the screen until ShowPainted: the loop
  // shows each frame at its deadline, so that a frame of more work than the last is not shown
  // late.
  void PaintForNextFrame(const engine::DrawList& frame);
  // Puts a frame painted by PaintForNextFrame on the screen.
  void ShowPainted();
  // Sleeps out the rest of the frame, so that an idle game does not spin a core, and shows the
  // frame painted in it.
  void WaitForNextFrame();
  // Sleeps until something happens (a quarter of a second at most), while the app is in the
  // background or behind another window.
  void WaitForEvents();
  // While set, Poll lets an input event through only when `admits` accepts the input it would
  // leave; that event and every input event after it wait, in order, for the next polls.
  using InputGate = std::function<bool(const engine::InputState&)>;
  void GateInput(InputGate admits) { gate_ = std::move(admits); }

  static constexpr float maxFrameSeconds = 0.1f;  // a longer stall counts as this much game time

 private:
  SdlPlatform(SDL_Window* window, SDL_Renderer* renderer, engine::Log& log);
  void UpdateGeometry();
  void NoteWindowedBox();
  bool NextEvent(SDL_Event& event, const engine::InputState& input, std::deque<SDL_Event>& earlier);
  // A controller plugged in (SDL's device index), or gone (its instance id).
  void OpenController(int deviceIndex);
  void CloseController(SDL_JoystickID id);

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  std::unique_ptr<Painter> painter_;
  std::unique_ptr<SdlAudio> audio_;
  SDL_Texture* shot_ = nullptr;  // the logical screen at its own size, for screenshots
  InputMapper mapper_;
  WindowGeometry geometry_;
  engine::DrawList shown_;
  bool dirty_ = true;
  bool painted_ = false;  // a frame painted and not yet on the screen
  bool paced_ = false;    // the frames have begun to wait for their deadlines
  bool background_ = false;
  bool focused_ = true;  // a window that is never told otherwise has the focus
  bool holdsTime_ = false;
  engine::WindowBox windowed_;
  Uint64 frameStart_ = 0;
  FramePacer pacer_;
  InputGate gate_;
  std::deque<SDL_Event> waiting_;
  std::map<SDL_JoystickID, SDL_GameController*> controllers_;
  engine::Log& log_;
};

}  // namespace sdl

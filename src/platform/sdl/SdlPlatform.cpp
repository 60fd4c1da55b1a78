#include "platform/sdl/SdlPlatform.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "platform/sdl/EndSignals.h"
#include "platform/sdl/FrameCompare.h"
#include "platform/sdl/GameIcon.h"
#include "platform/sdl/SoftwareCanvas.h"
#include "platform/sdl/WindowPlacement.h"

namespace sdl {

namespace {
constexpr double kFrameSeconds = 1.0 / 60;  // the pace of a window without vsync
constexpr float kScreenShare = 0.92f;       // of the display that a new window may take
constexpr int kMinimumWidth = 180;
constexpr int kMinimumHeight = kMinimumWidth * 16 / 9;
constexpr Uint32 kNotWindowed =
    SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED;

double Seconds(Uint64 ticks) { return static_cast<double>(ticks) / static_cast<double>(SDL_GetPerformanceFrequency()); }

// The events that the input mapper turns into input.
bool ChangesInput(const SDL_Event& e) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
    case SDL_KEYUP:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
    case SDL_CONTROLLERAXISMOTION:
    case SDL_CONTROLLERDEVICEREMOVED: return true;
    case SDL_KEYDOWN: return e.key.keysym.sym != SDLK_F11;
    // The focus coming back keeps its place behind a loss that waits, as the hold between them.
    case SDL_WINDOWEVENT:
      return e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
    default: return false;
  }
}

std::vector<engine::WindowBox> UsableScreens() {
  std::vector<engine::WindowBox> screens;
  for (int i = 0, n = SDL_GetNumVideoDisplays(); i < n; ++i) {
    SDL_Rect r;
    if (SDL_GetDisplayUsableBounds(i, &r) == 0 && r.w > 0 && r.h > 0) screens.push_back({r.x, r.y, r.w, r.h});
  }
  return screens;
}

// A window manager puts its frame where the window was asked to be; once the frame's size is
// known, the window moves so that its inside is where it was left and the frame stays on screen.
void PlaceInsideFrame(SDL_Window* window, const engine::WindowBox& placed,
                      const std::vector<engine::WindowBox>& screens) {
  FrameInsets frame;
  if (SDL_GetWindowBordersSize(window, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0) return;
  if (frame.top == 0 && frame.left == 0 && frame.bottom == 0 && frame.right == 0) return;
  engine::WindowBox framed = PlaceWindow(placed, screens, kMinimumWidth, kMinimumHeight, frame);
  SDL_SetWindowSize(window, framed.width, framed.height);
  SDL_SetWindowPosition(window, framed.x, framed.y);
}
}  // namespace

std::unique_ptr<SdlPlatform> SdlPlatform::Open(engine::Log& log, std::string& error,
                                               std::optional<engine::WindowBox> wanted) {
  // Mouse and touch each report only themselves; the one pointer is made from both.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
  // The software renderer presents through X11's shared memory, without first opening an OpenGL
  // context to judge the driver (which costs a hundred megabytes and a tenth of a second).
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // The game takes no typed text, and X's compose table only ever joins keys into typed
  // characters; parsing the thousands of lines of the usual one took most of opening the
  // display. A table the player chose is kept.
  SDL_setenv("XCOMPOSEFILE", "/dev/null", 0);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("cannot start the display: ") + SDL_GetError();
    return nullptr;
  }
  ListenForHangUp();
  constexpr float w = engine::Engine::screenWidth, h = engine::Engine::screenHeight;
  float scale = 1;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0)
    scale = std::min(
        {1.f, kScreenShare * static_cast<float>(usable.h) / h, kScreenShare * static_cast<float>(usable.w) / w});
  engine::WindowBox box{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(w * scale),
                        static_cast<int>(h * scale)};
  std::vector<engine::WindowBox> screens;
  if (wanted) {
    screens = UsableScreens();
    box = PlaceWindow(*wanted, screens, kMinimumWidth, kMinimumHeight);
  }
  SDL_Window* window = SDL_CreateWindow("Olympus Forge", box.x, box.y, box.width, box.height,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
  }
  SDL_SetWindowMinimumSize(window, kMinimumWidth, kMinimumHeight);
  if (wanted) PlaceInsideFrame(window, box, screens);
  SetGameIcon(window);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, 0);
  SDL_RendererInfo info;
  // SDL fakes vsync for its software renderer by sleeping in every present; the frame pacing
  // does that job already, and a first frame should not wait for it.
  if (renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE))
    SDL_RenderSetVSync(renderer, 0);
  if (!renderer) {
    error = std::string("cannot draw in the window: ") + SDL_GetError();
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
  }
  return std::unique_ptr<SdlPlatform>(new SdlPlatform(window, renderer, log));
}

SdlPlatform::SdlPlatform(SDL_Window* window, SDL_Renderer* renderer, engine::Log& log)
    : window_(window),
      renderer_(renderer),
      audio_(SdlAudio::Open(log)),
      pacer_(std::chrono::duration_cast<FramePacer::Clock::duration>(std::chrono::duration<double>(kFrameSeconds))),
      log_(log) {
  // Game controllers, with the mapping database that SDL carries (and SDL_GAMECONTROLLERCONFIG);
  // the game plays without them when they cannot be read.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
    log_.Write(std::string("game controllers not read: ") + SDL_GetError());
  SDL_RendererInfo info;
  Painter::SurfaceSource target;
  if (SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE))
    target = [window] { return SDL_GetWindowSurface(window); };
  painter_ = std::make_unique<Painter>(renderer, &log, std::move(target));
  UpdateGeometry();
  NoteWindowedBox();
  frameStart_ = SDL_GetPerformanceCounter();
}

SdlPlatform::~SdlPlatform() {
  for (auto& [id, controller] : controllers_) SDL_GameControllerClose(controller);
  if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  audio_.reset();
  painter_.reset();
  if (shot_) SDL_DestroyTexture(shot_);
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlPlatform::UpdateGeometry() {
  int outW = 0, outH = 0, winW = 0, winH = 0;
  SDL_GetRendererOutputSize(renderer_, &outW, &outH);
  SDL_GetWindowSize(window_, &winW, &winH);
  geometry_.view = Viewport::Fit(outW, outH);
  geometry_.pixelsPerPoint = winW > 0 ? static_cast<float>(outW) / static_cast<float>(winW) : 1.f;
  geometry_.outputWidth = static_cast<float>(outW);
  geometry_.outputHeight = static_cast<float>(outH);
  dirty_ = true;
}

void SdlPlatform::NoteWindowedBox() {
  if (SDL_GetWindowFlags(window_) & kNotWindowed) return;
  SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
  SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
}

bool SdlPlatform::fullscreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

void SdlPlatform::SetFullscreen(bool on) {
  SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  UpdateGeometry();
}

engine::Platform::Events SdlPlatform::Poll(engine::InputState& input) {
  Events events;
  auto toBackground = [&](bool away) {
    if (away == background_) return;
    background_ = away;
    (away ? events.paused : events.resumed) = true;
    if (audio_) audio_->Pause(away);
    if (!away) frameStart_ = SDL_GetPerformanceCounter();  // time away is no game time
    dirty_ = true;
  };
  SDL_Event e;
  std::deque<SDL_Event> earlier;
  earlier.swap(waiting_);
  if (TakeHangUp()) events.quit = true;
  bool wasUnfocused = !focused_;
  while (NextEvent(e, input, earlier)) {
    switch (e.type) {
      case SDL_QUIT:
      case SDL_APP_TERMINATING: events.quit = true; break;
      case SDL_APP_WILLENTERBACKGROUND: toBackground(true); break;
      case SDL_APP_DIDENTERFOREGROUND: toBackground(false); break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_MINIMIZED: toBackground(true); break;
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_MAXIMIZED: toBackground(false); break;
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            UpdateGeometry();
            NoteWindowedBox();
            break;
          case SDL_WINDOWEVENT_MOVED: NoteWindowedBox(); break;
          case SDL_WINDOWEVENT_EXPOSED: dirty_ = true; break;
          case SDL_WINDOWEVENT_FOCUS_LOST:
            focused_ = false;
            mapper_.ReleaseAll(input);
            break;
          case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = true; break;
          default: break;
        }
        break;
      case SDL_KEYDOWN:
        if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat)
          SetFullscreen(!fullscreen());
        else
          mapper_.Apply(e, input, geometry_);
        break;
      case SDL_CONTROLLERDEVICEADDED: OpenController(e.cdevice.which); break;
      case SDL_CONTROLLERDEVICEREMOVED:
        mapper_.Apply(e, input, geometry_);
        CloseController(e.cdevice.which);
        break;
      default: mapper_.Apply(e, input, geometry_); break;
    }
  }
  // The frame that loses the focus still runs, so that what it let go of reaches the game.
  bool holds = wasUnfocused && !focused_;
  if (holdsTime_ && !holds) frameStart_ = SDL_GetPerformanceCounter();  // time held is no game time
  holdsTime_ = holds;
  return events;
}

void SdlPlatform::OpenController(int deviceIndex) {
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (!controller) {
    log_.Write(std::string("game controller not opened: ") + SDL_GetError());
    return;
  }
  SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  if (!controllers_.emplace(id, controller).second) {
    SDL_GameControllerClose(controller);  // already open: SDL tells of the ones present at start twice
    return;
  }
  const char* name = SDL_GameControllerName(controller);
  log_.Write(std::string("game controller: ") + (name ? name : "unnamed"));
}

void SdlPlatform::CloseController(SDL_JoystickID id) {
  auto it = controllers_.find(id);
  if (it == controllers_.end()) return;
  SDL_GameControllerClose(it->second);
  controllers_.erase(it);
}

bool SdlPlatform::NextEvent(SDL_Event& e, const engine::InputState& input, std::deque<SDL_Event>& earlier) {
  for (;;) {
    if (!earlier.empty()) {
      e = earlier.front();
      earlier.pop_front();
    } else if (!SDL_PollEvent(&e)) {
      return false;
    }
    if (!gate_ || !ChangesInput(e)) return true;
    if (waiting_.empty()) {
      engine::InputState tried = input;
      InputMapper mapper = mapper_;
      if (e.type == SDL_WINDOWEVENT) {
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) mapper.ReleaseAll(tried);
      } else
        mapper.Apply(e, tried, geometry_);
      if (gate_(tried)) return true;
    }
    waiting_.push_back(e);
  }
}

float SdlPlatform::FrameSeconds() {
  Uint64 now = SDL_GetPerformanceCounter();
  double elapsed = Seconds(now - frameStart_);
  frameStart_ = now;
  return static_cast<float>(std::clamp(elapsed, 0.0, static_cast<double>(maxFrameSeconds)));
}

void SdlPlatform::Present(const engine::DrawList& frame) {
  PaintForNextFrame(frame);
  ShowPainted();
}

void SdlPlatform::PaintForNextFrame(const engine::DrawList& frame) {
  if (!dirty_ && SameFrame(frame, shown_)) return;
  if (dirty_) painter_->RepaintWhole();
  painter_->Paint(frame, geometry_.view);
  painted_ = true;
  shown_ = frame;
  dirty_ = false;
}

void SdlPlatform::ShowPainted() {
  if (std::exchange(painted_, false)) SDL_RenderPresent(renderer_);
}

bool SdlPlatform::Screenshot(const engine::DrawList& frame, const std::string& path, std::string& error) {
  constexpr int w = engine::Engine::screenWidth, h = engine::Engine::screenHeight;
  if (!shot_ && SDL_RenderTargetSupported(renderer_))
    shot_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!shot_) {
    SoftwareCanvas canvas(nullptr);
    return canvas.Screenshot(frame, path, error);
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) {
    error = std::string("no memory for a screenshot: ") + SDL_GetError();
    return false;
  }
  SDL_SetRenderTarget(renderer_, shot_);
  painter_->Paint(frame, Viewport{});
  bool read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch) == 0;
  if (!read) error = std::string("cannot read the frame back: ") + SDL_GetError();
  SDL_SetRenderTarget(renderer_, nullptr);
  dirty_ = true;  // the window's own picture may be gone after drawing elsewhere
  bool saved = read && SavePng(surface, path, error);
  SDL_FreeSurface(surface);
  return saved;
}

void SdlPlatform::WaitForNextFrame() {
  // The first frame goes on the screen at once, the others at their deadlines.
  if (!paced_) ShowPainted();
  paced_ = true;
  pacer_.Wait();
  ShowPainted();
}

void SdlPlatform::WaitForEvents() { SDL_WaitEventTimeout(nullptr, 250); }

}  // namespace sdl

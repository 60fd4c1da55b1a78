#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>
#include <emscripten/stack.h>

#include <string>

#include "engine/Dump.h"
#include "engine/JsonText.h"
#include "platform/sdl/RunLoop.h"

namespace sdl {

namespace {

struct Loop {
  engine::Engine* engine = nullptr;
  SdlPlatform* platform = nullptr;
  WindowedHooks hooks;
};

Loop loop;

void Turn(void* arg) {
  auto& loop = *static_cast<Loop*>(arg);
  // The page's frame callback is the deadline: the frame goes on the screen at once.
  if (RunLoopTurn(*loop.engine, *loop.platform, loop.hooks) == LoopTurn::quit) emscripten_cancel_main_loop();
  loop.platform->ShowPainted();
}

// A hidden page gets no frame callback, so the pause, and the save it makes, runs in a turn of
// its own at once, as a phone's app going to the background does.
EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* arg) {
  SDL_Event e{};
  e.type = event->hidden ? SDL_APP_WILLENTERBACKGROUND : SDL_APP_DIDENTERFOREGROUND;
  SDL_PushEvent(&e);
  Turn(arg);
  return EM_FALSE;
}

}  // namespace

void RunWindowed(engine::Engine& engine, SdlPlatform& platform, const WindowedHooks& hooks) {
  loop = {&engine, &platform, hooks};
  emscripten_set_visibilitychange_callback(&loop, EM_FALSE, OnVisibility);
  // The engine and everything else the game's start made live on in the frames of this call's
  // callers: the main loop ends main by throwing past them, never returning. The runtime puts
  // the stack pointer back above them on the way out, where every later call from the page
  // would write over them; the page's start sets it here again, below them (page/pre.js).
  EM_ASM({ Module['stackFloor'] = $0; }, emscripten_stack_get_current());
  emscripten_set_main_loop_arg(Turn, &loop, 0, EM_TRUE);
}

}  // namespace sdl

// The page's state dump, as the desktop writes it on request, for the browser's own checks.
extern "C" EMSCRIPTEN_KEEPALIVE const char* of_state_dump() {
  static std::string text;
  text = sdl::loop.engine ? engine::JsonText(engine::StateDump(*sdl::loop.engine, false)) : "";
  return text.c_str();
}

#include "platform/sdl/EndSignals.h"

#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

namespace sdl {

namespace {

std::function<void()>& DisplayLostHook() {
  static std::function<void()> hook;
  return hook;
}

extern "C" int OnDisplayIoError(Display*) {
  static bool ending = false;
  // The end of the app may touch the display again; a second loss must not run it twice.
  if (!ending) {
    ending = true;
    std::fputs("the display was lost: the game ends\n", stderr);
    if (DisplayLostHook()) DisplayLostHook()();
  }
  // Not exit(): its handlers would talk to the lost display again.
  std::_Exit(1);
}

}  // namespace

void OnDisplayLost(std::function<void()> beforeExit) {
  DisplayLostHook() = std::move(beforeExit);
  XSetIOErrorHandler(DisplayLostHook() ? OnDisplayIoError : nullptr);
}

}  // namespace sdl

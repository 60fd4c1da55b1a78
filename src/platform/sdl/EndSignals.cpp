#include "platform/sdl/EndSignals.h"

#include <X11/Xlib.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace sdl {

namespace {

volatile std::sig_atomic_t hungUp = 0;

extern "C" void OnHangUp(int) { hungUp = 1; }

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

void ListenForHangUp() {
  struct sigaction action {};
  action.sa_handler = OnHangUp;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGHUP, &action, nullptr);
}

bool TakeHangUp() {
  if (!hungUp) return false;
  hungUp = 0;
  return true;
}

void OnDisplayLost(std::function<void()> beforeExit) {
  DisplayLostHook() = std::move(beforeExit);
  XSetIOErrorHandler(DisplayLostHook() ? OnDisplayIoError : nullptr);
}

}  // namespace sdl

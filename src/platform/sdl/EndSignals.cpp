/*
 * The SIGHUP handler only sets a flag, which TakeHangUp reads and clears, so several hang-ups
 * before one poll count as one.
 */
#include "platform/sdl/EndSignals.h"

#include <csignal>

namespace sdl {

namespace {

volatile std::sig_atomic_t hungUp = 0;

extern "C" void OnHangUp(int) { hungUp = 1; }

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

}  // namespace sdl

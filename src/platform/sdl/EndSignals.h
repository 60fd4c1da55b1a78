#pragma once

#include <functional>

namespace sdl {

// A hang-up (the terminal or the session went away) asks the game to quit as closing the window
// does, so the end-of-app save runs; SDL itself turns SIGINT and SIGTERM into the same request.
void ListenForHangUp();
bool TakeHangUp();

// A lost X display cannot be drawn to again, and Xlib ends the process once its handler
// returns: `beforeExit` runs the end of the app (the save) first, and the process then exits
// with status 1. An empty function forgets it.
void OnDisplayLost(std::function<void()> beforeExit);

}  // namespace sdl

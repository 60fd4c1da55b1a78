#include "platform/sdl/EndSignals.h"

namespace sdl {

// A page has no display to lose: its end comes as the page's hiding, which saves.
void OnDisplayLost(std::function<void()>) {}

}  // namespace sdl

#include "platform/sdl/FontFinder.h"

namespace sdl {

// The page carries the desktop's menu font among its data files, at the path a Debian machine
// keeps it, where the node build finds the machine's own copy.
std::string FindMenuFont() { return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"; }

}  // namespace sdl

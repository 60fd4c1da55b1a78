#pragma once

#include <string>

namespace sdl {

// The file of the menus' font (DejaVu Sans, which covers Latin, Cyrillic and Greek), found
// through fontconfig; empty when no font file is installed.
std::string FindMenuFont();

}  // namespace sdl

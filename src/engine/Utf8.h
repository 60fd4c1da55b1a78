#pragma once

#include <string>
#include <string_view>

namespace engine {

// Text from outside the game (files, scripts, the command line) is only trusted as UTF-8 once it
// has been checked: the JSON the game writes cannot hold anything else.

// Well-formed UTF-8: no stray continuation bytes, no overlong forms, no surrogates, nothing past
// U+10FFFF.
bool IsUtf8(std::string_view text);

// The text with each ill-formed sequence replaced by U+FFFD, the largest ill-formed part at a
// time as Unicode recommends; well-formed text comes back as it was.
std::string RepairedUtf8(std::string_view text);

}  // namespace engine

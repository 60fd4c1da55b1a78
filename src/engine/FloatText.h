#pragma once

#include <string>
#include <string_view>

namespace engine {

// The shortest text that reads back as the same float, as std::to_chars writes it: the
// correctly rounded digits, fixed or scientific notation whichever is shorter (fixed on a tie),
// "inf", "-inf", "nan" and "-nan" for the values without digits. The game writes its floats into
// saves, dumps and recordings with this one routine, so every build writes them alike.
std::string FloatText(float value);

// A whole text as a finite float, as std::from_chars reads one: no leading space or '+', no
// hexadecimal, nothing left over, and nothing that a float cannot hold.
bool ReadFloat(std::string_view text, float& value);

}  // namespace engine

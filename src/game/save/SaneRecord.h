#pragma once

#include <string>
#include <vector>

#include "game/save/SaveData.h"

namespace game {

// Brings every value of a loaded record that the game could never have written (a NaN or
// infinite float, a negative count, a player level or threshold outside the climb) to the
// nearest value it could have, and says so in one line for each field changed. A record the game
// wrote comes back untouched.
std::vector<std::string> MakeSane(SaveData& record);

}  // namespace game

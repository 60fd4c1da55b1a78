#pragma once

#include <string>

#include "game/save/SaveData.h"

namespace app {

// The scene a level index plays in (a god battle, a forge level, the arena), or empty for an
// index that no button of the game opens.
std::string SceneOfLevel(int level);

// A fresh record as a player would have it on reaching the level in the usual journey: the
// tutorial behind, five lives, every earlier god battle won once (so the points, player level
// and hit points they bring) and the forge's items bought along the way in the battle slots.
game::SaveData RecordSuitedTo(int level);

// The god battles won before a level is reached in that journey.
int BattlesWonBefore(int level);

}  // namespace app

#pragma once

#include "engine/Scene.h"

namespace scenes {

// The player's level in a level scene: the points of destroyed pieces fill the experience bar
// and level the player up during the battle.
void AddLevelManager(engine::Scene& scene);

}  // namespace scenes

#pragma once

#include "engine/Scene.h"
#include "game/GameConfig.h"
#include "scenes/arena/ArenaValues.h"

namespace scenes {

// The demon: walks along its right, attacks the hero it stands at, dies to his fireballs and
// super attack with an explosion and a coin. Its picture stays upright whatever way it walks.
engine::Template DemonTemplate(const ArenaValues& values, float walkRotation);

// The arena's waves: the spawner, its spawn point at the stage's right edge and the demon.
void AddArenaDemons(engine::Scene& scene, const GameConfig& config);

}  // namespace scenes

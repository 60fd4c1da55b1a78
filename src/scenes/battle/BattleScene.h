#pragma once

#include "engine/Scene.h"
#include "game/board/LevelKind.h"

namespace scenes {

// The battle of a level scene, by its kind: in a god battle the hero against the eleven gods
// (one brought in by the selector), in the arena the hero alone on his stage for the demons,
// in a forge level the forging hero; the header with portraits, names and bars, and the four
// item slots wherever the hero fights.
void AddBattle(engine::Scene& scene, game::LevelKind kind);

}  // namespace scenes

#pragma once

#include "engine/Scene.h"

namespace scenes {

// The battle of a level scene, by the scene's name: in "hello" the hero against the eleven
// gods (one brought in by the selector), in "arena" the hero alone on his stage for the
// demons, in "extraction" the forging hero; the header with portraits, names and bars, and
// the four item slots in "hello" and "arena".
void AddBattle(engine::Scene& scene);

}  // namespace scenes

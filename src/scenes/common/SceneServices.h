#pragma once

#include "engine/Scene.h"
#include "game/GameConfig.h"

namespace scenes {

// The objects every scene holds, so that any scene can be the first one: the save store and the
// menu texts, and the notice that tells the player when their progress is not being kept.
void AddSceneServices(engine::Scene& scene, const GameConfig& config);

}  // namespace scenes

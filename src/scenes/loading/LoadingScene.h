#pragma once

#include "engine/Scene.h"
#include "game/GameConfig.h"

namespace scenes {

// The loading screen between scenes: a bar and the percentage of the scene loading behind it.
void BuildLoadingScene(engine::Scene& scene, const GameConfig& config);

}  // namespace scenes

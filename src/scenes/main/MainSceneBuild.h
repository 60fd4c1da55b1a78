#pragma once

#include <vector>

#include "engine/Engine.h"
#include "game/GameConfig.h"

namespace scenes {

// The hub "Main": counters, the battle panel with the level map, the forge and the no-money
// panel, as build steps.
std::vector<engine::SceneBuilder> MainSceneSteps(const GameConfig& config);

}  // namespace scenes

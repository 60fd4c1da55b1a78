#pragma once

#include "engine/Scene.h"
#include "game/GameConfig.h"

namespace scenes {

// The title screen the game starts with; a tap goes on to the hub.
void BuildSplash(engine::Scene& scene, const GameConfig& config);

}  // namespace scenes

#pragma once

#include "engine/Scene.h"
#include "game/GameConfig.h"

namespace scenes {

// The arena: a board level played against endless waves of demons until its timer runs out.
void BuildArena(engine::Scene& scene, const GameConfig& config);

}  // namespace scenes

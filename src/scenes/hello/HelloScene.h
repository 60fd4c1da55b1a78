#pragma once

#include "engine/Scene.h"
#include "game/GameConfig.h"

namespace scenes {

// The god battle: a board level (indices 0 to 10) fought against one of the gods.
void BuildHello(engine::Scene& scene, const GameConfig& config);

}  // namespace scenes

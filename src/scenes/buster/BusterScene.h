#pragma once

#include "engine/Scene.h"
#include "game/GameConfig.h"

namespace scenes {

// "buster": a practice board with no goals or limits, and the menu and info panels, which pause it.
void BuildBuster(engine::Scene& scene, const GameConfig& config);

}  // namespace scenes

#pragma once

#include "engine/Scene.h"
#include "game/GameConfig.h"

namespace scenes {

// The forge: a board level (indices 11 to 20) in which the hero forges an item from one kind of
// piece.
void BuildExtraction(engine::Scene& scene, const GameConfig& config);

}  // namespace scenes

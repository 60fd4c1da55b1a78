#pragma once

#include "engine/Engine.h"
#include "game/GameConfig.h"

namespace scenes {

// Registers every scene builder of the game with the engine.
void RegisterScenes(engine::Engine& engine, const GameConfig& config);

}  // namespace scenes

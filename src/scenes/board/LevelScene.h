#pragma once

#include "engine/Scene.h"
#include "game/GameConfig.h"
#include "scenes/board/LevelBoard.h"

namespace scenes {

// What every level scene ("hello", "arena", "extraction") holds: the scene's services, the sound
// board, the board with the scene's own values, the level rules, the player's level, the battle
// and the tutorial's panels.
void AddLevelScene(engine::Scene& scene, const GameConfig& config, const BoardSceneValues& values);

}  // namespace scenes

#pragma once

#include <memory>

#include "game/GameConfig.h"
#include "game/board/WorldReader.h"

namespace scenes {

// The run's level data: the file given on the command line, or the shipped world.
std::shared_ptr<const game::WorldFile> LoadLevelData(const GameConfig& config);

// The level data RegisterScenes read for the run; read now for a scene built without it.
std::shared_ptr<const game::WorldFile> LevelDataOf(const GameConfig& config);

}  // namespace scenes

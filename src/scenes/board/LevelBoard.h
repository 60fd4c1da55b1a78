#pragma once

#include <string>
#include <vector>

#include "engine/Scene.h"
#include "game/GameConfig.h"
#include "game/board/LevelKind.h"
#include "game/board/TileType.h"

namespace scenes {

// A level scene's own board values, used when the level data has no entry for the level.
struct BoardSceneValues {
  game::LevelKind kind = game::LevelKind::practice;
  int level = 0;
  int width = 7;
  int heigth = 7;
  std::vector<std::string> dots;
  std::vector<game::TileType> boardLayout;
  std::vector<int> scoreGoals;
};

// The board of a level scene: camera, board, match finder, hints and their templates, built
// from the world file. Faulty level data builds no board; the scene shows why instead and the
// log holds every fault.
void AddLevelBoard(engine::Scene& scene, const GameConfig& config, const BoardSceneValues& values);

}  // namespace scenes

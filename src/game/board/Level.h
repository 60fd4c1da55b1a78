#pragma once

#include <string>
#include <vector>

#include "engine/Scene.h"
#include "game/board/BlancWin.h"
#include "game/board/BlankGoal.h"
#include "game/board/EndGameRequirements.h"
#include "game/board/Grid.h"
#include "game/board/Preset.h"
#include "game/board/TileType.h"

namespace game {

// The authored data of one level.
struct Level {
  int width = 0;
  int height = 0;
  std::vector<TileType> boardLayout;
  std::vector<engine::Template> dots;  // piece templates, named by their tag
  std::vector<int> scoreGoals;
  std::string scoreGoalsText;  // picture name
  EndGameRequirements endGameRequirements;
  std::vector<BlankGoal> levelGoals;
  std::vector<BlancWin> levelWin;
  Grid<PresetCell> preset;  // [colum, row]; empty when the level has no authored start position
};

}  // namespace game

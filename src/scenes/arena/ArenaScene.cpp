/*
 * Builds the arena as a board level with its own fixed size, pieces and score goal, then adds the
 * demons.
 */
#include "scenes/arena/ArenaScene.h"

#include "game/board/LevelKind.h"
#include "scenes/arena/ArenaDemons.h"
#include "scenes/board/LevelScene.h"

namespace scenes {

void BuildArena(engine::Scene& scene, const GameConfig& config) {
  BoardSceneValues values;
  values.kind = game::LevelKind::arena;
  values.level = game::kArenaLevel;
  values.width = 8;
  values.heigth = 8;
  values.dots = {"sword", "kick", "knuckle", "armor", "save"};
  values.scoreGoals = {1000};
  AddLevelScene(scene, config, values);
  // Must follow AddLevelScene, as it looks for an object named "Stage".
  AddArenaDemons(scene, config);
}

}  // namespace scenes

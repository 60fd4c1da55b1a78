/*
 * Describes level 0 as a god battle with five piece names and one score goal, and hands it to
 * AddLevelScene.
 */
#include "scenes/hello/HelloScene.h"

#include "scenes/board/LevelScene.h"

namespace scenes {

void BuildHello(engine::Scene& scene, const GameConfig& config) {
  BoardSceneValues values;
  values.kind = game::LevelKind::godBattle;
  values.level = 0;
  values.dots = {"sword", "kick", "armor", "shell", "fun"};
  values.scoreGoals = {1000};
  AddLevelScene(scene, config, values);
}

}  // namespace scenes

/*
 * Fills a BoardSceneValues with forge level 11, four piece names and one score goal, then leaves
 * the building to AddLevelScene.
 */
#include "scenes/extraction/ExtractionScene.h"

#include "scenes/board/LevelScene.h"

namespace scenes {

void BuildExtraction(engine::Scene& scene, const GameConfig& config) {
  BoardSceneValues values;
  values.kind = game::LevelKind::forge;
  values.level = 11;
  values.dots = {"armor", "sword", "kick", "shell"};
  values.scoreGoals = {1000};
  AddLevelScene(scene, config, values);
}

}  // namespace scenes

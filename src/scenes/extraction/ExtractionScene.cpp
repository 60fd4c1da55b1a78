#include "scenes/extraction/ExtractionScene.h"

#include "scenes/SoundBoard.h"
#include "scenes/battle/BattleScene.h"
#include "scenes/board/LevelBoard.h"
#include "scenes/board/LevelRules.h"
#include "scenes/common/PlayerLevel.h"
#include "scenes/common/SceneServices.h"
#include "scenes/common/TutorialObjects.h"

namespace scenes {

void BuildExtraction(engine::Scene& scene, const GameConfig& config) {
  AddSceneServices(scene, config);
  AddSoundManager(scene);
  BoardSceneValues values;
  values.level = 11;
  values.dots = {"armor", "sword", "kick", "shell"};
  values.scoreGoals = {1000};
  AddLevelBoard(scene, config, values);
  AddLevelRules(scene);
  AddLevelManager(scene);
  AddBattle(scene);
  AddTutorial(scene);
}

}  // namespace scenes

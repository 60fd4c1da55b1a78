#include "scenes/arena/ArenaScene.h"

#include "scenes/SoundBoard.h"
#include "scenes/battle/BattleScene.h"
#include "scenes/arena/ArenaDemons.h"
#include "scenes/board/LevelBoard.h"
#include "scenes/board/LevelRules.h"
#include "scenes/common/PlayerLevel.h"
#include "scenes/common/SceneServices.h"
#include "scenes/common/TutorialObjects.h"

namespace scenes {

void BuildArena(engine::Scene& scene, const GameConfig& config) {
  AddSceneServices(scene, config);
  AddSoundManager(scene);
  BoardSceneValues values;
  values.level = 23;
  values.width = 8;
  values.heigth = 8;
  values.dots = {"sword", "kick", "knuckle", "armor", "save"};
  values.scoreGoals = {1000};
  AddLevelBoard(scene, config, values);
  AddLevelRules(scene);
  AddLevelManager(scene);
  AddBattle(scene);
  AddTutorial(scene);
  AddArenaDemons(scene, config);
}

}  // namespace scenes

/*
 * Assembles a level scene by running its builders in a fixed order; the feedback step looks up an
 * object by name as it runs, so it has to follow the steps that create the scenery.
 */
#include "scenes/board/LevelScene.h"

#include "scenes/SoundBoard.h"
#include "scenes/battle/BattleScene.h"
#include "scenes/board/LevelFeedback.h"
#include "scenes/board/LevelRules.h"
#include "scenes/common/PlayerLevel.h"
#include "scenes/common/SceneServices.h"
#include "scenes/common/TutorialObjects.h"

namespace scenes {

void AddLevelScene(engine::Scene& scene, const GameConfig& config, const BoardSceneValues& values) {
  AddSceneServices(scene, config);
  AddSoundManager(scene);
  AddLevelBoard(scene, config, values);
  AddLevelRules(scene, values.kind);
  AddLevelManager(scene);
  AddBattle(scene, values.kind);
  AddLevelFeedback(scene);
  AddTutorial(scene);
}

}  // namespace scenes

#include "scenes/buster/BusterScene.h"

#include "scenes/SoundBoard.h"
#include "scenes/board/LevelBoard.h"
#include "scenes/common/SceneServices.h"
#include "scenes/common/TutorialObjects.h"

namespace scenes {

// Builds a practice board with five kinds of piece and one score goal of 1000, without level
// rules, battle or feedback. Level 0 and the 7 by 7 size are BoardSceneValues defaults.
void BuildBuster(engine::Scene& scene, const GameConfig& config) {
  AddSceneServices(scene, config);
  AddSoundManager(scene);
  BoardSceneValues values;
  values.kind = game::LevelKind::practice;
  values.dots = {"sword", "kick", "armor", "shell", "fun"};
  values.scoreGoals = {1000};
  AddLevelBoard(scene, config, values);
  AddTutorial(scene);
}

}  // namespace scenes

/*
 * Lists the hub's build steps in running order, with BuildNavigation after the map and the forge,
 * whose objects it looks up by name.
 */
#include "scenes/main/MainSceneBuild.h"

#include "scenes/common/SettingsObjects.h"
#include "scenes/common/TutorialObjects.h"
#include "scenes/main/MainParts.h"

namespace scenes {

std::vector<engine::SceneBuilder> MainSceneSteps(const GameConfig& config) {
  // Captures config by value, so the step stays valid after the caller's object is gone.
  return {[config](engine::Scene& s) { main::BuildHub(s, config); },
          main::BuildMap,
          main::BuildForge,
          main::BuildNoMoney,
          main::BuildNavigation,
          AddTutorial,
          AddSettingsPanel};
}

}  // namespace scenes

/*
 * Creates a parentless object with a MainScene and sets the scene name it will load.
 */
#include "scenes/common/Navigation.h"

namespace scenes {

game::MainScene& AddMainScene(engine::Scene& scene, const std::string& name, const std::string& levelTOLoad) {
  auto& mainScene = scene.CreateObject(name).AddComponent<game::MainScene>();
  mainScene.levelTOLoad = levelTOLoad;
  return mainScene;
}

}  // namespace scenes

#include "scenes/common/SceneServices.h"

#include "game/save/GameData.h"

namespace scenes {

void AddSceneServices(engine::Scene& scene) {
  scene.CreateObject("GameData").AddComponent<game::GameData>();
}

}  // namespace scenes

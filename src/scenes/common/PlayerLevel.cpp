/*
 * Gives a scene its LevelManager, on an object of its own.
 */
#include "scenes/common/PlayerLevel.h"

#include "game/meta/LevelManager.h"

namespace scenes {

void AddLevelManager(engine::Scene& scene) { scene.CreateObject("LevelManager").AddComponent<game::LevelManager>(); }

}  // namespace scenes

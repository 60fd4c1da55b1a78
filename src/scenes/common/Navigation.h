#pragma once

#include <string>

#include "engine/Scene.h"
#include "game/meta/MainScene.h"

namespace scenes {

// A `MainScene` copy whose buttons load `levelTOLoad`.
game::MainScene& AddMainScene(engine::Scene& scene, const std::string& name, const std::string& levelTOLoad);

}  // namespace scenes

#pragma once

#include "engine/Scene.h"
#include "game/GameConfig.h"

namespace scenes {

// A small scene for trying the engine and the script runner: a button that counts clicks, a
// world object that counts presses, a ticking timer and a falling trigger.
void BuildDemo(engine::Scene& scene, const GameConfig& config);

}  // namespace scenes

#pragma once

#include "engine/Scene.h"

namespace scenes {

// The scene's `Tutorial` and `save`, with what the scene's name calls for: the hub's tutorial
// panel and hints, the inventory's finger, and in the battle scenes the menu and info panels
// (with the battle tutorial in "hello").
void AddTutorial(engine::Scene& scene);

}  // namespace scenes

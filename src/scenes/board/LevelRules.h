#pragma once

#include "engine/Scene.h"

namespace scenes {

// The rules' objects of a level scene: the start panel with the goals, the move or time counter,
// the goal panels, the balance, the result panels and their fade; the reward panels in "arena"
// and "extraction", and the forge bar in "extraction". The scene's name says which kind it is.
void AddLevelRules(engine::Scene& scene);

}  // namespace scenes

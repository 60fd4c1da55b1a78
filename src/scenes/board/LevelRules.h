#pragma once

#include "engine/Scene.h"
#include "game/board/LevelKind.h"

namespace scenes {

// The rules' objects of a level scene: the start panel with the goals, the move or time counter,
// the goal panels, the balance, the result panels and their fade; the reward panels in the
// levels that pay one (the arena and the forge levels), and the forge bar in the forge levels.
void AddLevelRules(engine::Scene& scene, game::LevelKind kind);

}  // namespace scenes

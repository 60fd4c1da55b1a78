#pragma once

#include "engine/Scene.h"
#include "game/GameConfig.h"

namespace scenes::main {

// The hub is built in steps, so that the loading screen shows real progress; later steps find
// the objects of earlier ones by name.
void BuildHub(engine::Scene& scene, const GameConfig& config);
void BuildMap(engine::Scene& scene);
void BuildForge(engine::Scene& scene);
void BuildNoMoney(engine::Scene& scene);
void BuildNavigation(engine::Scene& scene);

}  // namespace scenes::main

#pragma once

#include "engine/Scene.h"
#include "game/meta/Tutorial.h"

namespace scenes::tutorial {

void AddHubTutorial(engine::Scene& scene, game::Tutorial& tutorial);
void AddBattlePanels(engine::Scene& scene, game::Tutorial& tutorial);
void AddBattleTutorial(engine::Scene& scene, game::Tutorial& tutorial);

// A pointing finger that does not take the pointer.
engine::GameObject& Finger(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                           engine::Vector2 at);

}  // namespace scenes::tutorial

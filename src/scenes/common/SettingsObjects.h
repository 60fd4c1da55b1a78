#pragma once

#include "engine/Scene.h"

namespace scenes {

// The settings corner: a button on the scene's "Canvas" that opens the settings panel over a
// veil, above every other panel of the scene.
void AddSettingsPanel(engine::Scene& scene);

}  // namespace scenes

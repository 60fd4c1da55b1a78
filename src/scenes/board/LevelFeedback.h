#pragma once

#include "engine/Scene.h"

namespace scenes {

// The popups of a level scene over the board and the stage: points, damage, the cascade's
// call-out and the flash of a new special piece, with the stage's backdrop to shake.
void AddLevelFeedback(engine::Scene& scene);

}  // namespace scenes

#pragma once

#include "engine/Scene.h"

namespace scenes {

// The objects every scene holds, so that any scene can be the first one: the save store.
void AddSceneServices(engine::Scene& scene);

}  // namespace scenes

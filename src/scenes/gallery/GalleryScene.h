#pragma once

#include "engine/Scene.h"

namespace scenes {

// Every picture of the art module on one screen, each with its name, for reviewing the art in
// one screenshot.
void BuildGallery(engine::Scene& scene);

}  // namespace scenes

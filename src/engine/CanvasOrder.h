#pragma once

#include <functional>

#include "engine/GameObject.h"

namespace engine {

class Engine;

// Visits every shown object on a canvas in drawing order: canvases by sorting order, each tree
// depth first, parents before children, earlier siblings first. The last one visited is on top.
void ForEachCanvasObject(const Engine& engine, const std::function<void(GameObject&)>& fn);

}  // namespace engine

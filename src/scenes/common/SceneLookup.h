#pragma once

#include <string_view>

#include "engine/Scene.h"

namespace scenes {

// An object made by an earlier build step of the same scene, which is not active yet.
inline engine::GameObject* FindInScene(const engine::Scene& scene, std::string_view name) {
  for (const auto& object : scene.objects())
    if (object->name == name) return object.get();
  return nullptr;
}

}  // namespace scenes

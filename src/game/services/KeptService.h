#pragma once

#include <string>

#include "engine/Engine.h"
#include "engine/Graphics.h"

namespace game {

// A local service lives on one object kept across scene changes, as a platform service outlives
// the game's scenes: the object is a canvas for the service's screens, made by the first scene
// that sets the service up and found by every later one.
template <class Service>
Service& KeptService(engine::Engine& engine, const std::string& name, int sortingOrder) {
  if (auto* found = engine.FindObjectOfType<Service>()) return *found;
  Service* made = nullptr;
  engine::Template build{name, [&](engine::Scene& scene) -> engine::GameObject& {
                           auto& root = scene.CreateObject(name);
                           root.AddComponent<engine::Canvas>().sortingOrder = sortingOrder;
                           made = &root.AddComponent<Service>();
                           made->BuildScreens(root);
                           return root;
                         }};
  engine.DontDestroyOnLoad(*engine.Instantiate(build, {}));
  return *made;
}

}  // namespace game

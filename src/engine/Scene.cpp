/*
 * Holds a scene's objects through owning pointers and passes that ownership between scenes:
 * Release gives an object up, or null when it is not here, and Adopt appends it and points it at
 * its new scene.
 */
#include "engine/Scene.h"

#include <algorithm>

#include "engine/Engine.h"

namespace engine {

Scene::~Scene() {
  // Children first is not needed: objects only point at each other, none owns another.
  for (auto& o : objects_) o->transform.children_.clear();
  objects_.clear();
}

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  GameObject& object = *objects_.back();
  // Parented before the engine hears of the object, with its local values left as they are.
  if (parent) object.transform.SetParent(parent, false);
  engine_.OnObjectCreated(object);
  return object;
}

std::unique_ptr<GameObject> Scene::Release(GameObject* object) {
  auto it = std::find_if(objects_.begin(), objects_.end(), [&](auto& o) { return o.get() == object; });
  if (it == objects_.end()) return nullptr;
  auto owned = std::move(*it);
  objects_.erase(it);
  return owned;
}

void Scene::Adopt(std::unique_ptr<GameObject> object) {
  object->scene_ = this;
  objects_.push_back(std::move(object));
}

void Scene::EraseFreed() {
  std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o == nullptr; });
}

}  // namespace engine

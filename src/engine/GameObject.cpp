/*
 * Enters objects in their engine's registry for as long as they live, and works out whether they
 * are active. That answer is cached against a version shared by all objects, so one change makes
 * every cached answer stale. Components are passed on to the engine as they are attached.
 */
#include "engine/GameObject.h"

#include "engine/Behaviour.h"
#include "engine/Engine.h"

namespace engine {

Engine& Component::engine() const { return owner_->engine(); }

GameObject::GameObject(Scene& scene, std::string name_) : name(std::move(name_)), scene_(&scene) {
  id_ = scene.engine().mutableRegistry().Add(this);
}

GameObject::~GameObject() {
  // Unregistering comes first, so handles to this object already read null while its components
  // are destroyed. The scene must still exist here.
  scene_->engine().mutableRegistry().Remove(id_);
  // Components may look at their object while they go; free them before the rest of it.
  components_.clear();
}

Engine& GameObject::engine() const { return scene_->engine(); }
const ObjectRegistry& GameObject::registry() const { return scene_->engine().registry(); }

bool GameObject::FindActiveInHierarchy() const {
  const GameObject* parent = transform.parent();
  // Asking the parent recurses to the root and refreshes stale ancestors on the way.
  activeInHierarchy_ = activeSelf_ && !removed_ && (!parent || parent->activeInHierarchy());
  activeKnownAt_ = hierarchyVersion_;
  return activeInHierarchy_;
}

void GameObject::SetActive(bool active) {
  if (active == activeSelf_ || removed_) return;
  // Read before the flag changes: under an inactive parent both answers are false, so the engine
  // is not told.
  bool before = activeInHierarchy();
  activeSelf_ = active;
  HierarchyChanged();
  if (before != activeInHierarchy()) engine().OnActiveChanged(*this, !before);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  // The owner is set before the engine hears of the component, since gameObject() dereferences it.
  component->owner_ = this;
  Component& added = *component;
  components_.push_back(std::move(component));
  engine().OnComponentAdded(*this, added);
}

void GameObject::SendMessage(std::string_view message) {
  // Handlers may add components; walk by index.
  for (size_t i = 0; i < components_.size() && !removed_; ++i)
    if (components_[i]->IsBehaviour()) static_cast<Behaviour*>(components_[i].get())->HandleMessage(message);
}

}  // namespace engine

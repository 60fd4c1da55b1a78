#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Handle.h"
#include "engine/Transform.h"

namespace engine {

class Engine;
class Scene;
class GameObject;

// The engine's own component types, so that looking one up needs no dynamic cast.
enum class BuiltinKind : uint8_t {
  None,
  SpriteRenderer,
  PointerArea,
  Camera,
  Canvas,
  RectTransform,
  Image,
  Text,
  Button,
  Rigidbody2D,
  Collider2D,
  Animator,
  AudioSource
};

// Anything attached to an object: the game's behaviours and the engine's built-ins.
class Component {
 public:
  virtual ~Component() = default;
  Component() = default;
  explicit Component(BuiltinKind kind) : builtin_(kind) {}
  BuiltinKind builtin() const { return builtin_; }
  bool IsBehaviour() const { return behaviour_; }
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  Engine& engine() const;
  // Built-ins that play over time (animators and audio sources, the only ones the engine ticks)
  // advance here once a frame.
  virtual void Tick(float /*scaledSeconds*/, float /*realSeconds*/) {}

 private:
  friend class GameObject;
  GameObject* owner_ = nullptr;
  BuiltinKind builtin_ = BuiltinKind::None;

 protected:
  // Asked of every component in every walk over the scene, so a flag rather than a virtual call.
  struct BehaviourKind {};
  explicit Component(BehaviourKind) : behaviour_(true) {}

 private:
  bool behaviour_ = false;
};

// A built-in declares its kind: `static constexpr BuiltinKind kind = ...;`.
template <class T>
concept Builtin = requires {
  T::kind;
};

class GameObject {
 public:
  GameObject(Scene& scene, std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  std::string name;
  std::string tag = "Untagged";
  Transform transform{*this};

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const {
    return activeKnownAt_ == hierarchyVersion_ ? activeInHierarchy_ : FindActiveInHierarchy();
  }
  void SetActive(bool active);
  bool CompareTag(std::string_view t) const { return tag == t; }

  template <class T, class... Args>
  T& AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Calls the operation of that name on every behaviour of the object that offers it, as
  // animation events and scene bindings do.
  void SendMessage(std::string_view message);

  Scene& scene() const { return *scene_; }
  Engine& engine() const;
  ObjectId id() const { return id_; }
  const ObjectRegistry& registry() const;
  bool removed() const { return removed_; }
  bool awoken() const { return awoken_; }

 private:
  friend class Engine;
  friend class Scene;
  void Attach(std::unique_ptr<Component> component);

  Scene* scene_;
  ObjectId id_;
  bool activeSelf_ = true;
  bool awoken_ = false;   // the creation step has run for the object's behaviours
  bool pending_ = false;  // made, and waiting until the tree being built is complete
  bool removed_ = false;
  std::vector<std::unique_ptr<Component>> components_;

  // Every walk over the scene asks each object whether it is active in the hierarchy; the answer
  // is kept until something anywhere changes an active flag, a parent or a removal.
  static void HierarchyChanged() { ++hierarchyVersion_; }
  bool FindActiveInHierarchy() const;
  inline static uint64_t hierarchyVersion_ = 1;
  mutable uint64_t activeKnownAt_ = 0;
  mutable bool activeInHierarchy_ = false;
  friend class Transform;
};

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>);
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  T& ref = *component;
  Attach(std::move(component));
  return ref;
}

template <class T>
T* GameObject::GetComponent() const {
  for (auto& c : components_) {
    if constexpr (Builtin<T>) {
      if (c->builtin() == T::kind) return static_cast<T*>(c.get());
    } else if (auto* t = dynamic_cast<T*>(c.get())) {
      return t;
    }
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (auto& c : components_) {
    if constexpr (Builtin<T>) {
      if (c->builtin() == T::kind) out.push_back(static_cast<T*>(c.get()));
    } else if (auto* t = dynamic_cast<T*>(c.get())) {
      out.push_back(t);
    }
  }
  return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return nullptr;
  if (auto* t = GetComponent<T>()) return t;
  for (GameObject* child : transform.children())
    if (!child->removed())
      if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

inline Transform& Component::transform() const { return owner_->transform; }

template <class T>
Ref<T>::Ref(T* component) : component_(component) {
  if (component) object_ = ObjectHandle(&component->gameObject());
}

}  // namespace engine

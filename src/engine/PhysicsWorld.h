#pragma once

#include <memory>

namespace engine {

class Engine;
class GameObject;

// The Box2D world behind the colliders of the active objects. Bodies follow their objects:
// made when a collider is first seen active, moved when code moves the object, removed when
// the object is deactivated or removed.
class PhysicsWorld {
 public:
  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld();
  void Step(float dt);
  void Forget(GameObject& object);
  size_t BodyCount() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine

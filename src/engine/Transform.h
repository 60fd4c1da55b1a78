#pragma once

#include <vector>

#include "engine/Math.h"

namespace engine {

class GameObject;

// Position, rotation about z (degrees) and scale, relative to the parent.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}

  Vector3 localPosition;
  float localRotation = 0;  // degrees about z
  Vector3 localScale{1, 1, 1};

  Vector3 position() const;
  void SetPosition(Vector3 world);
  float rotation() const;
  Vector3 lossyScale() const;
  // Maps a point given relative to this transform into the world.
  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;

  GameObject* parent() const { return parent_; }
  void SetParent(GameObject* parent, bool worldPositionStays = true);
  const std::vector<GameObject*>& children() const { return children_; }
  GameObject& gameObject() const { return owner_; }

 private:
  friend class Scene;
  friend class Engine;
  GameObject& owner_;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
};

}  // namespace engine

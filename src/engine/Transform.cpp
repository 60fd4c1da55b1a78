/*
 * Works out world values on demand by walking up the parents, so moving a parent needs no update
 * of its children. Points are scaled, rotated and then moved; the inverse undoes these steps in
 * the opposite order.
 */
#include "engine/Transform.h"

#include <algorithm>
#include <numbers>

#include "engine/GameObject.h"

namespace engine {

namespace {
Vector3 Rotate(Vector3 v, float degrees) {
  if (degrees == 0) return v;
  float r = degrees * std::numbers::pi_v<float> / 180.f;
  float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
}  // namespace

Vector3 Transform::TransformPoint(Vector3 local) const {
  Vector3 scaled{local.x * localScale.x, local.y * localScale.y, local.z * localScale.z};
  // The point (1, 0) with scale 2, rotation 90 and position (3, 0) becomes (2, 0), then (0, 2),
  // then (3, 2).
  Vector3 inParent = Rotate(scaled, localRotation) + localPosition;
  return parent_ ? parent_->transform.TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  Vector3 inParent = parent_ ? parent_->transform.InverseTransformPoint(world) : world;
  Vector3 v = Rotate(inParent - localPosition, -localRotation);
  // A flattened axis cannot be undone, so it is divided by 1 to avoid infinities.
  auto safe = [](float s) { return s == 0 ? 1.f : s; };
  return {v.x / safe(localScale.x), v.y / safe(localScale.y), v.z / safe(localScale.z)};
}

Vector3 Transform::position() const {
  // The local position is already in the parent's space, so this object's own scale and rotation
  // play no part.
  return parent_ ? parent_->transform.TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vector3 world) {
  localPosition = parent_ ? parent_->transform.InverseTransformPoint(world) : world;
}

float Transform::rotation() const { return localRotation + (parent_ ? parent_->transform.rotation() : 0.f); }

Vector3 Transform::lossyScale() const {
  Vector3 p = parent_ ? parent_->transform.lossyScale() : Vector3{1, 1, 1};
  return {p.x * localScale.x, p.y * localScale.y, p.z * localScale.z};
}

void Transform::SetParent(GameObject* parent, bool worldPositionStays) {
  if (parent == parent_ || parent == &owner_) return;
  // Taken before the link changes, as both depend on the old parent.
  Vector3 world = position();
  float worldRotation = rotation();
  if (parent_) {
    auto& siblings = parent_->transform.children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), &owner_), siblings.end());
  }
  parent_ = parent;
  GameObject::HierarchyChanged();
  if (parent_) parent_->transform.children_.push_back(&owner_);
  if (worldPositionStays) {
    SetPosition(world);
    // A world rotation of 90 under a parent at 30 is stored as 60.
    localRotation = worldRotation - (parent_ ? parent_->transform.rotation() : 0.f);
  }
}

}  // namespace engine

#pragma once

#include <cstdint>
#include <memory>

#include "engine/GameObject.h"
#include "engine/Math.h"

namespace engine {

// A moving body. Objects with a collider but no body stand still unless moved by code.
class Rigidbody2D : public Component {
 public:
  static constexpr BuiltinKind kind = BuiltinKind::Rigidbody2D;
  Rigidbody2D() : Component(kind) {}
  Vector2 velocity;  // world units per second
  float gravityScale = 0;
  bool isKinematic = false;  // moved only by its velocity, never pushed
};

// An area on an object. A trigger reports contacts to the behaviours of both objects
// (enter once, stay every physics step); a solid one blocks other solid ones.
class Collider2D : public Component {
 public:
  static constexpr BuiltinKind kind = BuiltinKind::Collider2D;
  Collider2D() : Component(kind) {}
  enum class Shape { Box, Circle };
  Shape shape = Shape::Box;
  Vector2 size{1, 1};   // box
  float radius = 0.5f;  // circle
  Vector2 offset;
  bool isTrigger = false;
  // Areas that share a negative group never meet: a crowd of one kind that need not see itself.
  int16_t group = 0;
};

}  // namespace engine

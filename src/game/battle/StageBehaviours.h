// The battle stage's behaviours that move or show its objects.
#pragma once

#include <string>

#include "engine/Animator.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace game {

// Stands the stage on the board's top edge, centred over it, whatever the level's board size.
class StagePlacement : public engine::Behaviour {
 public:
  float floorHeight = 0;  // world units from the board's top edge to the stage floor
  void Start() override;
};

// A projectile's flight: straight on at its velocity from where it is made, or shown, until it
// reaches the area tagged `hitTag` or its time runs out. A projectile shown again by its
// thrower starts over from `home`; a made one is removed at the end.
class Projectile : public engine::Behaviour {
 public:
  engine::Vector2 velocity;  // world units per second
  float lifetime = 1;        // seconds
  std::string hitTag;        // empty: flies through everything
  bool reused = false;       // hidden at the end instead of removed
  engine::Vector3 home;      // local position a reused one starts from

  void OnEnable() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void Update() override;

 private:
  void End();
  // Put away after the physics step rather than inside it, so that the area it reached is told
  // of the contact too.
  bool arrived_ = false;
};

// Shows an object's contact area from the moment its animation enters `state` until it leaves
// it, so that each blow meets what it covers once.
class AreaDuringState : public engine::Behaviour {
 public:
  engine::Ref<engine::Animator> animator;
  std::string state;
  engine::ObjectHandle area;
  void Update() override;

 private:
  bool inState_ = false;
};

// An effect that hides itself a while after it is shown.
class ShowFor : public engine::Behaviour {
 public:
  float seconds = 0.3f;
  void OnEnable() override;
};

}  // namespace game

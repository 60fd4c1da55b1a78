#pragma once

#include <memory>
#include <string>

#include "engine/Animator.h"
#include "engine/Scene.h"
#include "game/board/World.h"

namespace scenes {

// The pieces of every kind, with their special overlays.
class PieceTemplates {
 public:
  PieceTemplates();
  // The piece of one kind, named by its tag.
  engine::Template Piece(const std::string& tag) const;

 private:
  std::shared_ptr<const engine::AnimatorController> controller_;
};

// The other templates of a level board: cell and obstacle tiles, particles and the hint marker.
struct BoardTemplates {
  engine::Template tile;
  engine::Template breakable;
  engine::Template lock;
  engine::Template ice;
  engine::Template particlePink;
  engine::Template particleYellow;
  engine::Template particleGreen;
  engine::Template particleBlue;
  engine::Template hint;
};

// Obstacle tiles take their hit points and tags from the world's tile templates.
BoardTemplates MakeBoardTemplates(const game::World& world);

}  // namespace scenes

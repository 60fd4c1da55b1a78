#pragma once

#include "engine/Behaviour.h"
#include "engine/Scene.h"
#include "game/board/FindMatches.h"

namespace game {

class _Board;
class Dot;

// Shows a hint marker on a piece that can make a line once the player has been idle a while.
class HitManger : public engine::Behaviour {
 public:
  engine::Ref<_Board> board;
  float hintDelay = 0;         // seconds
  float HintDelaySeconds = 0;  // seconds
  engine::Template hintParticle;
  engine::ObjectHandle currentHit;
  bool enemyMove = false;

  void Start() override;
  void Update() override;
  PieceList FindAllMatches();
  Dot* PickOneRandomly();
  void MarkHint();
  void DestroyHint();

  const char* DumpName() const override { return "HitManger"; }
  void Fields(engine::FieldVisitor& v) const override;
};

}  // namespace game

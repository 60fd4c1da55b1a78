#pragma once

#include "engine/Behaviour.h"
#include "engine/Graphics.h"
#include "game/Found.h"
#include "game/board/BoardPorts.h"

namespace game {

// An obstacle tile (breakable, lock or ice) with hit points; it fades with every hit and leaves
// the board, counted for the goals, when they run out.
class _BackgroundTail : public engine::Behaviour {
 public:
  int hitPoint = 0;
  engine::Ref<engine::SpriteRenderer> sprite;
  Found<BoardGoals> goalManager;

  void Start() override;
  void Update() override;
  void TakeDamage(int damage);
  void MakeLighter();

  const char* DumpName() const override { return "_BackgroundTail"; }
  void Fields(engine::FieldVisitor& v) const override;
  bool DumpAsArray() const override { return true; }
};

}  // namespace game

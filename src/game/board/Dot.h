#pragma once

#include <string>

#include "engine/Animator.h"
#include "engine/Behaviour.h"
#include "engine/Scene.h"
#include "game/Found.h"
#include "game/board/BoardPorts.h"

namespace game {

class _Board;
class FindMatches;
class HitManger;
class SoundManager;

// One piece on the board: it slides to its cell, takes the player's swipe and may be a
// special piece.
class Dot : public engine::Behaviour {
 public:
  int colum = 0;
  int row = 0;
  int targetX = 0;
  int targetY = 0;
  bool isMatched = false;
  bool enemyMove2 = false;
  engine::Ref<engine::Animator> animator;
  float shineDelay = 0;         // seconds
  float shineDaleySeconds = 0;  // seconds
  Found<MoveCounter> endGameManager;
  engine::Ref<HitManger> hitManager;
  engine::Ref<FindMatches> findMatches;
  engine::Ref<SoundManager> soundManager;
  int previousColum = 0;
  int previousRow = 0;
  engine::Ref<_Board> board;
  engine::Ref<Dot> otherDot;
  engine::Vector2 firstTouchPosition;  // world units
  engine::Vector2 finalTouchPosition;  // world units
  engine::Vector2 tempPosition;
  float swipeAngle = 0;   // degrees, 0 = right, 90 = up
  float swipeResist = 1;  // world units
  bool iscolumBomb = false;
  bool isRowBomb = false;
  bool isColorBomb = false;
  bool isWrappedBomb = false;
  engine::Template wrappedBomb;
  engine::Template rowSword;
  engine::Template columSword;
  engine::Template colorBomb;
  engine::Template bomb;
  Found<ArmedItems> fieldsInScene;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnMouseDown() override;
  void OnMouseUp() override;
  void OnMouseOver() override;

  void CalculateAngle();
  void MovePices();
  void MovePiecesActual(engine::Vector2 direction);
  engine::Sequence CheckMoveCo();
  void MakeRowBomb();
  void MakeColumBomb();
  void MakeColorBomb();
  void MakeWrappedBomb();
  void OverAnimation();

  const char* DumpName() const override { return "Dot"; }
  void Fields(engine::FieldVisitor& v) const override;
  bool DumpAsArray() const override { return true; }

 private:
  bool AnySpecial() const { return iscolumBomb || isRowBomb || isColorBomb || isWrappedBomb; }
  // Makes this piece special unless it is already another kind of special piece.
  bool MakeSpecial(bool Dot::*flag, const engine::Template& overlay);
  void AddOverlay(const engine::Template& overlay);
  engine::Vector2 PointerInWorld() const;

  bool touchTaken_ = false;  // the press on this piece came while the board took swipes
};

}  // namespace game

#pragma once

#include "engine/Behaviour.h"
#include "engine/Focus.h"
#include "engine/Handle.h"

namespace game {

class _Board;
class Dot;

// The board by keys and game controllers: a cell cursor that the focus moves among the board's
// cells. Enter (or A) picks the piece under it up, and an arrow then swaps it with its neighbour
// through the pointer's own swipe; Enter or Back puts it down. With a bomb armed, Enter taps the
// cell instead, as a finger would.
class BoardCursor : public engine::Behaviour, public engine::FocusArea {
 public:
  int colum = 0;
  int row = 0;
  bool picked = false;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  bool FocusAvailable() const override;
  engine::Rect FocusBounds() const override;
  void FocusEnter(std::optional<engine::Vector2> from) override;
  bool FocusMove(engine::FocusDirection direction) override;
  void FocusSubmit() override;
  bool FocusBack() override;
  engine::FocusRing FocusRingNow() const override;

  const char* DumpName() const override { return "BoardCursor"; }
  void Fields(engine::FieldVisitor& v) const override;

 private:
  bool Playable(int c, int r) const;
  engine::Rect CellRect(int c, int r) const;
  void Lift(bool up);
  void PutDown();

  engine::Ref<_Board> board_;
  engine::Ref<Dot> lifted_;
  engine::Vector2 liftedSize_;  // the lifted piece's own size, given back when it is put down
  bool placed_ = false;         // the cursor has a cell of this board
};

}  // namespace game

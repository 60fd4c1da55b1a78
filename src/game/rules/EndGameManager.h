#pragma once

#include "engine/Behaviour.h"
#include "engine/Graphics.h"
#include "game/board/BoardPorts.h"
#include "game/board/GameState.h"

namespace game {

class _Board;
class FadePanelController;

// The level's move or time limit, and the one place where a level ends: won or lost, with its
// result panel and the closing fade.
class EndGameManager : public engine::Behaviour, public MoveCounter {
 public:
  engine::ObjectHandle movesLable;
  engine::ObjectHandle timeLable;
  engine::ObjectHandle youWinPanel;
  engine::ObjectHandle tryAgainPanel;
  engine::Ref<engine::Text> counter;
  int currentCounterValue = 0;
  engine::Ref<_Board> board;
  float timerSeconds = 0;  // left in the current second

  void Start() override;
  void Update() override;

  void DecreaseCounterValue() override;
  void DecreaseCounterValue2();
  void WinGame();
  void LoseGame();
  // Won or lost: what goes on behind the result panel (the arena's waves) may stop.
  bool Ended() const { return ended_; }

  const char* DumpName() const override { return "EndGameManager"; }
  void Fields(engine::FieldVisitor& v) const override;

 private:
  void TickSeconds();
  // Uses up one move or second; true when none is left.
  bool CountDown();
  void EndLevel(engine::ObjectHandle& panel, GameState state);
  void ShowCounter();
  bool ended_ = false;
  // A hero at no hit points ends the level again on every frame: the look-up is kept.
  engine::Ref<FadePanelController> fade_;
};

}  // namespace game

#pragma once

#include "engine/Animator.h"
#include "engine/Behaviour.h"

namespace game {

class _Board;
class GameData;
class SoundManager;

// The level's start panel, which opens the board once the player confirms it, and the fade that
// closes the level.
class FadePanelController : public engine::Behaviour {
 public:
  engine::Ref<engine::Animator> panelAnim;
  engine::Ref<engine::Animator> gameInfoAnim;
  engine::Ref<_Board> board;
  engine::Ref<SoundManager> soundManager;
  engine::Ref<GameData> gameData;
  engine::ObjectHandle matchTut;  // the first-match hint

  void Start() override;

  void OK();
  void GameOver();

  const char* DumpName() const override { return "FadePanelController"; }
  void Fields(engine::FieldVisitor& v) const override;

 private:
  engine::Sequence GameStartCo();

  static constexpr float kReleaseDelay = 1;     // seconds from confirming to an open board
  static constexpr float kMatchTutSeconds = 5;  // how long the first-match hint stays
};

}  // namespace game

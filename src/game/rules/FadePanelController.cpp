/*
 * Opens the board at the start of a level and plays the closing fade at its end, both through
 * flags on the panel's animator. OK swaps the menu music for the fight music, sends the panels out
 * and starts GameStartCo, which sets the board's state to move after a delay. GameOver takes the
 * panel's out flag back and raises the game-over flag.
 */
#include "game/rules/FadePanelController.h"

#include "engine/Engine.h"
#include "engine/Fields.h"
#include "game/board/_Board.h"
#include "game/names/AnimatorParameters.h"
#include "game/names/Messages.h"
#include "game/names/ObjectNames.h"
#include "game/presentation/SoundManager.h"
#include "game/save/GameData.h"

namespace game {

void FadePanelController::Start() {
  board = FindObjectOfType<_Board>();
  soundManager = FindObjectOfType<SoundManager>();
  gameData = GameData::gameData;
}

void FadePanelController::OK() {
  if (soundManager) {
    soundManager->FightSound();
    soundManager->MenuSoundOff();
  }
  if (board && board->levelKind == LevelKind::godBattle && gameData && !gameData->saveData.tutorialHello)
    if (engine::GameObject* tutorial = engine().FindByName(object::kTutorial))
      tutorial->SendMessage(message::kGetTuturial);
  // A god battle needs only the main panel; other levels open only when both animators are set.
  if (board && board->levelKind == LevelKind::godBattle) {
    if (panelAnim) {
      panelAnim->SetBool(parameter::kOut, true);
      StartSequence(GameStartCo());
    }
  } else if (panelAnim && gameInfoAnim) {
    panelAnim->SetBool(parameter::kOut, true);
    gameInfoAnim->SetBool(parameter::kOut, true);
    StartSequence(GameStartCo());
  }
  if (engine::GameObject* hint = matchTut.get()) {
    if (gameData && gameData->saveData.tutorial && !gameData->saveData.tutorialInvGo) hint->SetActive(true);
    // The hint is removed five seconds after OK, whether or not the line above showed it.
    Destroy(hint, kMatchTutSeconds);
  }
}

// Repeated calls are harmless to the flags, which just get the same values again.
void FadePanelController::GameOver() {
  if (!panelAnim) return;
  panelAnim->SetBool(parameter::kOut, false);
  panelAnim->SetBool(parameter::kGameOver, true);
}

engine::Sequence FadePanelController::GameStartCo() {
  co_await engine::Seconds{kReleaseDelay};
  board = FindObjectOfType<_Board>();
  if (board) board->currentState = GameState::move;
}

void FadePanelController::Fields(engine::FieldVisitor& v) const {
  v("panelAnim", panelAnim)("gameInfoAnim", gameInfoAnim)("board", board)("soundManager", soundManager);
  v("gameData", gameData)("matchTut", matchTut);
}

}  // namespace game

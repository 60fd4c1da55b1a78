#include "game/rules/FadePanelController.h"

#include "engine/Engine.h"
#include "engine/Fields.h"
#include "game/board/_Board.h"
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
  if (board && board->lname == "hello" && gameData && !gameData->saveData.tutorialHello)
    if (engine::GameObject* tutorial = engine().FindByName("Tutorial")) tutorial->SendMessage("GetTuturial");
  if (board && board->lname == "hello") {
    if (panelAnim) {
      panelAnim->SetBool("Out", true);
      StartSequence(GameStartCo());
    }
  } else if (panelAnim && gameInfoAnim) {
    panelAnim->SetBool("Out", true);
    gameInfoAnim->SetBool("Out", true);
    StartSequence(GameStartCo());
  }
  if (engine::GameObject* hint = matchTut.get()) {
    if (gameData && gameData->saveData.tutorial && !gameData->saveData.tutorialInvGo) hint->SetActive(true);
    Destroy(hint, kMatchTutSeconds);
  }
}

void FadePanelController::GameOver() {
  if (!panelAnim) return;
  panelAnim->SetBool("Out", false);
  panelAnim->SetBool("GameOver", true);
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

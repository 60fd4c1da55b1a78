#include "game/rules/EndGameManager.h"

#include "engine/Engine.h"
#include "engine/Fields.h"
#include "game/board/BoardFields.h"
#include "game/board/_Board.h"
#include "game/rules/FadePanelController.h"
#include "game/services/AdvertisementManager.h"

namespace game {

void EndGameManager::Start() {
  board = FindObjectOfType<_Board>();
  if (board && board->world && board->level >= 0 && board->level < static_cast<int>(board->world->levels.size()))
    if (const auto& level = board->world->levels[board->level]) requirements = level->endGameRequirements;
  currentCounterValue = requirements.counterValue;
  bool timed = requirements.gameType == GameType::Time;
  if (timed) timerSeconds = 1;
  if (auto* moves = movesLable.get()) moves->SetActive(!timed);
  if (auto* time = timeLable.get()) time->SetActive(timed);
  ShowCounter();
}

// The advert key is read once a frame rather than on each physics step: a frame of the fixed
// 1/60 s clock can hold no physics step, and the press would then be lost.
void EndGameManager::Update() {
  if (engine().input.GetKeyDown("space")) AdvertisementManager::ShowAdvertisement(engine());
  TickSeconds();
}

// The seconds run from the scene's start whatever the board's state; a stopped clock holds them.
void EndGameManager::TickSeconds() {
  if (requirements.gameType != GameType::Time || currentCounterValue < 1) return;
  timerSeconds -= engine().clock.deltaTime;
  if (timerSeconds > 0) return;
  DecreaseCounterValue();
  timerSeconds = 1;
  if (board && board->levelKind == LevelKind::arena) DecreaseCounterValue2();
}

bool EndGameManager::CountDown() {
  --currentCounterValue;
  ShowCounter();
  return currentCounterValue <= 0;
}

void EndGameManager::DecreaseCounterValue() {
  if (board && board->currentState == GameState::pause) return;
  if (CountDown()) LoseGame();
}

void EndGameManager::DecreaseCounterValue2() {
  if (board && board->currentState == GameState::pause) return;
  if (CountDown()) WinGame();
}

void EndGameManager::WinGame() { EndLevel(youWinPanel, GameState::win); }

void EndGameManager::LoseGame() { EndLevel(tryAgainPanel, GameState::lose); }

// No guard against a level that has already ended: a later call overrides the board's state and
// shows its own panel as well.
void EndGameManager::EndLevel(engine::ObjectHandle& panel, GameState state) {
  if (auto* shown = panel.get()) shown->SetActive(true);
  if (board) board->currentState = state;
  ended_ = true;
  if (state == GameState::lose) engine().log.Write("lose");
  currentCounterValue = 0;
  ShowCounter();
  if (!fade_) fade_ = FindObjectOfType<FadePanelController>();
  if (fade_) fade_->GameOver();
}

void EndGameManager::ShowCounter() {
  if (counter) counter->text = std::to_string(currentCounterValue);
}

void EndGameManager::Fields(engine::FieldVisitor& v) const {
  v("movesLable", movesLable)("timeLable", timeLable)("youWinPanel", youWinPanel)("tryAgainPanel", tryAgainPanel);
  v("counter", counter)("requirements", requirements)("currentCounterValue", currentCounterValue);
  v("board", board)("timerSeconds", timerSeconds);
}

}  // namespace game

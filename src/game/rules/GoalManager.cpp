/*
 * Follows the level's collection goals from the first panel to the win. Start takes the goal list
 * from the level data and builds the panels, with reward panels on levels that pay. CompareGoal
 * only raises counts in that list; UpdateGoals turns them into text, leaves the last goal's
 * numbers in call and need, and has EndGameManager end the level once all goals are met. A new
 * count is therefore neither shown nor judged until UpdateGoals runs. Update reads call and need
 * to fill the forge bar.
 */
#include "game/rules/GoalManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Fields.h"
#include "game/board/BoardFields.h"
#include "game/board/_Board.h"
#include "game/rules/EndGameManager.h"
#include "game/rules/GoalPanel.h"
#include "game/rules/ScoreManager.h"

namespace game {

namespace {

// The level record of the board's current level, or null when the level list has no entry.
std::shared_ptr<Level> CurrentLevel(const _Board* board) {
  if (!board || !board->world) return nullptr;
  const auto& levels = board->world->levels;
  if (board->level < 0 || board->level >= static_cast<int>(levels.size())) return nullptr;
  return levels[board->level];
}

}  // namespace

// The order matters: the steps after the look-ups read board, and each SetUp method reads the list
// that the Get method before it has stored.
void GoalManager::Start() {
  board = FindObjectOfType<_Board>();
  endGame = FindObjectOfType<EndGameManager>();
  scoreManager = FindObjectOfType<ScoreManager>();
  GetGoal();
  SetUpGoals();
  if (board && PaysReward(board->levelKind)) {
    GetWin();
    SetUpWin();
  }
  ShowForgeSymbol();
}

// From a little after the level starts, the forge bar follows the last goal's progress on every
// frame; it stays empty until the first goal update. The wait is counted here rather than in a
// timed sequence, so that a quiet board has nothing pending.
void GoalManager::Update() {
  if (!board || board->levelKind != LevelKind::forge) return;
  if (kovkaWait_ > 0) {
    kovkaWait_ -= engine().clock.deltaTime;
    return;
  }
  // The test on need also prevents a division by zero before the first UpdateGoals. With call 3
  // and need 4 the bar is at 0.75; 5 of 4 is clamped to 1.
  if (filKovka && need != 0)
    filKovka->fillAmount = std::clamp(static_cast<float>(call) / static_cast<float>(need), 0.f, 1.f);
}

void GoalManager::GetGoal() {
  auto level = CurrentLevel(board.get());
  if (!level) return;
  // This pointer shares ownership of the whole level record while pointing at its goal list, so
  // the record lives as long as the list is in use.
  levelGoals = std::shared_ptr<std::vector<BlankGoal>>(level, &level->levelGoals);
  for (auto& goal : *levelGoals) {
    // The counts live in the level record, so any left from an earlier play have to be cleared.
    goal.numberCollected = 0;
    thisGoal = goal.matchValue;
  }
}

void GoalManager::SetUpGoals() {
  if (!levelGoals) return;
  for (auto& goal : *levelGoals) {
    std::string text = "0/" + std::to_string(goal.numberNeeded);
    MakePanel(goalPrefub, goalIntroParent, goal.goalSprite, text);
    // Only the in-game panels are kept, in goal order, because UpdateGoals pairs panels and goals
    // by index. The intro panels keep their first text.
    if (GoalPanel* panel = MakePanel(goalPrefub, goalGameParent, goal.goalSprite, text)) {
      panel->transform().localScale = {1, 1, 1};
      currentGoals.push_back(panel);
    }
  }
}

void GoalManager::GetWin() {
  auto level = CurrentLevel(board.get());
  if (!level) return;
  levelWin = std::shared_ptr<const std::vector<BlancWin>>(level, &level->levelWin);
}

void GoalManager::SetUpWin() {
  if (!levelWin) return;
  for (auto& win : *levelWin) {
    MakePanel(winPrefub, winGameParent, win.winSprite, "+" + std::to_string(win.countInv));
    // The last entry wins: rewards of 3 and then 5 leave 5, which BackToSplash adds to the granted
    // item.
    countWin = win.countInv;
  }
}

// Returns null when the prefab, the parent or the GoalPanel component is missing. The panel's own
// Start copies the two strings into its widgets.
GoalPanel* GoalManager::MakePanel(const engine::Template& prefab, const engine::ObjectHandle& parent,
                                  const std::string& sprite, const std::string& text) {
  engine::GameObject* container = parent.get();
  if (!prefab || !container) return nullptr;
  engine::GameObject* made = Instantiate(prefab, container->transform.position(), 0, container);
  GoalPanel* panel = made ? made->GetComponent<GoalPanel>() : nullptr;
  if (!panel) return nullptr;
  panel->thisSprite = sprite;
  panel->thisStreig = text;
  return panel;
}

void GoalManager::ShowForgeSymbol() {
  if (!board || !symblKoavka) return;
  // Level 13 takes picture 2; levels before 11 give a negative index and leave the symbol alone.
  int index = board->level - kFirstForgeLevel;
  if (index >= 0 && index < static_cast<int>(kovkaSprite.size())) symblKoavka->sprite = kovkaSprite[index];
}

void GoalManager::CompareGoal(const std::string& goalToCompare) {
  if (!levelGoals) return;
  for (auto& goal : *levelGoals)
    if (goal.matchValue == goalToCompare) ++goal.numberCollected;
}

void GoalManager::UpdateGoals() {
  int completed = 0;
  int goals = levelGoals ? static_cast<int>(levelGoals->size()) : 0;
  for (int k = 0; k < goals; ++k) {
    const BlankGoal& goal = (*levelGoals)[k];
    // A goal without a panel loses only its text and still counts towards the win.
    GoalPanel* panel = k < static_cast<int>(currentGoals.size()) ? currentGoals[k].get() : nullptr;
    engine::Text* text = panel ? panel->thisText.get() : nullptr;
    if (text) text->text = std::to_string(goal.numberCollected) + "/" + std::to_string(goal.numberNeeded);
    call = goal.numberCollected;
    need = goal.numberNeeded;
    if (goal.numberCollected >= goal.numberNeeded) {
      // Counts can run past the target, so 7 of 5 is shown as "5/5".
      if (text) text->text = std::to_string(goal.numberNeeded) + "/" + std::to_string(goal.numberNeeded);
      ++completed;
    }
  }
  // Without the first test a level with no goals would be won at once, since 0 >= 0 holds.
  if (goals > 0 && completed >= goals) {
    if (endGame) endGame->WinGame();
    engine().log.Write("win");
  }
  if (!board) return;
  // With no collection goals the completed test holds from the start, so reaching the lowest score
  // goal is enough to win.
  for (int scoreGoal : board->scoreGoals)
    if (scoreManager && scoreManager->score >= scoreGoal && completed >= goals && endGame) endGame->WinGame();
}

void GoalManager::Fields(engine::FieldVisitor& v) const {
  // The level data's lists; a board without level data has none.
  v.Array("levelWin", [&] {
    if (levelWin)
      for (const BlancWin& win : *levelWin) v(nullptr, win);
  });
  v.Array("levelGoals", [&] {
    if (levelGoals)
      for (const BlankGoal& goal : *levelGoals) v(nullptr, goal);
  });
  v("currentGoals", currentGoals)("goalPrefub", goalPrefub)("goalIntroParent", goalIntroParent);
  v("goalGameParent", goalGameParent)("winPrefub", winPrefub)("winGameParent", winGameParent);
  v("countWin", countWin)("need", need)("call", call)("board", board)("endGame", endGame);
  v("scoreManager", scoreManager)("thisGoal", thisGoal)("filKovka", filKovka)("kovkaSprite", kovkaSprite);
  v("symblKoavka", symblKoavka);
}

}  // namespace game

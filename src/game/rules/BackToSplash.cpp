/*
 * Carries out the confirm action of a won or lost level and then leaves it. Start looks up the
 * scene's objects, and the later steps check the references they need, so a missing object skips
 * its step rather than stopping the exit. WinOK reports the score, grants the gift, unlocks the
 * next level, keeps the stars and saves before it changes scene. LoseOK reports, shows an advert,
 * takes a life where the hero fights and leaves through the loading scene.
 */
#include "game/rules/BackToSplash.h"

#include <array>

#include "engine/Engine.h"
#include "engine/Fields.h"
#include "game/board/LevelKind.h"
#include "game/board/_Board.h"
#include "game/meta/LoadScene.h"
#include "game/names/SceneNames.h"
#include "game/presentation/SoundManager.h"
#include "game/rules/GoalManager.h"
#include "game/rules/LevelResult.h"
#include "game/rules/Stars.h"
#include "game/save/GameData.h"
#include "game/save/Saturating.h"
#include "game/services/AdvertisementManager.h"
#include "game/services/GooglePlayLeaderboard.h"
#include "game/services/ServiceSettings.h"

namespace game {

namespace {

// What winning a forge or arena level pays: a forge offer opened and an item granted, by the
// item's position in a new save's catalogue.
struct WinGiftEntry {
  int level;
  int payActive;  // -1: no forge offer
  int item;
};

constexpr std::array<WinGiftEntry, 11> kWinGifts{{
    {11, 0, 4},           // "Armor"
    {12, 1, 5},           // "Kunay"
    {13, 2, 6},           // "Shell"
    {14, 3, 7},           // "Fun"
    {15, 4, 8},           // "Knuckle"
    {16, 5, 9},           // "Sword"
    {17, -1, 0},          // "Colum"
    {18, -1, 1},          // "Row"
    {19, -1, 2},          // "Ajeclt"
    {20, -1, 3},          // "Color"
    {kArenaLevel, 4, 8},  // "Knuckle"
}};

// The size is cast to int so that a negative index is compared as such. The table's -1 fails the
// first test, so a gift without a forge offer needs no branch of its own.
template <class Vector>
bool Holds(const Vector& values, int index) {
  return index >= 0 && index < static_cast<int>(values.size());
}

}  // namespace

void BackToSplash::Start() {
  gameData = GameData::gameData;
  board = FindObjectOfType<_Board>();
  soundManager = FindObjectOfType<SoundManager>();
  goalManager = FindObjectOfType<GoalManager>();
  levelResult = FindObjectOfType<LevelResult>();
}

void BackToSplash::ReportScore() {
  if (gameData)
    GooglePlayLeaderboard::AddScoreToLeaderboard(engine(), LoadServiceSettings(engine()).leaderboard_best_god,
                                                 gameData->saveData.levelScore);
}

void BackToSplash::WinOK() {
  ReportScore();
  // The gift is granted before the Save further down, which would otherwise miss it.
  if (board && PaysReward(board->levelKind)) WinGift();
  if (gameData) gameData->saveData.tutorialInventar = true;
  if (soundManager) {
    soundManager->FightSoundOff();
    soundManager->MenuSound();
  }
  if (gameData) {
    auto& unlocked = gameData->saveData.isActive;
    // Winning level 12 sets entry 13. After the last level there is no such entry, and nothing is
    // unlocked.
    if (board && Holds(unlocked, board->level + 1)) unlocked[board->level + 1] = true;
    // StarsWon works the stars out at this point if the win panel has not done so yet.
    if (board && levelResult) KeepBetterStars(gameData->saveData.stars, board->level, levelResult->StarsWon());
    gameData->Save();
  }
  engine().LoadScene(scenToLoad);
}

// Level 13 opens forge offer 2, makes item 6 available and adds countWin to its count; level 17
// has no offer and only grants item 0. Without a goal manager the item becomes available but its
// count stays as it was.
void BackToSplash::WinGift() {
  if (!gameData || !board) return;
  SaveData& save = gameData->saveData;
  for (const WinGiftEntry& gift : kWinGifts) {
    if (gift.level != board->level) continue;
    if (Holds(save.payActive, gift.payActive)) save.payActive[gift.payActive] = true;
    if (Holds(save.items, gift.item) && save.items[gift.item]) {
      SaveData::Items& item = *save.items[gift.item];
      item.Available = true;
      if (goalManager) item.Count = SaturatingAdd(item.Count, goalManager->countWin);
    }
  }
}

void BackToSplash::LoseOK() {
  ReportScore();
  AdvertisementManager::ShowAdvertisement(engine());
  if (gameData && board && HeroFights(board->levelKind)) {
    int& lives = gameData->saveData.lives;
    lives = SaturatingSub(lives, 1);
  }
  if (soundManager) {
    soundManager->MenuSound();
    soundManager->FightSoundOff();
  }
  // The target is handed over in a static field, set before the loading scene is opened; WinOK
  // goes to its target directly.
  LoadScene::levelName = scenToLoad;
  engine().LoadScene(scene::kLoadingScene);
}

void BackToSplash::Fields(engine::FieldVisitor& v) const {
  v("scenToLoad", scenToLoad)("gameData", gameData)("board", board)("soundManager", soundManager);
  v("goalManager", goalManager);
}

}  // namespace game

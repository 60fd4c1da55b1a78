/*
 * Fills the battle header once at the start, choosing portraits and the enemy's name by the
 * board's level kind; other kinds keep what the scene holds.
 */
#include "game/battle/PresonsManager.h"

#include "engine/Fields.h"
#include "game/battle/EnemyTable.h"
#include "game/board/_Board.h"

namespace game {

void PresonsManager::Start() {
  board = FindObjectOfType<_Board>();
  if (!board) return;
  if (board->levelKind == LevelKind::godBattle) {
    if (hero) hero->sprite = hephustosl;
    int level = board->level;
    // A level beyond the picture list keeps the portrait already there.
    if (enemy && level >= 0 && level < static_cast<int>(enemySprite.size())) enemy->sprite = enemySprite[level];
    PresonSelect();
  } else if (board->levelKind == LevelKind::arena) {
    if (enemyTxt) enemyTxt->text = "Morr";
    if (hero) hero->sprite = hephustosl;
    if (enemy) enemy->sprite = mobs;
  }
}

// Needs the board that Start finds, and a level without a god's name leaves the text alone.
void PresonsManager::PresonSelect() {
  if (!board || !enemyTxt) return;
  if (const char* name = GodName(board->level)) enemyTxt->text = name;
}

void PresonsManager::Fields(engine::FieldVisitor& v) const {
  v("hephustosl", hephustosl)("mobs", mobs)("enemySprite", enemySprite);
  v("hero", hero)("enemy", enemy)("enemyTxt", enemyTxt)("board", board);
}

}  // namespace game

/*
 * Sets up the enemy's health for a god battle and keeps its bars current; on other levels both
 * Start and Update return early. Start reads the tag from the save data first, because both the
 * choice of god and the table lookup depend on it. After that, hits lower HP and armorEnemy
 * directly, and Update picks up the change.
 */
#include "game/battle/EnemySelector.h"

#include <algorithm>

#include "engine/Fields.h"
#include "game/battle/EnemyTable.h"
#include "game/board/_Board.h"
#include "game/save/GameData.h"

namespace game {

void EnemySelector::Start() {
  board = FindObjectOfType<_Board>();
  gameData = FindObjectOfType<GameData>();
  if (gameData) enemyTag = gameData->saveData.enemyTag.value_or("");
  if (!InGodBattle()) return;
  SelectEnemy();
  SwitchEnemy();
}

void EnemySelector::Update() {
  if (!InGodBattle()) return;
  if (armorBar) armorBar->fillAmount = std::clamp(armorEnemy / fillamautArm, 0.f, 1.f);
  // HP 190 over a full bar of 150 gives about 1.27 and is held at 1; an overkill below zero is
  // held at 0.
  if (aresBar) aresBar->fillAmount = std::clamp(HP / fillamautHP, 0.f, 1.f);
}

// Every entry with the tag comes in, not just the first.
void EnemySelector::SelectEnemy() {
  for (const engine::ObjectHandle& entry : enemyPrefub)
    if (engine::GameObject* god = entry.get(); god && god->tag == enemyTag) god->SetActive(true);
}

void EnemySelector::SwitchEnemy() {
  std::optional<EnemyStats> stats = StatsFor(enemyTag);
  // An unknown tag leaves the present figures as they are.
  if (!stats) return;
  fillamautHP = stats->fillamautHP;
  fillamautArm = stats->fillamautArm;
  HP = stats->HP;
  armorEnemy = stats->armorEnemy;
}

bool EnemySelector::InGodBattle() const { return board && board->levelKind == LevelKind::godBattle; }

void EnemySelector::Fields(engine::FieldVisitor& v) const {
  v("enemyPrefub", enemyPrefub)("enemyTag", enemyTag)("aresBar", aresBar)("armorBar", armorBar);
  v("fillamautHP", fillamautHP)("fillamautArm", fillamautArm)("HP", HP)("armorEnemy", armorEnemy);
  v("board", board)("gameData", gameData);
}

}  // namespace game

#include "game/battle/EnemySelector.h"

#include <algorithm>

#include "game/battle/EnemyTable.h"
#include "game/board/BoardDump.h"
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
  if (aresBar) aresBar->fillAmount = std::clamp(HP / fillamautHP, 0.f, 1.f);
}

// Every entry with the tag comes in, not just the first.
void EnemySelector::SelectEnemy() {
  for (const engine::ObjectHandle& entry : enemyPrefub)
    if (engine::GameObject* god = entry.get(); god && god->tag == enemyTag) god->SetActive(true);
}

void EnemySelector::SwitchEnemy() {
  std::optional<EnemyStats> stats = StatsFor(enemyTag);
  if (!stats) return;
  fillamautHP = stats->fillamautHP;
  fillamautArm = stats->fillamautArm;
  HP = stats->HP;
  armorEnemy = stats->armorEnemy;
}

bool EnemySelector::InGodBattle() const { return board && board->levelKind == LevelKind::godBattle; }

void EnemySelector::Dump(nlohmann::json& out) const {
  nlohmann::json gods = nlohmann::json::array();
  for (const engine::ObjectHandle& entry : enemyPrefub) gods.push_back(engine::DumpObject(entry.get()));
  out["enemyPrefub"] = std::move(gods);
  out["enemyTag"] = enemyTag;
  out["aresBar"] = engine::DumpImage(aresBar.get());
  out["armorBar"] = engine::DumpImage(armorBar.get());
  out["fillamautHP"] = engine::JsonFloat(fillamautHP);
  out["fillamautArm"] = engine::JsonFloat(fillamautArm);
  out["HP"] = engine::JsonFloat(HP);
  out["armorEnemy"] = engine::JsonFloat(armorEnemy);
  out["board"] = DumpRef(board);
  out["gameData"] = DumpRef(gameData);
}

}  // namespace game

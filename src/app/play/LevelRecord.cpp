#include "app/play/LevelRecord.h"

#include "game/battle/EnemyTable.h"
#include "game/board/LevelKind.h"
#include "game/names/SceneNames.h"
#include "game/save/Progression.h"

namespace app {

namespace {

constexpr int kFirstForgeLevel = 11;
constexpr int kLastForgeLevel = 20;
// The points of destroyed pieces that one god battle brings a player, about what both bots
// gather in one.
constexpr int kPointsPerBattle = 2500;
// A player meets the forge after the first battle, and the arena halfway along the map.
constexpr int kBattlesBeforeForge = 1;
constexpr int kBattlesBeforeArena = 5;

// One item of the journey's kit: from which battle on the player has it, its catalogue entry
// (0-3 bombs, 4 Armor, 5 Kunay) and its strength, or for a bomb how many go into its slot.
struct KitItem {
  int fromBattle;
  int entry;
  int strength;
};
// Catalogue order is slot order, and the four slots take the first four active entries. Later
// rows for the same entry replace earlier ones: the item won again in the forge.
// The first-run balance buys the forge's two cheapest levels, Armor and Kunay, after the first
// battle; each later one is won again every few battles.
constexpr KitItem kKit[] = {
    {1, 4, 1}, {1, 5, 1}, {1, 0, 1}, {3, 1, 1}, {4, 4, 2}, {5, 5, 2}, {7, 4, 3}, {8, 5, 3},
};

// The battle's counters after `points` of destroyed pieces, by the level-up rule.
void GainPoints(game::SaveData& record, int points) {
  namespace p = game::progression;
  record.levelScore = points;
  float held = static_cast<float>(points);
  while (held >= record.decrease) {
    held -= record.decrease;
    record.decrease += p::kThresholdStep;
    ++record.nextLevel;
    record.hpHero += p::kHitPointRaise;
    record.fillHpHero += p::kHitPointRaise;
  }
  record.fakeScore = static_cast<int>(held);
}

}  // namespace

std::string SceneOfLevel(int level) {
  if (game::GodTag(level)) return game::scene::kHello;
  if (level >= kFirstForgeLevel && level <= kLastForgeLevel) return game::scene::kExtraction;
  if (level == game::kArenaLevel) return game::scene::kArena;
  return {};
}

int BattlesWonBefore(int level) {
  if (game::GodTag(level)) return level;
  if (level == game::kArenaLevel) return kBattlesBeforeArena;
  return kBattlesBeforeForge;
}

game::SaveData RecordSuitedTo(int level) {
  game::SaveData record = game::FirstRunSaveData();
  record.tutorial = record.tutorialHello = record.tutorialInventar = record.tutorialInvGo = true;
  const int won = BattlesWonBefore(level);
  for (int i = 0; i <= won && i < static_cast<int>(record.isActive.size()); ++i) record.isActive[i] = true;
  GainPoints(record, won * kPointsPerBattle);
  for (const KitItem& kit : kKit) {
    if (kit.fromBattle > won) continue;
    game::SaveData::Items& item = *record.items[static_cast<size_t>(kit.entry)];
    item.Available = item.isActive = true;
    item.Count = kit.strength;
    if (item.Countable) item.Count = 0, item.CountInGame = kit.strength;
  }
  if (const char* god = game::GodTag(level)) record.enemyTag = god;
  return record;
}

}  // namespace app

/*
 * Holds the constant table of gods and answers two kinds of lookup: by level index for the tag and
 * shown name, and by tag for the battle figures. Row order is level order, so moving a row changes
 * which god a level gets.
 */
#include "game/battle/EnemyTable.h"

namespace game {

namespace {

struct God {
  // StatsFor matches this exactly, including case; the shown name plays no part in lookups.
  const char* tag;
  const char* name;
  EnemyStats stats;
};

// Athena starts above her full bar, so her bar stays full until she falls below 150.
constexpr God kGods[kGodCount] = {
    {"Ares", "Ares", {50, 20, 50, 20}},
    {"Apollon", "Appolon", {100, 30, 100, 30}},
    {"Aphrodite", "Aphrodite", {120, 40, 120, 40}},
    {"Athena", "Athena", {150, 50, 190, 50}},
    {"Dionysos", "Dionysos", {280, 60, 280, 60}},
    {"Artemis", "Artemis", {320, 70, 320, 70}},
    {"Hermes", "Hermes", {380, 80, 380, 80}},
    {"Demeter", "Demeter", {310, 90, 310, 90}},
    {"Poseidon", "Poseidon", {450, 100, 450, 100}},
    {"Leah", "Leah", {450, 110, 450, 110}},
    {"Kronos", "Kronos", {700, 200, 700, 200}},
};

// Guards the array index: -1 or 11 yields null from the callers.
bool IsGodLevel(int level) { return level >= 0 && level < kGodCount; }

}  // namespace

const char* GodTag(int level) { return IsGodLevel(level) ? kGods[level].tag : nullptr; }

const char* GodName(int level) { return IsGodLevel(level) ? kGods[level].name : nullptr; }

std::optional<EnemyStats> StatsFor(const std::string& tag) {
  for (const God& god : kGods)
    if (tag == god.tag) return god.stats;
  return std::nullopt;
}

}  // namespace game

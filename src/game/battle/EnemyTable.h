// The eleven god battles in level order: each god's tag, the name the header shows and its
// hit points and armour.
#pragma once

#include <optional>
#include <string>

namespace game {

struct EnemyStats {
  float fillamautHP;
  float fillamautArm;
  float HP;
  float armorEnemy;
};

constexpr int kGodCount = 11;  // level indices 0 to 10

// The god fought at a level index: its tag and the name the header shows (which for Apollon
// is spelt "Appolon"); null outside the god battles.
const char* GodTag(int level);
const char* GodName(int level);
std::optional<EnemyStats> StatsFor(const std::string& tag);

}  // namespace game

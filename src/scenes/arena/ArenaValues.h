#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace scenes {

// The arena's authored values: the spawner's waves and the demon template. The world file may
// give them in its "arena" object; every value it leaves out keeps the arena's own.
struct ArenaValues {
  int hazerCount = 3;
  float startWave = 3;     // seconds
  float spawnWave = 1.5f;  // seconds
  float wait = 6;          // seconds
  float speed = 1.2f;      // world units per second
  int hpDeamon = 10;
};

struct ArenaRead {
  ArenaValues values;
  std::vector<std::string> faults;  // one line per value that was not taken
};

// From the level data's JSON, read once with the levels (game::LoadWorldFile).
ArenaRead ReadArenaValues(const nlohmann::json& world);

}  // namespace scenes

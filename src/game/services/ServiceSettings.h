#pragma once

#include <string>

namespace engine {
class Engine;
}

namespace game {

// The build's identifiers at the outside services. The values below serve until the data
// folder's "services.json" names others, e.g. {"leaderboard_best_god": "...", "gameId": "..."}.
struct ServiceSettings {
  std::string leaderboard_best_god = "leaderboard_best_god";  // the game's one leaderboard
  std::string gameId = "olympus-forge";                       // the game at the advertising service
};

// The settings in force; a file that cannot be used is a log line, and the defaults hold.
ServiceSettings LoadServiceSettings(engine::Engine& engine);

}  // namespace game

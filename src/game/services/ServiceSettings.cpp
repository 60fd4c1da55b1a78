/*
 * Loads the service identifiers from services.json over the built-in defaults. With no data folder
 * or no such file, the defaults come back without a log line. A file that cannot be read or that
 * fails the check in Apply is logged and dropped as a whole.
 */
#include "game/services/ServiceSettings.h"

#include "engine/Engine.h"
#include "game/services/ServiceFiles.h"

namespace game {

namespace {

constexpr std::uintmax_t kMaxFileBytes = 4096;
constexpr std::size_t kMaxIdLength = 128;

// Every key must be one of ours and hold an identifier, so that a misspelt key is reported
// rather than silently ignored.
bool Apply(const nlohmann::json& document, ServiceSettings& settings) {
  if (!document.is_object()) return false;
  for (auto& [key, value] : document.items()) {
    std::string* target = key == "leaderboard_best_god" ? &settings.leaderboard_best_god
                          : key == "gameId"             ? &settings.gameId
                                                        : nullptr;
    auto text = BoundedString(document, key.c_str(), kMaxIdLength);
    if (!target || !text) return false;
    *target = *text;
  }
  // Keys the document leaves out keep their defaults, so an empty object is accepted.
  return true;
}

}  // namespace

ServiceSettings LoadServiceSettings(engine::Engine& engine) {
  if (engine.dataDir().empty()) return {};
  const auto file = engine.dataDir() / "services.json";
  JsonFileRead read = ReadJsonFile(file, kMaxFileBytes);
  ServiceSettings settings;
  if (!read.error.empty()) {
    engine.log.Write("service settings not used: " + read.error);
  } else if (read.document && !Apply(*read.document, settings)) {
    engine.log.Write("service settings not used: " + file.string() + " holds an unknown key or a bad identifier");
    // Apply stores keys as it goes and may have changed one before it met the bad one; starting
    // afresh avoids a mix of file and default values.
    settings = {};
  }
  return settings;
}

}  // namespace game

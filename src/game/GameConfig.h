#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace game {
struct WorldFile;
}

// What the command line hands to the game's scenes.
struct GameConfig {
  std::filesystem::path assetsDir = "assets";
  std::filesystem::path worldFile;  // empty: the shipped world in the assets
  // The level data, read once for the run when the scenes are registered; the board and the
  // arena both take theirs from it.
  std::shared_ptr<const game::WorldFile> levelData;
  std::string language;     // empty: the device's language
  std::string dataMissing;  // non-empty: no data was found, and this says where the game looked
};

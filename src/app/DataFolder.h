#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

// Where the game's authored data (the level data and the language files) was looked for.
struct DataSearch {
  std::optional<std::filesystem::path> found;
  std::vector<std::filesystem::path> looked;  // in order, every place tried
};

// Looks, in order, in `fromEnvironment` (OLYMPUS_FORGE_DATA, when set), <program>/../share/olympus-forge
// (an installed game, wherever its prefix was moved), `assets` beside the program (a copy), and the
// source tree's `assets` one folder above it (a build folder).
DataSearch FindDataFolder(const char* fromEnvironment, const std::filesystem::path& program);
// The search of this program, with OLYMPUS_FORGE_DATA from the environment.
DataSearch FindGameData();

// What a game that found no data tells the player: every place it looked.
std::string NoDataMessage(const DataSearch& search);

}  // namespace app

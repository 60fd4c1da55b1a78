#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "game/GameConfig.h"
#include "game/names/SceneNames.h"

namespace app {

struct RunOptions {
  GameConfig game;
  std::filesystem::path dataDir;
  std::string firstScene = game::scene::kSplash;
  uint64_t seed = 0;
  bool seeded = false;
  bool headless = false;
  std::string script;                   // a file, or "-" for standard input
  std::filesystem::path screenshotDir;  // the script's relative screenshot files; empty: the working folder
  bool shuffleSequences = false;
  bool echoLog = false;
  std::filesystem::path dumpFile;  // the state dump on SIGUSR1 and when the run ends
  std::filesystem::path record;    // windowed runs: the session as a script (Recorder)
};

// The game's authored data: beside the program (an installed game) or one folder up (a build
// folder inside the source tree), else the working folder's.
std::filesystem::path FindAssetsDir(const std::filesystem::path& program);

int RunGame(const RunOptions& options);

}  // namespace app

#pragma once

#include <cstdint>
#include <filesystem>
#include <ostream>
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

// The game's authored data as the command line hands it to the scenes: where it was found, or,
// when nowhere, where it was looked for, said once on `err` and again in the level's panel.
GameConfig FindGameConfig(std::ostream& err);

int RunGame(const RunOptions& options);

}  // namespace app

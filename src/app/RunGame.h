#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "game/GameConfig.h"

namespace app {

struct RunOptions {
  GameConfig game;
  std::filesystem::path dataDir;
  std::string firstScene = "Splash";
  uint64_t seed = 0;
  bool seeded = false;
  bool headless = false;
  std::string script;  // a file, or "-" for standard input
  bool shuffleSequences = false;
  bool echoLog = false;
};

// The persistent data folder where the platform keeps an app's files, as SDL_GetPrefPath does.
std::filesystem::path DefaultDataDir();

int RunGame(const RunOptions& options);

}  // namespace app

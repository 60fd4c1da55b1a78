#include "app/RunGame.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "app/ScriptRunner.h"
#include "platform/headless/HeadlessPlatform.h"
#include "scenes/Scenes.h"

namespace app {

std::filesystem::path DefaultDataDir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  std::filesystem::path base = xdg && *xdg ? xdg : (home ? std::filesystem::path(home) / ".local/share" : ".");
  return base / "OlympusForge" / "OlympusForge";
}

namespace {

int RunHeadless(engine::Engine& engine, const RunOptions& options) {
  headless::HeadlessPlatform platform;
  if (options.script.empty()) {
    std::cerr << "--headless needs --script FILE (or - for standard input)\n";
    return 2;
  }
  ScriptRunner runner(engine, platform, std::cout, std::cerr);
  int status;
  if (options.script == "-") {
    status = runner.Run(std::cin, "stdin");
  } else {
    std::ifstream file(options.script);
    if (!file) {
      std::cerr << "cannot read script " << options.script << "\n";
      return 2;
    }
    status = runner.Run(file, options.script);
  }
  engine.Quit();
  return status;
}

}  // namespace

int RunGame(const RunOptions& options) {
  engine::EngineOptions eo;
  eo.seed = options.seeded
                ? options.seed
                : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  eo.dataDir = options.dataDir.empty() ? DefaultDataDir() : options.dataDir;
  eo.shuffleSequences = options.shuffleSequences;
  engine::Engine engine(eo);
  engine.log.EchoTo(options.echoLog);
  scenes::RegisterScenes(engine, options.game);
  if (!engine.HasScene(options.firstScene)) {
    std::cerr << "unknown scene " << options.firstScene << "\n";
    return 2;
  }
  engine.LoadSceneNow(options.firstScene);
  if (options.headless) return RunHeadless(engine, options);
  std::cerr << "this build has no window back end; run with --headless --script FILE\n";
  return 2;
}

}  // namespace app

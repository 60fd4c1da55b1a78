#include "app/RunGame.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>

#include "app/DumpOnRequest.h"
#include "app/ScriptRunner.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/sdl/RunLoop.h"
#include "platform/sdl/SoftwareCanvas.h"
#include "scenes/Scenes.h"

namespace app {

std::filesystem::path DefaultDataDir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  std::filesystem::path base = xdg && *xdg ? xdg : (home ? std::filesystem::path(home) / ".local/share" : ".");
  return base / "OlympusForge" / "OlympusForge";
}

std::filesystem::path FindAssetsDir(const std::filesystem::path& program) {
  std::error_code ec;
  auto dir = std::filesystem::canonical(program, ec).parent_path();
  if (ec) return "assets";
  for (auto candidate : {dir / "assets", dir.parent_path() / "assets"})
    if (std::filesystem::is_directory(candidate / "lang", ec)) return candidate;
  return "assets";
}

namespace {

int RunScript(engine::Engine& engine, engine::Platform& platform, const RunOptions& options,
              std::function<void()> afterFrame = {}) {
  ScriptRunner runner(engine, platform, std::cout, std::cerr);
  runner.OnFrame(std::move(afterFrame));
  if (options.script == "-") return runner.Run(std::cin, "stdin");
  std::ifstream file(options.script);
  if (!file) {
    std::cerr << "cannot read script " << options.script << "\n";
    return 2;
  }
  return runner.Run(file, options.script);
}

int RunHeadless(engine::Engine& engine, const RunOptions& options) {
  if (options.script.empty()) {
    std::cerr << "--headless needs --script FILE (or - for standard input)\n";
    return 2;
  }
  headless::HeadlessPlatform platform(sdl::SoftwareScreenshots(engine.log));
  engine.LoadSceneNow(options.firstScene);
  int status = RunScript(engine, platform, options);
  engine.Quit();
  return status;
}

int RunWindow(engine::Engine& engine, const RunOptions& options) {
  std::string error;
  auto platform = sdl::SdlPlatform::Open(engine.log, error);
  if (!platform) {
    std::cerr << error << "\n";
    return 1;
  }
  // Sources that play as the first scene wakes need the sound device already.
  engine.audioMixer = platform->Audio();
  engine.LoadSceneNow(options.firstScene);
  int status = 0;
  if (options.script.empty()) {
    std::optional<DumpOnRequest> dumps;
    if (!options.dumpFile.empty()) dumps.emplace(options.dumpFile);
    sdl::RunWindowed(engine, *platform, [&] {
      if (dumps) dumps->AfterFrame(engine);
    });
    if (dumps) dumps->Write(engine);
  } else status = RunScript(engine, *platform, options, [&] { sdl::ShowScriptFrame(engine, *platform); });
  engine.Quit();
  engine.audioMixer = nullptr;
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
  return options.headless ? RunHeadless(engine, options) : RunWindow(engine, options);
}

}  // namespace app

#include "app/RunGame.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>

#include "app/ClipLengths.h"
#include "app/DataDir.h"
#include "app/DataFolder.h"
#include "app/DataFolderLock.h"
#include "app/DumpOnRequest.h"
#include "app/RecordWindow.h"
#include "app/ScriptRunner.h"
#include "game/localisation/SystemLanguage.h"
#include "game/settings/PlayerSettings.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/sdl/EndSignals.h"
#include "platform/sdl/RunLoop.h"
#include "platform/sdl/SoftwareCanvas.h"
#include "scenes/Scenes.h"

namespace app {

namespace {

int RunScript(engine::Engine& engine, engine::Platform& platform, const RunOptions& options,
              std::function<void()> afterFrame = {}) {
  ScriptRunner runner(engine, platform, std::cout, std::cerr);
  runner.OnFrame(std::move(afterFrame));
  runner.WriteScreenshotsIn(options.screenshotDir);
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
  // Listening before anything else, so a request that comes early cannot end the game.
  std::optional<DumpOnRequest> dumps;
  if (!options.dumpFile.empty()) dumps.emplace(options.dumpFile);
  headless::HeadlessPlatform platform(sdl::SoftwareScreenshots(engine.log));
  ClipLengths lengths;
  engine.audioMixer = &lengths;
  engine.LoadSceneNow(options.firstScene);
  int status = RunScript(engine, platform, options, [&] {
    if (dumps) dumps->AfterFrame(engine);
  });
  if (dumps) dumps->Write(engine);
  engine.Quit();
  engine.audioMixer = nullptr;
  return status;
}

// A code that gives the game this language, on any machine.
std::string LanguageCode(game::SystemLanguage language) {
  switch (language) {
    case game::SystemLanguage::English: return "en";
    case game::SystemLanguage::Russian: return "ru";
    case game::SystemLanguage::Ukrainian: return "uk";
    case game::SystemLanguage::German: return "de";
    case game::SystemLanguage::French: return "fr";
    case game::SystemLanguage::Spanish: return "es";
    case game::SystemLanguage::Unknown: break;
  }
  return "C";
}

// A recording that cannot be written is told once and play goes on without it.
struct RecordingFile {
  std::ofstream file;
  std::optional<Recorder> recorder;
};

void StartRecording(RecordingFile& recording, const RunOptions& options, const std::filesystem::path& dataDir,
                    uint64_t seed, engine::Log& log) {
  RecordingStart start;
  start.scene = options.firstScene;
  start.seed = seed;
  if (!options.game.language.empty())
    start.language = LanguageCode(game::SystemLanguageFromLocale(options.game.language));
  // The device's language differs from machine to machine; the replay plays on this one's.
  start.locale = LanguageCode(game::DeviceSystemLanguage(""));
  std::vector<std::string> problems;
  start.files = ReadDataFiles(dataDir, problems);
  if (!options.game.worldFile.empty()) {
    start.world = ReadSmallFile(options.game.worldFile, kMaxRecordedFileBytes);
    if (!start.world) problems.push_back("the level data is not in the recording: unreadable or larger than 1 MiB");
  }
  for (const std::string& problem : problems) log.Write("recording: " + problem);
  recording.file.open(options.record, std::ios::binary | std::ios::trunc);
  recording.recorder.emplace(recording.file, options.record.string(), start, log, std::cerr);
}

int RunWindow(engine::Engine& engine, const RunOptions& options, RecordingFile& recording) {
  // Listening before the window opens, so a request that comes early cannot end the game.
  std::optional<DumpOnRequest> dumps;
  if (!options.dumpFile.empty()) dumps.emplace(options.dumpFile);
  std::string error;
  auto platform = sdl::SdlPlatform::Open(engine.log, error, game::StoredWindow(engine.settings));
  if (!platform) {
    std::cerr << error << "\n";
    return 1;
  }
  // Sources that play as the first scene wakes need the sound device already. Without one, the
  // sounds still last as long as they would with it.
  ClipLengths lengths;
  engine.audioMixer = platform->Audio() ? platform->Audio() : &lengths;
  engine.display = platform.get();
  game::ApplyPlayerSettings(engine);
  // The same end as a closed window's, for the save's sake, when the display goes away.
  sdl::OnDisplayLost([&] {
    if (recording.recorder) recording.recorder->Finish();
    recording.file.flush();
    if (dumps) dumps->Write(engine);
    engine.Quit();
  });
  engine.LoadSceneNow(options.firstScene);
  int status = 0;
  if (options.script.empty()) {
    sdl::WindowedHooks hooks;
    hooks.afterFrame = [&] {
      game::KeepWindowSettings(engine);
      if (dumps) dumps->AfterFrame(engine);
    };
    hooks.whileHeld = [&] {
      if (dumps) dumps->AfterFrame(engine);
    };
    if (recording.recorder) RecordWindowedSession(*recording.recorder, engine, *platform, hooks);
    sdl::RunWindowed(engine, *platform, hooks);
    // The window may have moved behind another one, where no frame ran to note it.
    game::KeepWindowSettings(engine);
    if (recording.recorder) recording.recorder->Finish();
    if (dumps) dumps->Write(engine);
  } else
    status = RunScript(engine, *platform, options, [&] {
      sdl::ShowScriptFrame(engine, *platform);
      game::KeepWindowSettings(engine);
    });
  sdl::OnDisplayLost({});
  engine.Quit();
  engine.audioMixer = nullptr;
  engine.display = nullptr;
  return status;
}

}  // namespace

GameConfig FindGameConfig(std::ostream& err) {
  GameConfig config;
  const DataSearch search = FindGameData();
  if (search.found) {
    config.assetsDir = *search.found;
    return config;
  }
  config.dataMissing = NoDataMessage(search);
  err << config.dataMissing << "\n";
  if (!search.looked.empty()) config.assetsDir = search.looked.front();
  return config;
}

int RunGame(const RunOptions& options) {
  if (!options.record.empty() && (options.headless || !options.script.empty())) {
    std::cerr << "--record records play in the window, without --headless or --script\n";
    return 2;
  }
  engine::EngineOptions eo;
  eo.seed = options.seeded ? options.seed
                           : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  if (options.dataDir.empty()) {
    auto dataDir = DefaultDataDir();
    if (!dataDir) {
      std::cerr << "no home folder to keep the game's data in (XDG_DATA_HOME, HOME and the user's passwd entry "
                   "give none): start it with --data-dir DIR\n";
      return 2;
    }
    eo.dataDir = *dataDir;
  } else {
    eo.dataDir = options.dataDir;
  }
  eo.shuffleSequences = options.shuffleSequences;
  // Held until the process ends, by every copy that plays on this folder, so two never write it.
  DataFolderLock lock;
  std::string lockError;
  const auto locked = lock.Take(eo.dataDir, lockError);
  eo.dataReadOnly = locked == DataFolderLock::Outcome::HeldElsewhere;
  engine::Engine engine(eo);
  engine.log.EchoTo(options.echoLog);
  if (eo.dataReadOnly) {
    engine.log.Write("another copy of the game uses " + eo.dataDir.string() + ": this one saves nothing");
    std::cerr << "another copy of the game uses " << eo.dataDir.string() << ": this one plays without saving\n";
  }
  if (!lockError.empty()) engine.log.Write("data folder not locked: " + lockError);
  scenes::RegisterScenes(engine, options.game);
  if (!engine.HasScene(options.firstScene)) {
    std::cerr << "unknown scene " << options.firstScene << "\n";
    return 2;
  }
  if (options.headless) return RunHeadless(engine, options);
  // The data folder's files are taken as the session finds them, before the first scene reads
  // and writes them.
  RecordingFile record;
  if (!options.record.empty()) StartRecording(record, options, eo.dataDir, eo.seed, engine.log);
  return RunWindow(engine, options, record);
}

}  // namespace app

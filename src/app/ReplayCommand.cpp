/*
 * Turns a recording back into a run of the game. The text is read and parsed before anything is
 * made on disk; then its data files, script and level data are laid out in a temporary folder, and
 * the run options point a seeded, headless RunGame at them. The folder and the locale override
 * undo themselves when they are destroyed, so both have to stay in scope until the run is over and
 * its dump has been read.
 */
#include "app/ReplayCommand.h"

#include <cstdlib>
#include <exception>
#include <optional>
#include <ostream>

#include "app/Recording.h"
#include "app/RunGame.h"
#include "engine/DurableFile.h"

namespace app {

namespace {

namespace fs = std::filesystem;

// A fresh folder of its own, gone with this object.
struct TemporaryFolder {
  fs::path path;
  // mkdtemp writes the name it chose over the X's, so it needs a buffer it may change. `path` is
  // set only on success, and an empty path is how the caller learns of a failure.
  TemporaryFolder() {
    std::string name = (fs::temp_directory_path() / "olympus-forge-replay-XXXXXX").string();
    if (mkdtemp(name.data())) path = name;
  }
  ~TemporaryFolder() {
    // The error-code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    if (!path.empty()) fs::remove_all(path, ec);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
};

// LC_ALL, which decides the device's language before LC_MESSAGES and LANG, for this object's life.
class LocaleOverride {
 public:
  explicit LocaleOverride(const std::string& locale) {
    // Copied before setenv, which may invalidate the pointer getenv gave. An empty optional means
    // the variable was unset, which differs from set but empty, and the destructor restores
    // either.
    if (const char* old = std::getenv("LC_ALL")) previous_ = old;
    setenv("LC_ALL", locale.c_str(), 1);
  }
  ~LocaleOverride() {
    if (previous_)
      setenv("LC_ALL", previous_->c_str(), 1);
    else
      unsetenv("LC_ALL");
  }
  LocaleOverride(const LocaleOverride&) = delete;
  LocaleOverride& operator=(const LocaleOverride&) = delete;

 private:
  std::optional<std::string> previous_;
};

bool WriteFile(const fs::path& file, const std::string& bytes) { return engine::WriteFileDurably(file, bytes).empty(); }

}  // namespace

int RunReplayCommand(const fs::path& file, const fs::path& dumpFile, std::ostream& out, std::ostream& err) {
  auto text = ReadSmallFile(file, kMaxRecordingBytes);
  if (!text) {
    err << "cannot read " << file.string() << " (or it is larger than 256 MiB)\n";
    return 2;
  }
  std::string error;
  auto recording = ParseRecording(*text, error);
  if (!recording) {
    err << file.string() << ": " << error << "\n";
    return 2;
  }
  TemporaryFolder folder;
  if (folder.path.empty()) {
    err << "cannot make a temporary folder\n";
    return 1;
  }
  RunOptions options;
  options.headless = true;
  options.dataDir = folder.path / "data";
  options.firstScene = recording->start.scene;
  options.seed = recording->start.seed;
  options.seeded = true;
  options.game = FindGameConfig(err);
  options.game.language = recording->start.language;
  options.script = (folder.path / "session.txt").string();
  options.dumpFile = dumpFile.empty() ? folder.path / "dump.json" : dumpFile;
  std::string script;
  for (const std::string& line : recording->script) script += line + "\n";
  std::error_code ec;
  // The folder has to exist before files go into it, and each `ready &&` skips the remaining
  // writes once one has failed.
  bool ready = fs::create_directory(options.dataDir, ec) && WriteFile(options.script, script);
  // Only the names the game keeps are written, each under the fresh folder.
  for (const auto& [name, bytes] : recording->start.files) ready = ready && WriteFile(options.dataDir / name, bytes);
  if (recording->start.world) {
    options.game.worldFile = folder.path / "world.json";
    ready = ready && WriteFile(options.game.worldFile, *recording->start.world);
  }
  if (!ready) {
    err << "cannot write the replay's files in " << folder.path.string() << "\n";
    return 1;
  }
  // The game takes the device's language from the locale; the replay plays on the recorded one's.
  LocaleOverride locale(recording->start.locale);
  int status;
  try {
    status = RunGame(options);
  } catch (const std::exception& e) {
    // Caught here so that the temporary folder still goes.
    err << "the replay stopped: " << e.what() << "\n";
    return 1;
  }
  // Without a dump file of the caller's, the dump went into the temporary folder, so it is copied
  // out before that folder goes. A missing dump leaves the script's status as it is.
  if (dumpFile.empty()) {
    auto dump = ReadSmallFile(options.dumpFile, kMaxRecordingBytes);
    if (dump)
      out << *dump;
    else
      err << "the replay wrote no state dump\n";
  }
  return status;
}

}  // namespace app

#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace app {

// What a recorded session starts from, so that a replay on another machine runs the same frames:
// the first scene, the seed, the language given with --lang, the device's language (which the
// game uses unless --lang or the player's stored choice says otherwise), the data folder's files
// and the level data given with --world. A recording is this block in comment lines, then script
// commands:
//   #! args: --scene Splash --seed 42
//   #! locale: ru
//   #! file: vardel.dat AAEAAAD/////...
//   #! world: eyJXb3JsZCI6...
struct RecordingStart {
  std::string scene;
  uint64_t seed = 0;
  std::string language;                      // empty when --lang was not given
  std::string locale;                        // the device's language: en, ru, uk, or C for one the game does not know
  std::map<std::string, std::string> files;  // by name in the data folder: the bytes
  std::optional<std::string> world;
};

// The data folder's files a session starts from; a replay writes no other name.
const std::vector<std::string>& RecordedDataFiles();
inline constexpr size_t kMaxRecordedFileBytes = 1 << 20;  // as large as any file the game reads
inline constexpr size_t kMaxRecordingBytes = 256u << 20;

// The recorded files that are in `folder`. One too large or unreadable is left out, with a
// reason in `problems`.
std::map<std::string, std::string> ReadDataFiles(const std::filesystem::path& folder,
                                                 std::vector<std::string>& problems);
// Reads a file of at most `maxBytes`; null when it is absent, larger or unreadable.
std::optional<std::string> ReadSmallFile(const std::filesystem::path& file, size_t maxBytes);

void WriteRecordingStart(std::ostream& out, const RecordingStart& start);

struct Recording {
  RecordingStart start;
  std::vector<std::string> script;  // every line of the file, the start block as comments
};
// Accepts only what the recorder writes: the start block, then the recorded commands (comments
// and blank lines aside). Null with the reason in `error` otherwise.
std::optional<Recording> ParseRecording(const std::string& text, std::string& error);

}  // namespace app

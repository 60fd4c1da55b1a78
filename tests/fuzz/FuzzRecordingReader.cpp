// The recording reader on any bytes: it must never crash, and a recording it accepts holds only
// what the recorder writes and reads back the same once its start block is written anew.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <sstream>

#include "app/Recording.h"

namespace {

void Check(bool holds) {
  if (!holds) std::abort();
}

bool SameStart(const app::RecordingStart& a, const app::RecordingStart& b) {
  return a.scene == b.scene && a.seed == b.seed && a.language == b.language && a.locale == b.locale &&
         a.files == b.files && a.world == b.world;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  auto recording = app::ParseRecording({reinterpret_cast<const char*>(data), size}, error);
  if (!recording) {
    Check(!error.empty());
    return 0;
  }
  const app::RecordingStart& start = recording->start;
  const auto& known = app::RecordedDataFiles();
  for (const auto& [name, bytes] : start.files)
    Check(std::find(known.begin(), known.end(), name) != known.end() && bytes.size() <= app::kMaxRecordedFileBytes);
  Check(!start.world || start.world->size() <= app::kMaxRecordedFileBytes);
  Check(!start.scene.empty() && !start.locale.empty());

  std::ostringstream again;
  app::WriteRecordingStart(again, start);
  for (const auto& line : recording->script)
    if (line.compare(0, 2, "#!") != 0) again << line << "\n";
  auto reread = app::ParseRecording(again.str(), error);
  Check(reread && SameStart(reread->start, start));
  return 0;
}

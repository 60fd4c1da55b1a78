#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "app/play/PlayBot.h"

namespace app {

struct PlayOptions {
  int runs = 200;
  std::vector<BotKind> bots{BotKind::novice, BotKind::skilled};
  int first = 0;
  int last = 23;
  int jobs = 1;
  std::filesystem::path csv;
};

// Reads `--runs N --bot novice|skilled --levels A-B --jobs J --csv FILE`; false, with the
// reason in `error`, on anything else.
bool ParsePlayOptions(const std::vector<std::string>& args, PlayOptions& options, std::string& error);

// `levels play`: every level of the range that a button opens, played `runs` times by each
// bot with seeds 1 to `runs`, in `jobs` processes side by side; a table of the results on
// `out`, and the same as CSV when asked. The results do not depend on `jobs`.
int RunLevelsPlay(const PlayOptions& options, const std::filesystem::path& worldFile, std::ostream& out,
                  std::ostream& err);

}  // namespace app

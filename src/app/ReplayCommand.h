#pragma once

#include <filesystem>
#include <iosfwd>

namespace app {

// `olympus-forge replay FILE [--dump OUT]`: plays a recorded session headless from a fresh data
// folder made of the files it carries, then prints (or writes to OUT) the final state dump.
// Exit status: the script's, or 2 when FILE is not a recording the game wrote.
int RunReplayCommand(const std::filesystem::path& file, const std::filesystem::path& dumpFile, std::ostream& out,
                     std::ostream& err);

}  // namespace app

#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace app {

// `levels check [FILE]`: validates level data (the shipped world when no file is given) and
// prints one line per fault. Exit status 0 when the data is sound, 1 on a fault, 2 on a usage
// error. `levels play ...` plays the levels of `world` (the shipped world when empty) with the
// bots and reports how they fared.
int RunLevelsCommand(const std::vector<std::string>& args, const std::filesystem::path& world, std::ostream& out,
                     std::ostream& err);

}  // namespace app

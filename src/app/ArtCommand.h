#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace app {

// `olympus-forge art icon SIZE FILE`: the game's icon, SIZE pixels square (16 to 1024), as a PNG
// file; the desktop's icons are made so at build time. 0 on success, 1 when the file cannot be
// written, 2 on a usage error.
int RunArtCommand(const std::vector<std::string>& args, std::ostream& err);

}  // namespace app

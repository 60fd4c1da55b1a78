#include "app/LevelsCommand.h"

#include "app/DataFolder.h"
#include "game/board/WorldReader.h"

namespace app {

int RunLevelsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.empty() || args[0] != "check" || args.size() > 2) {
    err << "usage: olympus-forge levels check [FILE]\n";
    return 2;
  }
  std::filesystem::path file;
  if (args.size() == 2)
    file = args[1];
  else {
    const DataSearch search = FindGameData();
    if (!search.found) {
      err << NoDataMessage(search) << "\n";
      return 1;
    }
    file = *search.found / "levels" / "world.json";
  }
  // Checking needs only the kinds' names, not pieces that could be built.
  auto named = [](const std::string& tag) { return engine::Template{tag, {}}; };
  game::WorldRead read = game::ReadWorldFile(file, named);
  for (auto& fault : read.faults) err << fault << "\n";
  if (!read.world) return 1;
  out << file.string() << ": " << read.world->levels.size() << " levels, no faults\n";
  return 0;
}

}  // namespace app

/*
 * Splits `levels` into its two subcommands: `play` hands the remaining words to the option parser
 * and then to the bots' run, `check` reads one world file and reports on it. The return value is
 * meant as the process's exit status.
 */
#include "app/LevelsCommand.h"

#include "app/DataFolder.h"
#include "app/play/LevelsPlay.h"
#include "game/board/WorldReader.h"

namespace app {

namespace {

constexpr const char* kUsage =
    "usage: olympus-forge levels check [FILE]\n"
    "       olympus-forge [--world FILE] levels play [--runs N] [--bot novice|skilled] [--levels A-B] [--jobs J] "
    "[--csv FILE]\n";

}  // namespace

int RunLevelsCommand(const std::vector<std::string>& args, const std::filesystem::path& world, std::ostream& out,
                     std::ostream& err) {
  if (!args.empty() && args[0] == "play") {
    PlayOptions options;
    std::string error;
    if (!ParsePlayOptions({args.begin() + 1, args.end()}, options, error)) {
      err << error << "\n" << kUsage;
      return 2;
    }
    return RunLevelsPlay(options, world, out, err);
  }
  // `check` takes at most one file after it; no words, an unknown word or a further argument end
  // in the usage text.
  if (args.empty() || args[0] != "check" || args.size() > 2) {
    err << kUsage;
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
  // Without a world the faults just printed are the explanation, so nothing more is said.
  if (!read.world) return 1;
  out << file.string() << ": " << read.world->levels.size() << " levels, no faults\n";
  return 0;
}

}  // namespace app

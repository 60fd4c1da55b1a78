/*
 * Builds an ordered list of candidate folders and settles on the first that holds both the lang
 * folder and levels/world.json. The list of places is returned with the result, since the message
 * for a failed search is written from it.
 */
#include "app/DataFolder.h"

#include <cstdlib>

namespace app {

namespace {

bool HoldsGameData(const std::filesystem::path& dir) {
  std::error_code ec;
  // The error_code overloads make a place that cannot be examined count as one without data
  // instead of throwing.
  return std::filesystem::is_directory(dir / "lang", ec) &&
         std::filesystem::is_regular_file(dir / "levels" / "world.json", ec);
}

}  // namespace

DataSearch FindDataFolder(const char* fromEnvironment, const std::filesystem::path& program) {
  DataSearch search;
  if (fromEnvironment && *fromEnvironment) search.looked.emplace_back(fromEnvironment);
  std::error_code ec;
  // The real file, so that a link to the program elsewhere still finds its data.
  const auto bin = std::filesystem::canonical(program, ec).parent_path();
  // After a failure `bin` is empty, and the three places would turn into paths relative to the
  // working folder.
  if (!ec) {
    search.looked.push_back(bin.parent_path() / "share" / "olympus-forge");
    search.looked.push_back(bin / "assets");
    search.looked.push_back(bin.parent_path() / "assets");
  }
  for (const auto& dir : search.looked) {
    if (HoldsGameData(dir)) {
      search.found = dir;
      break;
    }
  }
  return search;
}

DataSearch FindGameData() { return FindDataFolder(std::getenv("OLYMPUS_FORGE_DATA"), "/proc/self/exe"); }

std::string NoDataMessage(const DataSearch& search) {
  std::string message = "The game's data (levels/world.json and lang/) was not found. Looked in:";
  for (const auto& dir : search.looked) message += "\n  " + dir.string();
  if (search.looked.empty()) message += "\n  (nowhere: the program's own folder is unknown)";
  message += "\nSet OLYMPUS_FORGE_DATA to the folder that holds it.";
  return message;
}

}  // namespace app

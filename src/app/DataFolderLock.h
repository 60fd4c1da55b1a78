#pragma once

#include <filesystem>
#include <string>

namespace app {

// An advisory lock on the data folder, so that two copies of the game never write one save: the
// first copy holds it until its process ends (the system lets it go even after a crash).
class DataFolderLock {
 public:
  static constexpr const char* kFileName = "olympus-forge.lock";

  enum class Outcome { Held, HeldElsewhere, Unavailable };

  // Takes the lock on `folder`, making the folder if need be. `Unavailable` (with `error`) when
  // the lock file cannot be opened: the folder is not writable anyway, and the game plays on.
  Outcome Take(const std::filesystem::path& folder, std::string& error);
  ~DataFolderLock();
  DataFolderLock() = default;
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

 private:
  int fd_ = -1;
};

}  // namespace app

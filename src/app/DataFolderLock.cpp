/*
 * Opens a lock file in the folder and takes an exclusive flock on it without waiting. The lock
 * belongs to the open descriptor, so fd_ must stay open for as long as the folder is to be held.
 */
#include "app/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace app {

DataFolderLock::Outcome DataFolderLock::Take(const std::filesystem::path& folder, std::string& error) {
  std::error_code ec;
  // A folder that could not be made shows up as a failed open below, which gives the reason.
  std::filesystem::create_directories(folder, ec);
  const std::string file = (folder / kFileName).string();
  // Close-on-exec, so that nothing the game starts keeps the folder locked after it.
  fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd_ < 0) {
    error = "cannot open " + file + ": " + std::strerror(errno);
    return Outcome::Unavailable;
  }
  while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    if (errno == EWOULDBLOCK) return Outcome::HeldElsewhere;
    error = "cannot lock " + file + ": " + std::strerror(errno);
    return Outcome::Unavailable;
  }
  return Outcome::Held;
}

DataFolderLock::~DataFolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace app

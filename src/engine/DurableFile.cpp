#include "engine/DurableFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace engine {

namespace {

std::string Failure(const char* what, const std::string& path) {
  return std::string(what) + " " + path + ": " + std::strerror(errno);
}

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  // Closing can report a failed write-back, so its result counts.
  bool Close() {
    int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

std::string WriteAll(int fd, std::string_view bytes, const std::string& path) {
  for (std::size_t done = 0; done < bytes.size();) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Failure("cannot write", path);
    if (n == 0) {
      errno = ENOSPC;
      return Failure("cannot write", path);
    }
    done += static_cast<std::size_t>(n);
  }
  return {};
}

std::string SyncFolder(const std::filesystem::path& folder) {
  std::string path = folder.empty() ? "." : folder.string();
  Descriptor fd(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.get() < 0) return Failure("cannot open folder", path);
  // Some file systems cannot flush a folder; the rename has been made all the same.
  if (::fsync(fd.get()) != 0 && errno != EINVAL && errno != EROFS) return Failure("cannot flush folder", path);
  return {};
}

}  // namespace

std::string WriteFileDurably(const std::filesystem::path& file, std::string_view bytes,
                             const std::function<void()>& beforeReplace) {
  // A name of its own, so that two writers of one file never share a temporary file.
  std::string temp = file.string() + ".tmp-XXXXXX";
  Descriptor fd(::mkostemp(temp.data(), O_CLOEXEC));
  if (fd.get() < 0) return Failure("cannot create a temporary file for", file.string());
  auto abandon = [&](std::string error) {
    ::unlink(temp.c_str());
    return error;
  };
  // The file keeps the mode it had; a new one gets the usual mode of a data file, not mkstemp's 0600.
  struct stat old {};
  mode_t mode = ::stat(file.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
  if (::fchmod(fd.get(), mode) != 0) return abandon(Failure("cannot set the mode of", temp));
  if (std::string error = WriteAll(fd.get(), bytes, temp); !error.empty()) return abandon(error);
  if (::fsync(fd.get()) != 0) return abandon(Failure("cannot flush", temp));
  if (!fd.Close()) return abandon(Failure("cannot close", temp));
  if (beforeReplace) beforeReplace();
  if (::rename(temp.c_str(), file.c_str()) != 0) return abandon(Failure("cannot replace", file.string()));
  return SyncFolder(file.parent_path());
}

}  // namespace engine

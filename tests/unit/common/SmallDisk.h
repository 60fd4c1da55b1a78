#pragma once

#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace testbots {

// A small tmpfs of the test's own, to fill up as a player's disk fills. Mounting needs root (CI
// runs as root); elsewhere `skipReason` says why and the test skips.
class SmallDisk {
 public:
  explicit SmallDisk(const std::string& name) {
    std::string pattern = (std::filesystem::temp_directory_path() / ("of-disk-" + name + "-XXXXXX")).string();
    if (!::mkdtemp(pattern.data())) {
      skipReason = "cannot make a folder to mount: " + std::string(std::strerror(errno));
      return;
    }
    folder = pattern;
    if (::mount("tmpfs", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=256k,mode=0755") != 0) {
      skipReason = "cannot mount a small tmpfs (needs root): " + std::string(std::strerror(errno));
      return;
    }
    mounted_ = true;
  }
  ~SmallDisk() {
    if (mounted_) ::umount2(folder.c_str(), MNT_DETACH);
    std::error_code ec;
    if (!folder.empty()) std::filesystem::remove(folder, ec);
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  // Takes every free block, as another program filling the disk would.
  void Fill() {
    std::ofstream filler(folder / "filler", std::ios::binary | std::ios::app);
    std::vector<char> block(4096, 'x');
    while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
    }
  }
  void Free() {
    std::error_code ec;
    std::filesystem::remove(folder / "filler", ec);
  }

  std::filesystem::path folder;
  std::string skipReason;  // empty once mounted

 private:
  bool mounted_ = false;
};

}  // namespace testbots

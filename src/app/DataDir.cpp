#include "app/DataDir.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace app {

namespace {

// The XDG rules ignore a relative path; an empty one is as good as unset.
bool Absolute(const char* path) { return path && *path == '/'; }

std::string PasswdHome() {
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir) return {};
  return found->pw_dir;
}

}  // namespace

std::optional<std::filesystem::path> DataDirFrom(const char* xdgDataHome, const char* home, const char* passwdHome) {
  std::filesystem::path base;
  if (Absolute(xdgDataHome))
    base = xdgDataHome;
  else if (Absolute(home))
    base = std::filesystem::path(home) / ".local/share";
  else if (Absolute(passwdHome))
    base = std::filesystem::path(passwdHome) / ".local/share";
  else
    return std::nullopt;
  return base / "OlympusForge" / "OlympusForge";
}

std::optional<std::filesystem::path> DefaultDataDir() {
  const char* home = std::getenv("HOME");
  // The passwd entry is asked only when HOME does not serve.
  std::string passwdHome = Absolute(home) ? std::string() : PasswdHome();
  return DataDirFrom(std::getenv("XDG_DATA_HOME"), home, passwdHome.c_str());
}

}  // namespace app

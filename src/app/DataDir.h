#pragma once

#include <filesystem>
#include <optional>

namespace app {

// The persistent data folder where the platform keeps an app's files, after the XDG Base
// Directory rules: $XDG_DATA_HOME when it is an absolute path, else $HOME/.local/share, with
// HOME unset or not absolute the home folder of the user's passwd entry. Null when none of them
// gives one: the game's data never lands in the working folder unasked.
std::optional<std::filesystem::path> DefaultDataDir();

// The same from the values given; null for a value that is absent.
std::optional<std::filesystem::path> DataDirFrom(const char* xdgDataHome, const char* home, const char* passwdHome);

}  // namespace app

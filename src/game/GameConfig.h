#pragma once

#include <filesystem>
#include <string>

// What the command line hands to the game's scenes.
struct GameConfig {
  std::filesystem::path assetsDir = "assets";
  std::filesystem::path worldFile;  // empty: the shipped world in the assets
  std::string language;             // empty: the device's language
  std::string dataMissing;          // non-empty: no data was found, and this says where the game looked
};

#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Scene.h"
#include "game/board/World.h"

namespace game {

// Gives the piece template of a kind; the level data names piece templates by their tag.
using PieceTemplateFor = std::function<engine::Template(const std::string& tag)>;

// A world read from level data, or the faults that kept it from being read: one line each,
// naming the level and the entry.
struct WorldRead {
  std::shared_ptr<World> world;  // null when there are faults
  std::vector<std::string> faults;
};

// A level data file's JSON, or why it cannot be had. The file is read at most once and only up
// to kMaxWorldBytes, so a device or a huge file is refused before it costs time or memory.
struct WorldFile {
  nlohmann::json data;  // null when there are faults
  std::vector<std::string> faults;
};

WorldFile LoadWorldFile(const std::filesystem::path& file);
// The same for level data already in memory; `name` leads its fault lines.
WorldFile ParseWorldText(std::string_view text, const std::string& name);
WorldRead ReadWorld(const nlohmann::json& data, const PieceTemplateFor& pieceTemplate);
WorldRead ReadWorldFile(const std::filesystem::path& file, const PieceTemplateFor& pieceTemplate);

// Outside text as a fault line shows it: a long one is cut, never inside a UTF-8 sequence.
std::string FaultText(const std::string& text);

// The world file's object that holds the arena scene's own values, which the arena reads itself.
inline constexpr const char* kArenaValuesKey = "arena";

// What level data may hold. The shipped world is 12 KiB, with 24 levels of a few entries each.
inline constexpr std::size_t kMaxWorldBytes = 1 << 20;  // so that it always fits in a recording too
inline constexpr int kMaxWorldDepth = 16;               // nesting of lists and objects
inline constexpr std::size_t kMaxLevels = 100;          // the save record keeps 100 levels' flags and stars
inline constexpr std::size_t kMaxListEntries = 16;      // dots, scoreGoals, levelGoals, levelWin
inline constexpr std::size_t kMaxTextBytes = 64;        // tags, picture and item names
inline constexpr std::size_t kMaxWorldFaults = 100;     // reported; the rest are counted

// The board sizes a level may have: what fits the portrait screen.
inline constexpr int kMinBoardSize = 3;
inline constexpr int kMaxBoardSize = 9;
// Every cell once, and a breakable tile under a lock shares its cell.
inline constexpr std::size_t kMaxLayoutEntries = 2 * kMaxBoardSize * kMaxBoardSize;

}  // namespace game

#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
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

WorldRead ReadWorld(const nlohmann::json& data, const PieceTemplateFor& pieceTemplate);
WorldRead ReadWorldFile(const std::filesystem::path& file, const PieceTemplateFor& pieceTemplate);

// The world file's object that holds the arena scene's own values, which the arena reads itself.
inline constexpr const char* kArenaValuesKey = "arena";

// The board sizes a level may have: what fits the portrait screen.
inline constexpr int kMinBoardSize = 3;
inline constexpr int kMaxBoardSize = 9;

}  // namespace game

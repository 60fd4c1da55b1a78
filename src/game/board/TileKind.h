#pragma once

#include <optional>
#include <string_view>

namespace game {

// What a layout entry puts in its cell.
enum class TileKind : int { Breakable = 0, Blunk = 1, Lock = 2, Ice = 3, Slime = 4, Normal = 5 };

const char* ToString(TileKind kind);
std::optional<TileKind> TileKindNamed(std::string_view name);

}  // namespace game

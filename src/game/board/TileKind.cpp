/*
 * Translates tile kinds to their layout names and back through one table; a value outside the
 * table prints as "Normal", while a name that matches no entry exactly gives nullopt, leaving the
 * caller to report it.
 */
#include "game/board/TileKind.h"

#include <array>
#include <utility>

namespace game {

namespace {
constexpr std::array<std::pair<TileKind, const char*>, 6> kNames{{
    {TileKind::Breakable, "Breakable"},
    {TileKind::Blunk, "Blunk"},
    {TileKind::Lock, "Lock"},
    {TileKind::Ice, "Ice"},
    {TileKind::Slime, "Slime"},
    {TileKind::Normal, "Normal"},
}};
}  // namespace

const char* ToString(TileKind kind) {
  for (auto& [k, name] : kNames)
    if (k == kind) return name;
  return "Normal";
}

std::optional<TileKind> TileKindNamed(std::string_view name) {
  for (auto& [k, n] : kNames)
    if (name == n) return k;
  return std::nullopt;
}

}  // namespace game

#pragma once

#include <string_view>

#include "game/board/LevelKind.h"
#include "game/names/SceneNames.h"

namespace boardtest {

// The kind of level that the game's level scene of this name plays, as its builder sets it; the
// tests build their boards in scenes of the same names.
inline game::LevelKind LevelKindOf(std::string_view scene) {
  if (scene == game::scene::kHello) return game::LevelKind::godBattle;
  if (scene == game::scene::kArena) return game::LevelKind::arena;
  if (scene == game::scene::kExtraction) return game::LevelKind::forge;
  return game::LevelKind::practice;
}

}  // namespace boardtest

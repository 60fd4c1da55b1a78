// How the board's classes write references in the state dump.
#pragma once

#include <nlohmann/json.hpp>

#include "engine/Dump.h"
#include "engine/Graphics.h"
#include "engine/Scene.h"
#include "game/board/FindMatches.h"
#include "game/board/Found.h"

namespace game {

class Dot;

// A piece as its cell [colum, row]; null when absent.
nlohmann::json DumpPiece(const Dot* piece);
nlohmann::json DumpPieces(const PieceList& pieces);
// A template by its name; null when none is set.
nlohmann::json DumpTemplate(const engine::Template& what);
nlohmann::json DumpSprite(const engine::SpriteRenderer* sprite);

template <class T>
nlohmann::json DumpFound(const Found<T>& found) {
  return engine::DumpObject(found.object());
}

template <class T>
nlohmann::json DumpRef(const engine::Ref<T>& ref) {
  return engine::DumpObject(ref.object().get());
}

}  // namespace game

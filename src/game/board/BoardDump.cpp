/*
 * Turns pieces, templates and sprites into JSON values, with null for an absent one.
 */
#include "game/board/BoardDump.h"

#include "game/board/Dot.h"

namespace game {

nlohmann::json DumpPiece(const Dot* piece) {
  if (!piece || piece->gameObject().removed()) return nullptr;
  return nlohmann::json::array({piece->colum, piece->row});
}

// Missing pieces become null entries instead of being skipped, so the output has as many entries
// as the list.
nlohmann::json DumpPieces(const PieceList& pieces) {
  nlohmann::json out = nlohmann::json::array();
  for (auto& p : pieces) out.push_back(DumpPiece(p.get()));
  return out;
}

nlohmann::json DumpTemplate(const engine::Template& what) {
  if (!what) return nullptr;
  return what.name;
}

nlohmann::json DumpSprite(const engine::SpriteRenderer* sprite) {
  if (!sprite) return nullptr;
  return {{"sprite", sprite->sprite}, {"color", engine::JsonColor(sprite->color)}};
}

}  // namespace game

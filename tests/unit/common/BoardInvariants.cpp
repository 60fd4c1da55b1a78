/*
 * Walks the grid cell by cell and returns a description of the first broken rule, or an empty
 * string. The pieces met on the way are remembered and then compared with the live pieces of the
 * scene.
 */
#include "unit/common/BoardInvariants.h"

#include <map>

namespace boardtest {

std::vector<game::Dot*> LivePieces(const engine::Engine& engine) {
  std::vector<game::Dot*> live;
  engine.ForEachObject([&](engine::GameObject& o) {
    // A disabled Dot doesn't count as live, even while its object still exists.
    if (auto* d = o.GetComponent<game::Dot>(); d && d->enabled()) live.push_back(d);
  });
  return live;
}

std::string BrokenInvariant(const engine::Engine& engine, const game::_Board& board) {
  std::map<game::Dot*, int> seen;
  for (int c = 0; c < board.width; ++c)
    for (int r = 0; r < board.heigth; ++r) {
      std::string cell = "(" + std::to_string(c) + ", " + std::to_string(r) + ")";
      game::Dot* piece = board.PieceAt(c, r);
      if (!board.Playable(c, r)) {
        if (piece) return "a piece in the blank or ice cell " + cell;
        continue;
      }
      if (!piece) return "no piece in " + cell;
      if (piece->colum != c || piece->row != r)
        return "the piece in " + cell + " thinks it is in (" + std::to_string(piece->colum) + ", " +
               std::to_string(piece->row) + ")";
      if (++seen[piece] > 1) return "one piece in two cells, one of them " + cell;
    }
  // Every piece in the grid is in `seen` by now, so a live one that isn't there lies outside it.
  for (game::Dot* live : LivePieces(engine))
    if (!seen.count(live))
      return "a piece outside the grid at (" + std::to_string(live->colum) + ", " + std::to_string(live->row) + ")";
  return {};
}

}  // namespace boardtest

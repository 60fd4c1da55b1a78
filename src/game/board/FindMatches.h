#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "game/board/MatchType.h"

namespace game {

class _Board;
class Dot;

using PieceList = std::vector<engine::Ref<Dot>>;

// The scene's match finder: find passes mark lines of three and fire the special pieces in them.
class FindMatches : public engine::Behaviour {
 public:
  engine::Ref<_Board> board;
  bool att2 = false;
  PieceList currentMatches;

  void Start() override;

  void FindAllMatches();
  engine::Sequence FindAllMatchesCo();
  // The look at the grid a find pass makes once its wait is over.
  void ScanMatches();
  PieceList IsRowBomb(Dot& dot1, Dot& dot2, Dot& dot3);
  PieceList IscolumBomb(Dot& dot1, Dot& dot2, Dot& dot3);
  PieceList IsAdjacentBomb(Dot& dot1, Dot& dot2, Dot& dot3);
  PieceList GetRowPieces(int row);
  PieceList GetColumPieces(int colum);
  PieceList GetAdjacentPieces(int colum, int row);
  void MatchPicesofColor(const std::string& color);
  void AddToListAndMatch(Dot& dot);
  void GetNearbyPieces(Dot& dot1, Dot& dot2, Dot& dot3);
  void CheckBombs(const MatchType& matchType);

  const char* DumpName() const override { return "FindMatches"; }
  void Fields(engine::FieldVisitor& v) const override;

 private:
  void MakeSword(Dot& piece, float swipeAngle);
  // A colour bomb in a swept row sweeps its column and a row sword in a swept column its row;
  // the sweep stops at a line it has already swept in the same pass, or it could go on for ever.
  bool StartSweep(std::vector<bool>& swept, int line);
  void EndSweep();

  std::vector<Dot*> scan_;  // the grid as the pass under way read it
  std::vector<bool> sweptRows_;
  std::vector<bool> sweptColums_;
  int sweepDepth_ = 0;
  bool passUnderWay_ = false;
};

}  // namespace game

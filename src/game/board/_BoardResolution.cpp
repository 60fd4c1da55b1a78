// Destroying marked pieces: the special piece a shape leaves, obstacle damage, goals, sounds,
// battle effects and points.
#include "engine/Engine.h"
#include "game/board/Dot.h"
#include "game/board/FindMatches.h"
#include "game/board/PieceKinds.h"
#include "game/board/_BackgroundTail.h"
#include "game/board/_Board.h"
#include "game/presentation/Feedback.h"
#include "game/presentation/SoundManager.h"
#include "game/save/Saturating.h"

namespace game {

// Runs one wave of destruction. FillBoardCo raises streakValue before it calls this again for a
// cascade, so the combo feedback starts with the second wave.
void _Board::DestroyMatches() {
  if (feedback && streakValue >= 2) feedback->Combo(streakValue);
  // Must come before the list is cleared, since ColumOrRow reads the shape from it, and before the
  // loop, since a piece turned into a special one loses its mark there and so survives the wave.
  if (findMatches->currentMatches.size() > 3) CheckToMakeBombs();
  findMatches->currentMatches.clear();
  for (int colum = 0; colum < width; ++colum)
    for (int row = 0; row < heigth; ++row)
      if (PieceAt(colum, row)) DestroyMatchesAd(colum, row);
  StartSequence(DecreaseRowCo2());
}

// Compares every listed piece with the others of its tag, counting those in its column (c) and in
// its row (r), itself left out. Five in a row give r = 4 and type 1; a corner where two lines of
// three cross has r = 2 and c = 2, type 2; four in a row give r = 3, type 3. The first piece that
// fits a type decides. The result lives in the member matchType, so the next call overwrites it.
MatchType& _Board::ColumOrRow() {
  matchType.type = 0;
  matchType.color = "";
  const auto& list = findMatches->currentMatches;
  for (size_t i = 0; i < list.size(); ++i) {
    Dot* p = list[i].get();
    if (!p) continue;
    int c = 0, r = 0;
    for (size_t j = 0; j < list.size(); ++j) {
      Dot* q = list[j].get();
      if (j == i || !q || q->gameObject().tag != p->gameObject().tag) continue;
      if (q->colum == p->colum) ++c;
      if (q->row == p->row) ++r;
    }
    int type = r == 4 || c == 4 ? 1 : r == 2 && c == 2 ? 2 : r == 3 || c == 3 ? 3 : 0;
    if (type) {
      matchType.type = type;
      matchType.color = p->gameObject().tag;
      break;
    }
  }
  return matchType;
}

// Type 3 is left to FindMatches. Types 1 and 2 need a piece of the player's swap to carry the
// result, so with no currentDot they make nothing.
void _Board::CheckToMakeBombs() {
  if (findMatches->currentMatches.size() < 4) return;
  ColumOrRow();
  if (matchType.type == 3) {
    findMatches->CheckBombs(matchType);
    return;
  }
  if (matchType.type != 1 && matchType.type != 2) return;
  Dot* swiped = currentDot.get();
  if (!swiped) return;
  Dot* chosen = nullptr;
  // The moved piece is preferred, then the one it changed places with. Either must be marked and
  // have the color of the shape, because a swap can also complete a line of another color.
  if (swiped->isMatched && swiped->gameObject().tag == matchType.color) {
    chosen = swiped;
  } else if (Dot* other = swiped->otherDot.get();
             other && other->isMatched && other->gameObject().tag == matchType.color) {
    chosen = other;
  }
  if (!chosen) return;
  // Without the mark DestroyMatchesAd passes over this piece, so it stays on the board as the
  // special one.
  chosen->isMatched = false;
  if (matchType.type == 2)
    chosen->MakeWrappedBomb();
  else
    chosen->MakeColorBomb();
  if (feedback) feedback->SpecialMade(chosen->transform().position());
}

void _Board::DestroyMatchesAd(int colum, int row) {
  Dot* piece = PieceAt(colum, row);
  // Unmarked pieces end here, which lets DestroyMatches call this for each occupied cell.
  if (!piece || !piece->isMatched) return;
  const std::string tag = piece->gameObject().tag;
  HitTile(breakableTile, colum, row);
  HitTile(lockTiles, colum, row);
  // Ice is hit from the neighbouring cells, while the two tiles above are hit in the piece's own
  // cell.
  DamageIce(colum, row);
  if (goalManager) {
    goalManager->CompareGoal(tag);
    if (levelKind != LevelKind::godBattle) goalManager->UpdateGoals();
  }
  piece->OverAnimation();
  const PieceKind* kind = FindPieceKind(tag);
  if (kind && soundManager) (soundManager.get()->*kind->sound)();
  if (kind && kind->role != PieceRole::none && HeroFights(levelKind)) {
    if (kind->role == PieceRole::attacking) {
      if (findMatches->att2) {
        if (hephaistosScripts) hephaistosScripts->Att2Start();
        if (hephaistosAtt) hephaistosAtt->Gratt();
        if (levelKind == LevelKind::godBattle && saveScripts) saveScripts->Save();
      } else {
        if (hephaistosScripts) hephaistosScripts->AttStart();
        if (soundManager) soundManager->AttHero();
      }
    } else if (ArmedItems* items = fieldsInScene.get()) {
      // The test comes before the addition, so the shield can end a point or two over its top.
      // A shield of saved strengths at the top of the range stops there.
      int& shield = items->saveHero1;
      // With saveHero at 10, a shield of 10 still passes and ends at 12; one of 11 would end at
      // 13, and 12 or 13 stay as they are when saveHero is 11 or less.
      if (findMatches->att2 && shield <= items->saveHero && items->saveActive) shield = SaturatingAdd(shield, 2);
      if (!findMatches->att2 && shield <= items->itemCount && items->saveActive) shield = SaturatingAdd(shield, 1);
    }
    // Set for attacking and shielding pieces alike, even when the helpers above are absent.
    EnemyAttac = true;
  } else if (levelKind == LevelKind::forge && goalManager && tag == goalManager->thisGoal && hephaistosBuster) {
    hephaistosBuster->AttStart();
  }
  if (const engine::Template* particle = ParticleFor(tag)) {
    engine::GameObject* made = Instantiate(*particle, piece->transform().position());
    party = made;
    Destroy(made, 0.5f);
  }
  if (goalManager) engine().log.Write(goalManager->thisGoal);
  // A dying piece takes no more input and claims no cell while its "over" animation plays.
  piece->SetEnabled(false);
  Destroy(&piece->gameObject(), 0.5f);
  // With a basePieceValue of 20, a piece of the third wave brings 20 * 3 = 60 points.
  if (levelManager) levelManager->IncreaseScore(basePieceValue * streakValue);
  if (feedback) feedback->Points(piece->transform().position(), basePieceValue * streakValue);
  // The cell is emptied at once although the object lives on for half a second; DecreaseRowCo2
  // finds its gaps by these empty cells.
  allDots.at(colum, row) = {};
}

// Does not check the range, so callers pass cells inside the grid. A tile with no hit points left
// is dropped from its cell, and later hits there do nothing.
void _Board::HitTile(Grid<engine::Ref<_BackgroundTail>>& tiles, int colum, int row) {
  _BackgroundTail* tile = tiles.at(colum, row).get();
  if (!tile) return;
  tile->TakeDamage(1);
  if (tile->hitPoint <= 0) tiles.at(colum, row) = {};
}

// Hits the four side neighbours, not the cell itself or the diagonals. Ice that touches two
// destroyed pieces is hit twice in one wave.
void _Board::DamageIce(int colum, int row) {
  if (colum > 0) HitTile(iceTile, colum - 1, row);
  if (colum < width - 1) HitTile(iceTile, colum + 1, row);
  if (row > 0) HitTile(iceTile, colum, row - 1);
  if (row < heigth - 1) HitTile(iceTile, colum, row + 1);
}

// Touches ice only, and along the whole row; pieces and the other tiles are left alone.
void _Board::BombRow(int row) {
  for (int colum = 0; colum < width; ++colum) HitTile(iceTile, colum, row);
}

void _Board::BombColum(int colum) {
  for (int row = 0; row < heigth; ++row) HitTile(iceTile, colum, row);
}

// The pointer leads to a member of this board, so it must not outlive the board. An unknown tag
// and a kind without particles both give null, and the caller then shows no effect.
const engine::Template* _Board::ParticleFor(const std::string& tag) const {
  const PieceKind* kind = FindPieceKind(tag);
  if (!kind) return nullptr;
  switch (kind->particle) {
    case PieceParticle::pink: return &prtclePrefPink;
    case PieceParticle::yellow: return &prtclePrefYellow;
    case PieceParticle::green: return &prtclePrefGreen;
    case PieceParticle::blue: return &prtclePrefBlue;
    case PieceParticle::none: break;
  }
  return nullptr;
}

}  // namespace game

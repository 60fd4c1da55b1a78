/*
 * Writes the board's types through the field visitor, building records and grids out of simpler
 * fields. Enums become their names, and a record hands its members back to the visitor one at a
 * time. The three grid writers share WriteColumns and differ only in how they write a cell.
 */
#include "game/board/BoardFields.h"

#include "game/board/BlancWin.h"
#include "game/board/BlankGoal.h"
#include "game/board/Dot.h"
#include "game/board/MatchType.h"
#include "game/board/TileType.h"
#include "game/board/_BackgroundTail.h"

namespace game {

namespace {

// The outer array holds columns and each inner one runs up the rows, so a grid 2 wide and 3 high
// gives two arrays of three. Elements have no key, hence the null names.
template <class T, class Cell>
void WriteColumns(engine::FieldVisitor& v, const char* name, const Grid<T>& grid, Cell cell) {
  v.Array(name, [&] {
    for (int c = 0; c < grid.width(); ++c)
      v.Array(nullptr, [&] {
        for (int r = 0; r < grid.heigth(); ++r) cell(grid.at(c, r));
      });
  });
}

}  // namespace

void WriteField(engine::FieldVisitor& v, const char* name, const Dot* piece) {
  // A piece already removed from the scene counts as absent, even though the pointer still reaches
  // it.
  if (!piece || piece->gameObject().removed()) return v.Null(name);
  v.Array(name, [&] { v(nullptr, piece->colum)(nullptr, piece->row); });
}

void WriteField(engine::FieldVisitor& v, const char* name, GameState state) { v(name, ToString(state)); }
void WriteField(engine::FieldVisitor& v, const char* name, TileKind kind) { v(name, ToString(kind)); }
void WriteField(engine::FieldVisitor& v, const char* name, GameType type) { v(name, ToString(type)); }

void WriteField(engine::FieldVisitor& v, const char* name, const TileType& tile) {
  v.Object(name, [&] { v("x", tile.x)("y", tile.y)("tileKind", tile.tileKind); });
}

void WriteField(engine::FieldVisitor& v, const char* name, const MatchType& match) {
  v.Object(name, [&] { v("type", match.type)("color", match.color); });
}

void WriteField(engine::FieldVisitor& v, const char* name, const EndGameRequirements& requirements) {
  v.Object(name, [&] { v("gameType", requirements.gameType)("counterValue", requirements.counterValue); });
}

void WriteField(engine::FieldVisitor& v, const char* name, const BlancWin& win) {
  v.Object(name, [&] { v("countInv", win.countInv)("winSprite", win.winSprite)("name", win.name); });
}

void WriteField(engine::FieldVisitor& v, const char* name, const BlankGoal& goal) {
  v.Object(name, [&] {
    v("numberNeeded", goal.numberNeeded)("numberCollected", goal.numberCollected);
    v("goalSprite", goal.goalSprite)("matchValue", goal.matchValue);
  });
}

void WriteField(engine::FieldVisitor& v, const char* name, const Grid<bool>& cells) {
  WriteColumns(v, name, cells, [&](bool blank) { v(nullptr, blank); });
}

// An empty cell still writes a null, which keeps the cells after it at their own row index.
void WriteField(engine::FieldVisitor& v, const char* name, const Grid<engine::Ref<_BackgroundTail>>& tiles) {
  WriteColumns(v, name, tiles, [&](const engine::Ref<_BackgroundTail>& tile) {
    if (tile)
      v(nullptr, tile->hitPoint);
    else
      v.Null(nullptr);
  });
}

void WriteField(engine::FieldVisitor& v, const char* name, const Grid<engine::Ref<Dot>>& pieces) {
  WriteColumns(v, name, pieces, [&](const engine::Ref<Dot>& ref) {
    const Dot* d = ref.get();
    if (!d) return v.Null(nullptr);
    // The position comes from the transform rather than from colum and row, so it shows where the
    // piece is drawn even when that differs from its cell.
    engine::Vector3 p = d->transform().position();
    v.Object(nullptr, [&] {
      v("tag", d->gameObject().tag)("isMatched", d->isMatched)("iscolumBomb", d->iscolumBomb);
      v("isRowBomb", d->isRowBomb)("isColorBomb", d->isColorBomb)("isWrappedBomb", d->isWrappedBomb);
      v("x", p.x)("y", p.y);
    });
  });
}

}  // namespace game

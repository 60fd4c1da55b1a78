// How the board's own types are written in the state dump.
#pragma once

#include "engine/Fields.h"
#include "engine/Handle.h"
#include "game/board/EndGameRequirements.h"
#include "game/board/GameState.h"
#include "game/board/Grid.h"
#include "game/board/TileKind.h"

namespace game {

class _BackgroundTail;
class Dot;
struct BlancWin;
struct BlankGoal;
struct MatchType;
struct TileType;

// A piece as its cell [colum, row]; null when absent. A list of pieces is a list of cells.
void WriteField(engine::FieldVisitor& v, const char* name, const Dot* piece);
inline void WriteField(engine::FieldVisitor& v, const char* name, const engine::Ref<Dot>& piece) {
  v(name, piece.get());
}

// States and kinds by their names.
void WriteField(engine::FieldVisitor& v, const char* name, GameState state);
void WriteField(engine::FieldVisitor& v, const char* name, TileKind kind);
void WriteField(engine::FieldVisitor& v, const char* name, GameType type);

// A level's records, field by field.
void WriteField(engine::FieldVisitor& v, const char* name, const TileType& tile);
void WriteField(engine::FieldVisitor& v, const char* name, const MatchType& match);
void WriteField(engine::FieldVisitor& v, const char* name, const EndGameRequirements& requirements);
void WriteField(engine::FieldVisitor& v, const char* name, const BlancWin& win);
void WriteField(engine::FieldVisitor& v, const char* name, const BlankGoal& goal);

// Grids as columns of cells from row 0 up.
void WriteField(engine::FieldVisitor& v, const char* name, const Grid<bool>& cells);
// An obstacle tile as its hit points; null where none stands.
void WriteField(engine::FieldVisitor& v, const char* name, const Grid<engine::Ref<_BackgroundTail>>& tiles);
// A piece as its tag, its flags and where it stands; null where none does.
void WriteField(engine::FieldVisitor& v, const char* name, const Grid<engine::Ref<Dot>>& pieces);

}  // namespace game

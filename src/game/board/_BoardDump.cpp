/*
 * Turns the board's state into JSON, one key per field, without changing the board. Dump does the
 * writing, and the helpers above it shape the parts that need a form of their own: grids become
 * arrays of columns, tiles shrink to their hit points, and templates go through DumpTemplate.
 * References to other components are written through DumpRef or DumpFound instead of being spelled
 * out here. The keys are the same names that Fields in _BoardFields.cpp visits, so a field added
 * to one list does not show up in the other.
 */
#include "engine/Dump.h"
#include "game/board/BoardDump.h"
#include "game/board/Dot.h"
#include "game/board/_BackgroundTail.h"
#include "game/board/_Board.h"
#include "game/presentation/AniPlay.h"
#include "game/presentation/SoundManager.h"
#include "game/save/GameData.h"

namespace game {

namespace {

using json = nlohmann::json;

// A grid as columns of cells from row 0 up.
template <class T, class Cell>
json DumpGrid(const Grid<T>& grid, Cell cell) {
  // Starts as an explicit array because a default json value is null; a grid of width 0 then gives
  // [] and not null.
  json columns = json::array();
  for (int c = 0; c < grid.width(); ++c) {
    json column = json::array();
    // The outer index is the column, so a grid 2 wide and 3 high gives two arrays of three, and
    // cell (1, 2) is found at [1][2].
    for (int r = 0; r < grid.heigth(); ++r) column.push_back(cell(grid.at(c, r)));
    columns.push_back(std::move(column));
  }
  return columns;
}

json DumpTiles(const Grid<engine::Ref<_BackgroundTail>>& tiles) {
  return DumpGrid(tiles, [](const engine::Ref<_BackgroundTail>& t) -> json {
    // An empty cell is null, which keeps it apart from a tile whose hitPoint is 0.
    if (!t) return nullptr;
    return t->hitPoint;
  });
}

json DumpTemplates(const std::vector<engine::Template>& list) {
  json out = json::array();
  for (auto& t : list) out.push_back(DumpTemplate(t));
  return out;
}

}  // namespace

void _Board::Dump(json& out) const {
  // Of the world only the number of levels is written, not their content.
  out["world"] = world ? json{{"levels", world->levels.size()}} : json(nullptr);
  out["level"] = level;
  out["currentState"] = ToString(currentState);
  out["width"] = width;
  out["heigth"] = heigth;
  out["offSet"] = offSet;
  out["tilePrefub"] = DumpTemplate(tilePrefub);
  out["breakableTilePrefub"] = DumpTemplate(breakableTilePrefub);
  out["lockTilePrefub"] = DumpTemplate(lockTilePrefub);
  out["icePrefub"] = DumpTemplate(icePrefub);
  out["dots"] = DumpTemplates(dots);
  out["prtclePrefPink"] = DumpTemplate(prtclePrefPink);
  out["prtclePrefYellow"] = DumpTemplate(prtclePrefYellow);
  out["prtclePrefGreen"] = DumpTemplate(prtclePrefGreen);
  out["prtclePrefBlue"] = DumpTemplate(prtclePrefBlue);
  out["party"] = engine::DumpObject(party.get());
  json layout = json::array();
  for (auto& t : boardLayout) layout.push_back({{"x", t.x}, {"y", t.y}, {"tileKind", ToString(t.tileKind)}});
  out["boardLayout"] = std::move(layout);
  out["blankSpaces"] = DumpGrid(blankSpaces, [](bool blank) { return json(blank); });
  out["breakableTile"] = DumpTiles(breakableTile);
  out["lockTiles"] = DumpTiles(lockTiles);
  out["iceTile"] = DumpTiles(iceTile);
  // The piece's place in the arrays tells its cell. The x and y come from its transform, so they
  // can differ from the cell while the piece is still on its way there.
  out["allDots"] = DumpGrid(allDots, [](const engine::Ref<Dot>& ref) -> json {
    const Dot* d = ref.get();
    if (!d) return nullptr;
    engine::Vector3 p = d->transform().position();
    return {{"tag", d->gameObject().tag},   {"isMatched", d->isMatched},     {"iscolumBomb", d->iscolumBomb},
            {"isRowBomb", d->isRowBomb},    {"isColorBomb", d->isColorBomb}, {"isWrappedBomb", d->isWrappedBomb},
            {"x", engine::JsonFloat(p.x)}, {"y", engine::JsonFloat(p.y)}};
  });
  // Holds what ColumOrRow found last; type 0 with an empty color means no shape was recognised.
  out["matchType"] = {{"type", matchType.type}, {"color", matchType.color}};
  out["findMatches"] = DumpRef(findMatches);
  out["currentDot"] = DumpPiece(currentDot.get());
  out["basePieceValue"] = basePieceValue;
  out["streakValue"] = streakValue;
  out["scoreManager"] = DumpRef(scoreManager);
  out["soundManager"] = DumpRef(soundManager);
  out["goalManager"] = DumpFound(goalManager);
  out["refillDelay"] = engine::JsonFloat(refillDelay);
  out["scoreGoals"] = scoreGoals;
  out["scoreText"] = scoreText;
  out["ThisAnimator1"] = DumpRef(ThisAnimator1);
  out["hephaistosScripts"] = DumpFound(hephaistosScripts);
  out["hephaistosBuster"] = DumpFound(hephaistosBuster);
  out["mainScene"] = DumpRef(mainScene);
  out["lname"] = lname;
  out["hephaistosAtt"] = DumpFound(hephaistosAtt);
  out["saveScripts"] = DumpFound(saveScripts);
  out["ares"] = DumpRef(ares);
  out["levelManager"] = DumpFound(levelManager);
  out["score"] = score;
  out["gameData"] = DumpRef(gameData);
  out["EnemyAttac"] = EnemyAttac;
  out["fieldsInScene"] = DumpFound(fieldsInScene);
}

}  // namespace game

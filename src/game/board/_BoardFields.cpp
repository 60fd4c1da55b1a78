/*
 * Presents the board's fields by name to a visitor, which decides what becomes of them. Each call
 * on the visitor returns something that can be called again, so the fields are chained in the same
 * order as in Dump.
 */
#include "engine/Fields.h"
#include "game/board/BoardFields.h"
#include "game/board/_Board.h"

namespace game {

void _Board::Fields(engine::FieldVisitor& v) const {
  // Both branches use the name "world", so the visitor meets it whether or not a world is set.
  // With one, only the level count is passed on, as a nested object.
  if (world)
    v.Object("world", [&] { v("levels", world->levels.size()); });
  else
    v.Null("world");
  v("level", level)("currentState", currentState)("width", width)("heigth", heigth)("offSet", offSet);
  v("tilePrefub", tilePrefub)("breakableTilePrefub", breakableTilePrefub)("lockTilePrefub", lockTilePrefub);
  v("icePrefub", icePrefub)("dots", dots);
  v("prtclePrefPink", prtclePrefPink)("prtclePrefYellow", prtclePrefYellow);
  v("prtclePrefGreen", prtclePrefGreen)("prtclePrefBlue", prtclePrefBlue)("party", party);
  v("boardLayout", boardLayout)("blankSpaces", blankSpaces);
  // The grids are handed over whole; unlike in Dump, nothing here picks what to show of a cell.
  v("breakableTile", breakableTile)("lockTiles", lockTiles)("iceTile", iceTile)("allDots", allDots);
  v("matchType", matchType)("findMatches", findMatches)("currentDot", currentDot);
  v("basePieceValue", basePieceValue)("streakValue", streakValue);
  v("scoreManager", scoreManager)("soundManager", soundManager)("goalManager", goalManager);
  v("refillDelay", refillDelay)("scoreGoals", scoreGoals)("scoreText", scoreText)("ThisAnimator1", ThisAnimator1);
  v("hephaistosScripts", hephaistosScripts)("hephaistosBuster", hephaistosBuster)("mainScene", mainScene);
  v("lname", lname)("hephaistosAtt", hephaistosAtt)("saveScripts", saveScripts)("ares", ares);
  v("levelManager", levelManager)("score", score)("gameData", gameData)("EnemyAttac", EnemyAttac);
  v("fieldsInScene", fieldsInScene);
}

}  // namespace game

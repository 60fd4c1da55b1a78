/*
 * Builds the board of a level scene. Awake copies the chosen level's record into the board's
 * fields, and Start looks up the scene's other objects, creates the grids at that size and calls
 * SetUp, which places the tiles and then fills the playable cells from the preset or by random
 * draw. allDots is the shared record of which piece stands where: creation and ClaimCell write it,
 * and the line checks read it.
 */
#include "game/board/_Board.h"

#include "engine/Engine.h"
#include "game/board/Dot.h"
#include "game/board/FindMatches.h"
#include "game/board/HitManger.h"
#include "game/board/PieceKinds.h"
#include "game/board/_BackgroundTail.h"
#include "game/presentation/AniPlay.h"
#include "game/presentation/Feedback.h"
#include "game/presentation/SoundManager.h"
#include "game/save/GameData.h"

namespace game {

void _Board::Awake() {
  lname = engine().activeSceneName();
  if (engine().settings.HasKey("Current Level")) level = engine().settings.GetInt("Current Level");
  // A level that is out of range or null copies nothing, so the board keeps the size, dots and
  // layout it already had.
  if (world && level >= 0 && level < static_cast<int>(world->levels.size()) && world->levels[level]) {
    const Level& data = *world->levels[level];
    // A plain pointer into the world, which FillCell reads later for the preset; the world must
    // keep this level alive until then.
    levelData_ = &data;
    width = data.width;
    heigth = data.height;
    dots = data.dots;
    scoreGoals = data.scoreGoals;
    boardLayout = data.boardLayout;
    scoreText = data.scoreGoalsText;
  }
}

void _Board::Start() {
  fieldsInScene = Found<ArmedItems>::Find(engine());
  gameData = FindObjectOfType<GameData>();
  if (gameData) score = gameData->saveData.level;
  levelManager = Found<ExperienceScore>::Find(engine());
  mainScene = Found<SceneNavigation>::Find(engine());
  goalManager = Found<BoardGoals>::Find(engine());
  scoreManager = Found<ScoreDisplay>::Find(engine());
  soundManager = FindObjectOfType<SoundManager>();
  feedback = FindObjectOfType<Feedback>();
  ThisAnimator1 = FindObjectOfType<AniPlay>();
  hephaistosScripts = Found<HeroAttacks>::Find(engine());
  hephaistosBuster = Found<HeroForge>::Find(engine());
  // Every grid takes its size from the fields set in Awake, and has to exist before SetUp writes
  // to it.
  breakableTile = Grid<engine::Ref<_BackgroundTail>>(width, heigth);
  lockTiles = Grid<engine::Ref<_BackgroundTail>>(width, heigth);
  iceTile = Grid<engine::Ref<_BackgroundTail>>(width, heigth);
  hephaistosAtt = Found<HeroStrongAttack>::Find(engine());
  saveScripts = Found<HeroShield>::Find(engine());
  findMatches = FindObjectOfType<FindMatches>();
  pieceLookups_ = {Found<MoveCounter>::Find(engine()), FindObjectOfType<HitManger>()};
  blankSpaces = Grid<bool>(width, heigth, false);
  allDots = Grid<engine::Ref<Dot>>(width, heigth);
  SetUp();
  // The fill avoids ready lines but does not ensure a possible move, so that is tested once the
  // board is full.
  if (IsDeadLocked()) {
    ShuffleBoard();
    engine().log.Write("deadlock");
  }
  currentState = GameState::move;
}

void _Board::SetUp() {
  // Blank cells and ice must be in place before the fill, because Playable reads both to decide
  // which cells get a piece.
  GeneralBlankSpaces();
  GenerateBreakableTiles();
  GenerateLockTiles();
  GenerateIceTiles();
  for (int colum = 0; colum < width; ++colum)
    for (int row = 0; row < heigth; ++row)
      if (Playable(colum, row)) FillCell(colum, row);
}

void _Board::GeneralBlankSpaces() {
  for (auto& tile : boardLayout)
    if (tile.tileKind == TileKind::Blunk && blankSpaces.Contains(tile.x, tile.y)) blankSpaces.at(tile.x, tile.y) = true;
}

void _Board::GenerateBreakableTiles() { GenerateTiles(TileKind::Breakable, breakableTilePrefub, breakableTile); }
void _Board::GenerateLockTiles() { GenerateTiles(TileKind::Lock, lockTilePrefub, lockTiles); }
void _Board::GenerateIceTiles() { GenerateTiles(TileKind::Ice, icePrefub, iceTile); }

void _Board::GenerateTiles(TileKind kind, const engine::Template& prefab, Grid<engine::Ref<_BackgroundTail>>& tiles) {
  for (auto& tile : boardLayout) {
    if (tile.tileKind != kind || !tiles.Contains(tile.x, tile.y)) continue;
    engine::GameObject* made = Instantiate(prefab, {static_cast<float>(tile.x), static_cast<float>(tile.y), 0});
    if (made) tiles.at(tile.x, tile.y) = made->GetComponent<_BackgroundTail>();
  }
}

void _Board::FillCell(int colum, int row) {
  std::string name = "(" + std::to_string(colum) + "," + std::to_string(row) + ")";
  if (engine::GameObject* background =
          Instantiate(tilePrefub, {static_cast<float>(colum), static_cast<float>(row), 0}, 0, &gameObject()))
    background->name = name;
  // A level without a preset has no cell here, so the pointer is null and the piece is drawn.
  const PresetCell* preset =
      levelData_ && levelData_->preset.Contains(colum, row) ? &levelData_->preset.at(colum, row) : nullptr;
  Dot* piece = nullptr;
  if (preset && preset->fill == PresetCell::Fill::piece) {
    piece = CreatePiece(preset->piece, colum, row, true);
  } else if (!dots.empty()) {
    // Also reached by a preset cell that names no piece. DrawDot needs a non-empty list, hence the
    // test before it.
    piece = CreatePiece(DrawDot(colum, row), colum, row, true);
  }
  if (!piece) return;
  piece->gameObject().name = name;
  // Runs for drawn pieces too, so a preset can ask for a special without fixing the kind.
  if (preset) ApplyPreset(*piece, *preset);
}

void _Board::ApplyPreset(Dot& piece, const PresetCell& cell) {
  switch (cell.special) {
    case Special::row: piece.MakeRowBomb(); break;
    case Special::colum: piece.MakeColumBomb(); break;
    case Special::color: piece.MakeColorBomb(); break;
    case Special::wrapped: piece.MakeWrappedBomb(); break;
    case Special::none: break;
  }
}

Dot* _Board::CreatePiece(const engine::Template& piece, int colum, int row, bool onBoard) {
  // The object appears offSet rows above its cell, while the grid and the piece's own row name the
  // final cell at once. For row 3 and an offSet of 10 it starts at height 13 with row 3.
  engine::GameObject* made = Instantiate(piece, {static_cast<float>(colum), static_cast<float>(row + offSet), 0});
  if (!made) return nullptr;
  Dot* dot = made->GetComponent<Dot>();
  if (!dot) return nullptr;
  dot->colum = colum;
  dot->row = row;
  if (onBoard) made->transform.SetParent(&gameObject());
  allDots.at(colum, row) = dot;
  return dot;
}

// Compares by template name and gives up after 100 redraws, so the last draw stands even if it
// completes a line, as can happen with few kinds.
const engine::Template& _Board::DrawDot(int colum, int row) const {
  return dots[static_cast<size_t>(DrawAvoidingLines(static_cast<int>(dots.size()), colum, row,
                                                    [&](int i) -> const std::string& { return dots[i].name; }))];
}

// Looks only left and down: SetUp fills columns from the left and rows from the bottom, so the
// other sides are still empty. At (2, 0) it tests only (1, 0) and (0, 0), since there are no two
// rows below.
bool _Board::MatchesAt(int colum, int row, const std::string& tag) const {
  auto pair = [&](int c1, int r1, int c2, int r2) {
    Dot* a = PieceAt(c1, r1);
    Dot* b = PieceAt(c2, r2);
    return a && b && SameTag(a->gameObject().tag, tag) && SameTag(b->gameObject().tag, tag);
  };
  if (colum >= 2 && row >= 2) return pair(colum - 1, row, colum - 2, row) || pair(colum, row - 1, colum, row - 2);
  if (row >= 2 && pair(colum, row - 1, colum, row - 2)) return true;
  return colum >= 2 && pair(colum - 1, row, colum - 2, row);
}

bool _Board::MatchesAt(int colum, int row, const Dot& piece) const {
  return MatchesAt(colum, row, piece.gameObject().tag);
}

void _Board::ClaimCell(Dot& piece) {
  // The grid is updated first, so that the find pass sees the piece in its new cell.
  allDots.at(piece.colum, piece.row) = &piece;
  if (findMatches) findMatches->FindAllMatches();
}

bool _Board::Playable(int colum, int row) const { return !blankSpaces.at(colum, row) && !iceTile.at(colum, row); }

}  // namespace game

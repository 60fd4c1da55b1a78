#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Scene.h"
#include "game/Found.h"
#include "game/board/BoardPorts.h"
#include "game/board/GameState.h"
#include "game/board/Grid.h"
#include "game/board/LevelKind.h"
#include "game/board/MatchType.h"
#include "game/board/TileType.h"
#include "game/board/World.h"

namespace game {

class _BackgroundTail;
class AniPlay;
class Dot;
class FindMatches;
class GameData;
class HitManger;
class Feedback;
class SoundManager;

// The match-3 grid of a level scene: its pieces, its obstacle tiles and its state.
class _Board : public engine::Behaviour {
 public:
  std::shared_ptr<World> world;
  int level = 0;
  GameState currentState = GameState::move;
  int width = 0;
  int heigth = 0;
  int offSet = 0;  // rows above its cell where a new piece appears
  engine::Template tilePrefub;
  engine::Template breakableTilePrefub;
  engine::Template lockTilePrefub;
  engine::Template icePrefub;
  std::vector<engine::Template> dots;
  engine::Template prtclePrefPink;
  engine::Template prtclePrefYellow;
  engine::Template prtclePrefGreen;
  engine::Template prtclePrefBlue;
  engine::ObjectHandle party;
  std::vector<TileType> boardLayout;
  Grid<bool> blankSpaces;
  Grid<engine::Ref<_BackgroundTail>> breakableTile;
  Grid<engine::Ref<_BackgroundTail>> lockTiles;
  Grid<engine::Ref<_BackgroundTail>> iceTile;
  Grid<engine::Ref<Dot>> allDots;
  MatchType matchType;
  engine::Ref<FindMatches> findMatches;
  engine::Ref<Dot> currentDot;
  int basePieceValue = 20;
  int streakValue = 1;
  Found<ScoreDisplay> scoreManager;
  engine::Ref<SoundManager> soundManager;
  engine::Ref<Feedback> feedback;  // shows only; not in the dump
  Found<BoardGoals> goalManager;
  float refillDelay = 0.5f;  // seconds
  std::vector<int> scoreGoals;
  std::string scoreText;  // picture name
  engine::Ref<AniPlay> ThisAnimator1;
  Found<HeroAttacks> hephaistosScripts;
  Found<HeroForge> hephaistosBuster;
  Found<SceneNavigation> mainScene;
  std::string lname;                          // the scene's name
  LevelKind levelKind = LevelKind::practice;  // set by the scene's builder
  Found<HeroStrongAttack> hephaistosAtt;
  Found<HeroShield> saveScripts;
  engine::Ref<Ares> ares;
  Found<ExperienceScore> levelManager;
  int score = 0;
  engine::Ref<GameData> gameData;
  bool EnemyAttac = false;
  Found<ArmedItems> fieldsInScene;

  // Set-up.
  void Awake() override;
  void Start() override;
  void SetUp();
  void GeneralBlankSpaces();
  void GenerateBreakableTiles();
  void GenerateLockTiles();
  void GenerateIceTiles();
  bool MatchesAt(int colum, int row, const std::string& tag) const;
  bool MatchesAt(int colum, int row, const engine::Template& piece) const { return MatchesAt(colum, row, piece.name); }
  bool MatchesAt(int colum, int row, const Dot& piece) const;

  // Resolution.
  void DestroyMatches();
  MatchType& ColumOrRow();
  void CheckToMakeBombs();
  void DestroyMatchesAd(int colum, int row);
  void DamageIce(int colum, int row);
  void BombRow(int row);
  void BombColum(int colum);

  // Collapse and refill.
  engine::Sequence DecreaseRowCo2();
  engine::Sequence FillBoardCo();
  void RefillBoard();
  bool MatchesOnBoard();

  // Deadlock and shuffle.
  void SwitchPieces(int colum, int row, engine::Vector2 direction);
  bool CheckForMatches() const;
  bool SwitchAndCheck(int colum, int row, engine::Vector2 direction);
  bool IsDeadLocked();
  void ShuffleBoard();

  // A piece arriving in its cell: the grid holds it there from now on, and a find pass looks
  // at the board it makes.
  void ClaimCell(Dot& piece);
  Dot* PieceAt(int colum, int row) const { return allDots.at(colum, row).get(); }
  // A cell that pieces fill: not blank and not under ice.
  bool Playable(int colum, int row) const;

  // The scene's single objects that every piece looks up at its start, found once by the board
  // so that a refill does not search the whole scene again for each new piece.
  struct PieceLookups {
    Found<MoveCounter> endGameManager;
    engine::Ref<HitManger> hitManager;
  };
  const PieceLookups& pieceLookups() const { return pieceLookups_; }

  const char* DumpName() const override { return "_Board"; }
  void Fields(engine::FieldVisitor& v) const override;

 private:
  void GenerateTiles(TileKind kind, const engine::Template& prefab, Grid<engine::Ref<_BackgroundTail>>& tiles);
  void FillCell(int colum, int row);
  // Draws an index into `count` choices until one completes no line at the cell, at most 100
  // redraws.
  template <class TagOf>
  int DrawAvoidingLines(int count, int colum, int row, TagOf tagOf) const;
  Dot* CreatePiece(const engine::Template& piece, int colum, int row, bool onBoard);
  void HitTile(Grid<engine::Ref<_BackgroundTail>>& tiles, int colum, int row);
  const engine::Template* ParticleFor(const std::string& tag) const;
  bool DealPieces();
  void DealFreshPieces();
  bool Settled();
  void ApplyPreset(Dot& piece, const PresetCell& cell);

  // Whether the piece in a cell stands in a line of three, across or up and down.
  bool InLine(int colum, int row) const;
  // A kind of the level for a cell being filled, drawn as DrawAvoidingLines does.
  const engine::Template& DrawDot(int colum, int row) const;

  const Level* levelData_ = nullptr;  // the level record the board was built from, if any
  PieceLookups pieceLookups_;
};

template <class TagOf>
int _Board::DrawAvoidingLines(int count, int colum, int row, TagOf tagOf) const {
  int index = engine().random.Range(0, count);
  for (int redraws = 0; redraws < 100 && MatchesAt(colum, row, tagOf(index)); ++redraws)
    index = engine().random.Range(0, count);
  return index;
}

}  // namespace game

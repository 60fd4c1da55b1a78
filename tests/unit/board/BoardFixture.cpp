/*
 * Turns one level given as JSON into a running board scene and drives it by whole frames and
 * simulated swipes. Play writes the level to a world file in a temporary folder, registers a scene
 * that reads it and loads that scene. The lookups and swipes then work on the live board, so Play
 * has to come first.
 */
#include "BoardFixture.h"

#include "unit/board/LevelScenes.h"
#include "unit/common/BoardInvariants.h"

#include <fstream>
#include <map>

#include <cstdlib>

#include "game/board/FindMatches.h"
#include "scenes/SoundBoard.h"
#include "scenes/board/LevelBoard.h"

namespace boardtest {

std::vector<std::string> Preset(std::initializer_list<const char*> rows) {
  // Characters without an entry pass through unchanged, which keeps spaces, dots and lower-case
  // suffixes: "S/row ." becomes "sword/row .". Only capitals are keys, so a suffix is never
  // expanded.
  static const std::map<char, std::string> kinds{{'S', "sword"}, {'K', "kick"},    {'A', "armor"}, {'H', "shell"},
                                                 {'F', "fun"},   {'N', "knuckle"}, {'P', "Punch"}, {'B', "block"},
                                                 {'V', "save"},  {'U', "kunay"}};
  std::vector<std::string> out;
  for (const char* row : rows) {
    std::string line;
    for (const char* p = row; *p; ++p) line += kinds.count(*p) ? kinds.at(*p) : std::string(1, *p);
    out.push_back(line);
  }
  return out;
}

BoardTest::~BoardTest() {
  // The engine is a member and outlives this body, so it is shut down by hand before the folder it
  // was given goes.
  engine.Quit();
  if (!folder_.empty()) std::filesystem::remove_all(folder_);
}

void BoardTest::Play(const std::string& scene, nlohmann::json level, const std::function<void(engine::Scene&)>& extras,
                     nlohmann::json tiles) {
  std::string pattern = (std::filesystem::temp_directory_path() / "of-board-XXXXXX").string();
  // mkdtemp replaces the X characters in place, so it needs a writable string.
  folder_ = mkdtemp(pattern.data());
  // Every level has a limit; the tests' levels get one they never reach.
  if (!level.contains("endGameRequirements"))
    level["endGameRequirements"] = {{"gameType", "Moves"}, {"counterValue", 999}};
  nlohmann::json world{{"levels", nlohmann::json::array({level})}};
  if (!tiles.is_null()) world["tiles"] = tiles;
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // scene loads.
  std::ofstream(folder_ / "world.json") << world.dump();
  GameConfig config;
  config.worldFile = folder_ / "world.json";
  scenes::BoardSceneValues values;
  values.kind = LevelKindOf(scene);
  // The builder captures copies because the engine holds it after Play's locals are gone.
  engine.RegisterScene(scene, [config, values, extras](engine::Scene& s) {
    scenes::AddSoundManager(s);
    scenes::AddLevelBoard(s, config, values);
    if (extras) extras(s);
  });
  engine.settings.SetInt("Current Level", 0);
  ASSERT_TRUE(engine.LoadSceneNow(scene));
  ASSERT_NE(engine.FindObjectOfType<game::_Board>(), nullptr) << engine.log.Lines().back();
}

game::_Board& BoardTest::board() { return *engine.FindObjectOfType<game::_Board>(); }

game::Dot* BoardTest::At(int colum, int row) { return board().PieceAt(colum, row); }

const std::string& BoardTest::TagAt(int colum, int row) {
  // Static, so the returned reference stays valid when the cell is empty.
  static const std::string none = "(none)";
  game::Dot* d = At(colum, row);
  return d ? d->gameObject().tag : none;
}

void BoardTest::Frames(int n) {
  for (int i = 0; i < n; ++i) engine.Frame(kFrame);
}

// Angles run counterclockwise from the direction of growing columns: 90 degrees over 1.5 from cell
// (1, 0) releases at (1, 1.5). The frame between press and release lets the game see them as
// separate events.
void BoardTest::Swipe(int colum, int row, float degrees, float distance) {
  float rad = degrees * 3.14159265f / 180.f;
  engine.input.Press(engine.WorldToScreen({static_cast<float>(colum), static_cast<float>(row), 0}));
  Frames(1);
  engine.input.Release(engine.WorldToScreen(
      {static_cast<float>(colum) + distance * std::cos(rad), static_cast<float>(row) + distance * std::sin(rad), 0}));
  Frames(1);
}

void BoardTest::Tap(int colum, int row) { Swipe(colum, row, 0, 0); }

std::vector<game::Dot*> BoardTest::LivePieces() { return boardtest::LivePieces(engine); }

// Checks before running a frame, so a board already quiet costs none. Positions are compared
// exactly: a piece still gliding a hair away from its cell keeps the wait going even when the
// state already allows moves.
bool BoardTest::RunUntilQuiet(int limit) {
  for (int i = 0; i < limit; ++i) {
    if (board().currentState == game::GameState::move && engine.LiveSequenceCount() == 0) {
      bool settled = true;
      for (game::Dot* d : LivePieces()) {
        engine::Vector3 p = d->transform().position();
        settled = settled && p.x == static_cast<float>(d->colum) && p.y == static_cast<float>(d->row);
      }
      if (settled) return true;
    }
    Frames(1);
  }
  return false;
}

}  // namespace boardtest

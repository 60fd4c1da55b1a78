#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "engine/Engine.h"
#include "engine/Graphics.h"
#include "engine/Random.h"
#include "game/board/FindMatches.h"
#include "game/board/_Board.h"
#include "game/save/GameData.h"
#include "scenes/Scenes.h"
#include "unit/common/BoardInvariants.h"

namespace {

constexpr float kFrame = 1.f / 60.f;

// A monkey at the game: from the title, it taps, swipes, presses whatever button it sees, sends
// the app to the background and back, for a number of frames, and the game must hold together.
struct Monkey {
  Monkey(engine::Engine& e, uint64_t seed) : engine(e), pick(seed) {}
  engine::Engine& engine;
  engine::Random pick;
  int buttonsPressed = 0;
  long framesRun = 0;
  std::set<std::string> scenesSeen;

  // The board must be whole and free of lines whenever it is quiet: it takes swipes and neither
  // it, its find passes nor any piece has a timed step pending (a bomb or a hammer blow opens
  // holes while the board still takes swipes, and refills them a second later).
  int boardChecks = 0;
  std::string boardFault;
  bool boardWasQuiet = false;

  // The monkey stays in the game: it never presses the menu's quit button.
  static bool Quits(const engine::GameObject* o) { return o && o->name == "Tutorial.QuitExit"; }

  bool Quiet(const game::_Board& board) const {
    if (board.currentState != game::GameState::move || engine.LiveSequenceCount(board)) return false;
    if (auto* finder = board.findMatches.get(); finder && engine.LiveSequenceCount(*finder)) return false;
    for (game::Dot* piece : boardtest::LivePieces(engine))
      if (piece->isMatched || engine.LiveSequenceCount(*piece)) return false;
    return true;
  }

  void Frame() {
    engine.Frame(kFrame);
    ++framesRun;
    auto* board = engine.FindObjectOfType<game::_Board>();
    bool quiet = board && Quiet(*board);
    if (quiet && !boardWasQuiet && boardFault.empty()) {
      ++boardChecks;
      boardFault = boardtest::BrokenInvariant(engine, *board);
      if (boardFault.empty() && board->CheckForMatches()) boardFault = "a line of three stands";
      if (!boardFault.empty()) boardFault += " at frame " + std::to_string(framesRun);
    }
    boardWasQuiet = quiet;
  }

  std::vector<engine::GameObject*> VisibleButtons() const {
    std::vector<engine::GameObject*> found;
    engine.ForEachObject([&](engine::GameObject& o) {
      if (!o.activeInHierarchy() || !o.GetComponent<engine::Button>()) return;
      if (Quits(&o)) return;
      engine::Vector3 p = o.transform.position();
      auto at = engine.IsOnCanvas(o) ? engine::Engine::CanvasToScreen(p) : engine.WorldToScreen(p);
      if (engine.PointerTargetAt(at) == &o) found.push_back(&o);
    });
    return found;
  }

  void Step() {
    engine::Vector2 at{pick.Range(0.f, 720.f), pick.Range(0.f, 1280.f)};
    switch (pick.Range(0, 10)) {
      case 0:
      case 1:
      case 2: {  // a button it can see
        auto buttons = VisibleButtons();
        if (buttons.empty()) break;
        engine::GameObject* b = buttons[static_cast<size_t>(pick.Range(0, static_cast<int>(buttons.size())))];
        engine::Vector3 p = b->transform.position();
        at = engine.IsOnCanvas(*b) ? engine::Engine::CanvasToScreen(p) : engine.WorldToScreen(p);
        ++buttonsPressed;
        [[fallthrough]];
      }
      case 3:
      case 4:  // a tap
        if (Quits(engine.PointerTargetAt(at))) break;
        engine.input.Press(at);
        Frame();
        engine.input.Release(at);
        break;
      case 5:
      case 6:
      case 7: {  // a swipe in some direction, mostly from a piece when there is a board
        engine::Vector2 to{at.x + pick.Range(-120.f, 120.f), at.y + pick.Range(-120.f, 120.f)};
        if (auto* board = engine.FindObjectOfType<game::_Board>(); board && pick.Range(0, 4) > 0) {
          float c = static_cast<float>(pick.Range(0, board->width)),
                r = static_cast<float>(pick.Range(0, board->heigth));
          const float steps[4][2] = {{1.5f, 0}, {0, 1.5f}, {-1.5f, 0}, {0, -1.5f}};
          const float* step = steps[pick.Range(0, 4)];
          at = engine.WorldToScreen({c, r, 0});
          to = engine.WorldToScreen({c + step[0], r + step[1], 0});
        }
        if (Quits(engine.PointerTargetAt(at))) break;
        engine.input.Press(at);
        Frame();
        engine.input.Release(to);
        break;
      }
      case 8:
        engine.SetApplicationPaused(true);
        engine.SetApplicationPaused(false);
        break;
      default:
        for (int i = pick.Range(1, 90); i > 0; --i) Frame();
        break;
    }
    Frame();
    scenesSeen.insert(engine.activeSceneName());
  }
};

// What the save record must keep, whatever the player did.
std::string BrokenRecord(const game::SaveData& r) {
  if (r.items.size() < 16) return "the catalogue lost entries";
  for (int i = 0; i < 10; ++i)
    if (!r.items[static_cast<size_t>(i)]) return "catalogue entry " + std::to_string(i) + " is gone";
  for (auto& item : r.items)
    if (item && (item->Count < 0 || item->CountInGame < 0)) return "a negative item count";
  if (r.isActive.size() < 100 || r.stars.size() < 100 || r.payActive.size() < 6 || r.leverForEnebled.size() < 6)
    return "an array shrank";
  if (r.highScore < 0) return "a negative balance";
  if (r.nextLevel < 1) return "a player level below 1";
  return "";
}

TEST(Monkey, ThousandsOfRandomActionsOverEveryScreenBreakNothing) {
  const char* env = std::getenv("OF_MONKEY_STEPS");
  const int steps = env ? std::atoi(env) : 2500;
  // OF_MONKEY_SEEDS="4 5" picks other monkeys, e.g. one a process for a long run on several cores.
  std::vector<uint64_t> seeds{1, 2, 3};
  if (const char* chosen = std::getenv("OF_MONKEY_SEEDS")) {
    seeds.clear();
    std::istringstream in(chosen);
    for (uint64_t seed; in >> seed;) seeds.push_back(seed);
  }
  for (uint64_t seed : seeds) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    auto dir = std::filesystem::temp_directory_path() /
               ("of-monkey-" + std::to_string(::getpid()) + "-" + std::to_string(seed));
    std::filesystem::remove_all(dir);
    {
      engine::Engine engine(engine::EngineOptions{seed, dir, true});
      scenes::RegisterScenes(engine, GameConfig{});
      engine.LoadSceneNow("Splash");
      Monkey monkey(engine, seed * 7919);
      size_t mostObjects = 0, mostSequences = 0;
      for (int i = 0; i < steps && !engine.quitRequested(); ++i) {
        monkey.Step();
        ASSERT_TRUE(game::GameData::gameData) << "the save store went away at step " << i;
        std::string broken = BrokenRecord(game::GameData::gameData->saveData);
        ASSERT_EQ(broken, "") << "at step " << i << " in " << engine.activeSceneName();
        ASSERT_EQ(monkey.boardFault, "") << "at step " << i << " in " << engine.activeSceneName();
        mostObjects = std::max(mostObjects, engine.registry().LiveCount());
        mostSequences = std::max(mostSequences, engine.LiveSequenceCount());
        // Nothing may pile up: a scene holds a few hundred objects and sequences at most.
        ASSERT_LT(engine.registry().LiveCount(), 3000u) << "objects pile up in " << engine.activeSceneName();
        ASSERT_LT(engine.LiveSequenceCount(), 3000u) << "sequences pile up in " << engine.activeSceneName();
        ASSERT_LE(engine.log.Lines().size(), 65536u) << "the log piles up in " << engine.activeSceneName();
      }
      std::string scenes;
      for (auto& name : monkey.scenesSeen) scenes += " " + name;
      std::printf(
          "seed %llu: %d steps, %ld frames, %d buttons, %d quiet boards checked, at most %zu objects and "
          "%zu sequences; scenes:%s\n",
          static_cast<unsigned long long>(seed), steps, monkey.framesRun, monkey.buttonsPressed, monkey.boardChecks,
          mostObjects, mostSequences, scenes.c_str());
      EXPECT_GE(monkey.scenesSeen.size(), 3u) << "the monkey never got far";
      engine.Quit();
    }
    std::filesystem::remove_all(dir);
  }
}

}  // namespace

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "engine/Engine.h"
#include "engine/Graphics.h"
#include "engine/Random.h"
#include "game/save/GameData.h"
#include "scenes/Scenes.h"

namespace {

constexpr float kFrame = 1.f / 60.f;

// A monkey at the game: from the title, it taps, swipes, presses whatever button it sees, sends
// the app to the background and back, for a number of frames, and the game must hold together.
struct Monkey {
  Monkey(engine::Engine& e, uint64_t seed) : engine(e), pick(seed) {}
  engine::Engine& engine;
  engine::Random pick;
  int buttonsPressed = 0;
  std::set<std::string> scenesSeen;

  // The monkey stays in the game: it never presses the menu's quit button.
  static bool Quits(const engine::GameObject* o) { return o && o->name == "Tutorial.QuitExit"; }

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
      case 0: case 1: case 2: {  // a button it can see
        auto buttons = VisibleButtons();
        if (buttons.empty()) break;
        engine::GameObject* b = buttons[static_cast<size_t>(pick.Range(0, static_cast<int>(buttons.size())))];
        engine::Vector3 p = b->transform.position();
        at = engine.IsOnCanvas(*b) ? engine::Engine::CanvasToScreen(p) : engine.WorldToScreen(p);
        ++buttonsPressed;
        [[fallthrough]];
      }
      case 3: case 4:  // a tap
        if (Quits(engine.PointerTargetAt(at))) break;
        engine.input.Press(at);
        engine.Frame(kFrame);
        engine.input.Release(at);
        break;
      case 5: case 6: case 7: {  // a swipe in some direction
        if (Quits(engine.PointerTargetAt(at))) break;
        engine.input.Press(at);
        engine.Frame(kFrame);
        engine.input.Release({at.x + pick.Range(-120.f, 120.f), at.y + pick.Range(-120.f, 120.f)});
        break;
      }
      case 8:
        engine.SetApplicationPaused(true);
        engine.SetApplicationPaused(false);
        break;
      default:
        for (int i = pick.Range(1, 90); i > 0; --i) engine.Frame(kFrame);
        break;
    }
    engine.Frame(kFrame);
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
  for (uint64_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    auto dir = std::filesystem::temp_directory_path() / ("of-monkey-" + std::to_string(::getpid()) + "-" + std::to_string(seed));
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
        mostObjects = std::max(mostObjects, engine.registry().LiveCount());
        mostSequences = std::max(mostSequences, engine.LiveSequenceCount());
        // Nothing may pile up: a scene holds a few hundred objects and sequences at most.
        ASSERT_LT(engine.registry().LiveCount(), 3000u) << "objects pile up in " << engine.activeSceneName();
        ASSERT_LT(engine.LiveSequenceCount(), 3000u) << "sequences pile up in " << engine.activeSceneName();
      }
      std::printf("seed %llu: %d steps, %zu scenes, %d buttons, at most %zu objects and %zu sequences\n",
                  static_cast<unsigned long long>(seed), steps, monkey.scenesSeen.size(), monkey.buttonsPressed,
                  mostObjects, mostSequences);
      EXPECT_GE(monkey.scenesSeen.size(), 3u) << "the monkey never got far";
      engine.Quit();
    }
    std::filesystem::remove_all(dir);
  }
}

}  // namespace

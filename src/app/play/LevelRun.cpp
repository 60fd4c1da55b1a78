#include "app/play/LevelRun.h"

#include <algorithm>
#include <optional>

#include "app/play/LevelRecord.h"
#include "engine/Engine.h"
#include "game/battle/FieldsInScene.h"
#include "game/battle/HephaistosScripts.h"
#include "game/board/Dot.h"
#include "game/board/_Board.h"
#include "game/rules/EndGameManager.h"
#include "game/save/GameData.h"
#include "scenes/Scenes.h"

namespace app {

namespace {

constexpr float kFrame = 1.f / 60.f;
constexpr const char* kRecordScene = "PlayRecord";
constexpr const char* kStartButton = "FadePanelController.OK";
constexpr float kSwipeDistance = 1.5f;  // world units, as a script's swipe
// How long a bot looks at a board that takes swipes before it swipes, about a player's pace;
// both bots take the same, so that they differ only in what they choose.
constexpr int kThinkFrames = 60;

Special SlotBomb(const game::SaveData::Items* item) {
  if (!item || !item->isActive || !item->Countable || item->CountInGame <= 0 || !item->Name) return Special::none;
  const std::string& name = *item->Name;
  // The bomb each item sets on the piece pressed after it (the game's own crossing of names).
  if (name == "Colum") return Special::colum;
  if (name == "Row") return Special::row;
  if (name == "Ajeclt") return Special::wrapped;
  if (name == "Color") return Special::color;
  return Special::none;
}

BoardView Look(const game::_Board& board, const game::FieldsInScene* slots) {
  BoardView view(board.width, board.heigth);
  for (int c = 0; c < board.width; ++c)
    for (int r = 0; r < board.heigth; ++r) {
      BoardView::Cell& cell = view.at(c, r);
      cell.locked = board.lockTiles.Contains(c, r) && board.lockTiles.at(c, r);
      const game::Dot* piece = board.allDots.Contains(c, r) ? board.PieceAt(c, r) : nullptr;
      if (!piece) continue;
      cell.tag = piece->gameObject().tag;
      if (piece->isColorBomb)
        cell.special = Special::color;
      else if (piece->isWrappedBomb)
        cell.special = Special::wrapped;
      else if (piece->isRowBomb)
        cell.special = Special::row;
      else if (piece->iscolumBomb)
        cell.special = Special::colum;
    }
  if (slots)
    for (size_t i = 0; i < view.slots.size(); ++i) view.slots[i] = SlotBomb(slots->items[i].get());
  return view;
}

class Session {
 public:
  Session(const GameConfig& config, ClipLengths& clips, uint64_t seed) : engine_(engine::EngineOptions{seed, {}}) {
    engine_.audioMixer = &clips;
    scenes::RegisterScenes(engine_, config);
    // The store comes first and is kept, as the title's is, so the level starts from its record.
    engine_.RegisterScene(kRecordScene,
                          [](engine::Scene& s) { s.CreateObject("GameData").AddComponent<game::GameData>(); });
    engine_.LoadSceneNow(kRecordScene);
  }
  ~Session() {
    engine_.Quit();
    engine_.audioMixer = nullptr;
  }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  engine::Engine& engine() { return engine_; }
  void Frame() {
    engine_.Frame(kFrame);
    ++frames_;
    if (!outcome_ && counter_) {
      // The panel that a player sees, shown in the frame the level ends. The board's state
      // alone would not do: a cascade still under way may set it back to taking swipes.
      if (Shown(counter_->youWinPanel))
        outcome_ = game::GameState::win;
      else if (Shown(counter_->tryAgainPanel))
        outcome_ = game::GameState::lose;
    }
  }
  int frames() const { return frames_; }
  void Watch(game::EndGameManager* counter) { counter_ = counter; }
  std::optional<game::GameState> outcome() const { return outcome_; }

  // A press and release where a player's finger would touch the button; false when none shows.
  bool Tap(const char* name) {
    engine::GameObject* button = nullptr;
    engine_.ForEachObject([&](engine::GameObject& o) {
      if (!button && o.name == name && o.activeInHierarchy() && o.GetComponent<engine::Button>()) button = &o;
    });
    if (!button) return false;
    engine::Vector3 p = button->transform.position();
    engine::Vector2 at = engine_.IsOnCanvas(*button) ? engine::Engine::CanvasToScreen(p) : engine_.WorldToScreen(p);
    engine_.input.Press(at);
    Frame();
    engine_.input.Release(at);
    Frame();
    return true;
  }

  void Play(const Swipe& s) {
    if (s.slot >= 0) Tap(("FieldsInScene.OnItemButton(" + std::to_string(s.slot) + ")").c_str());
    engine::Vector3 from{static_cast<float>(s.colum), static_cast<float>(s.row), 0};
    engine::Vector3 to{from.x + kSwipeDistance * static_cast<float>(s.dc),
                       from.y + kSwipeDistance * static_cast<float>(s.dr), 0};
    engine_.input.Press(engine_.WorldToScreen(from));
    Frame();
    engine_.input.Release(engine_.WorldToScreen(to));
    Frame();
  }

 private:
  static bool Shown(const engine::ObjectHandle& panel) { return panel && panel->activeInHierarchy(); }

  engine::Engine engine_;
  int frames_ = 0;
  engine::Ref<game::EndGameManager> counter_;
  std::optional<game::GameState> outcome_;
};

}  // namespace

RunResult PlayLevelOnce(const GameConfig& config, ClipLengths& clips, int level, BotKind bot, uint64_t seed) {
  RunResult result;
  Session session(config, clips, seed);
  engine::Engine& engine = session.engine();
  game::GameData::gameData->saveData = RecordSuitedTo(level);
  engine.settings.SetInt("Current Level", level);
  engine.LoadSceneNow(SceneOfLevel(level));
  session.Frame();
  session.Frame();
  if (!session.Tap(kStartButton)) {
    result.timedOut = true;
    return result;
  }
  const int start = session.frames();
  // The bot's own stream, apart from the game's, so that its choices do not shift the board's.
  PlayBot player(bot, seed ^ 0x9e3779b97f4a7c15ull);
  // Weak references: a scene that leaves the level ends the run, which then counts as neither
  // won nor lost.
  engine::Ref<game::_Board> board = engine.FindObjectOfType<game::_Board>();
  engine::Ref<game::EndGameManager> counter = engine.FindObjectOfType<game::EndGameManager>();
  engine::Ref<game::FieldsInScene> slots = engine.FindObjectOfType<game::FieldsInScene>();
  int waited = 0;
  session.Watch(counter.get());
  while (board && counter && !session.outcome() && session.frames() - start < kRunFrameBound) {
    result.counterLeft = counter->currentCounterValue;
    // The board opens before its pieces have come to rest; the bot looks for a while first.
    waited = board->currentState == game::GameState::move ? waited + 1 : 0;
    if (waited <= kThinkFrames) {
      session.Frame();
      continue;
    }
    waited = 0;
    if (auto swipe = player.Choose(Look(*board, slots.get()))) {
      session.Play(*swipe);
      ++result.moves;
      result.bombs += swipe->slot >= 0;
    } else {
      session.Frame();
    }
  }
  result.won = session.outcome() == game::GameState::win;
  result.timedOut = !session.outcome();
  if (auto* hero = engine.FindObjectOfType<game::HephaistosScripts>())
    if (board && game::HeroFights(board->levelKind)) result.hitPoints = std::max(0.f, hero->HP);
  result.seconds = (session.frames() - start) / 60.0;
  return result;
}

}  // namespace app

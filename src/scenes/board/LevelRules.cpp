/*
 * Builds the panels around the board that show the goals, the progress and the outcome, on three
 * canvases stacked by sorting order: HUD at 5, start panel at 10, results at 20. Small helpers
 * each add one kind of element; AddLevelRules places them and hands their addresses to the
 * managers. An element therefore has to exist before the manager that points at it is filled in.
 * The level kind decides two optional parts, the forge bar and the reward panel.
 */
#include "scenes/board/LevelRules.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/Audio.h"
#include "engine/Behaviour.h"
#include "engine/Graphics.h"
#include "game/localisation/LocalizationUIText.h"
#include "game/names/AnimatorParameters.h"
#include "game/names/SceneNames.h"
#include "game/presentation/RowLayout.h"
#include "game/rules/BackToSplash.h"
#include "game/rules/EndGameManager.h"
#include "game/rules/FadePanelController.h"
#include "game/rules/GoalManager.h"
#include "game/rules/GoalPanel.h"
#include "game/rules/LevelResult.h"
#include "game/rules/ScoreManager.h"
#include "scenes/common/MenuUi.h"
#include "scenes/common/ServiceObjects.h"

namespace scenes {

namespace {

constexpr float kPanelWidth = 110;  // canvas pixels, one goal or reward panel
constexpr float kScreenWidth = 720;
constexpr float kScreenHeight = 1280;
// Used for the fade panel's picture and for its clips' keys, so Out begins at the opacity the
// panel already has.
constexpr float kFadeAlpha = 0.85f;
constexpr engine::Color kInk{0.23f, 0.14f, 0.07f, 1};  // text on the parchment panels

// Pictures let the pointer through unless asked otherwise; buttons and the panels that must shield
// what is beneath pass true.
engine::Image& Picture(engine::GameObject& object, const std::string& sprite, bool takesPointer = false) {
  auto& image = object.AddComponent<engine::Image>();
  image.sprite = sprite;
  image.raycastTarget = takesPointer;
  return image;
}

// With `onPanel` false the text keeps its default colour, as for buttons and text laid straight on
// the HUD.
engine::Text& Label(engine::GameObject& object, const std::string& text, int fontSize, bool onPanel = true) {
  auto& label = object.AddComponent<engine::Text>();
  label.text = text;
  label.fontSize = fontSize;
  if (onPanel) label.color = kInk;
  return label;
}

// A label whose text comes from the language files by `key`.
engine::Text& LocalLabel(engine::GameObject& object, const std::string& key, int fontSize, bool onPanel = true) {
  auto& label = Label(object, "", fontSize, onPanel);
  object.AddComponent<game::LocalizationUIText>().key = key;
  return label;
}

// The spacing equals a panel's width, so neighbouring panels touch without overlapping.
engine::GameObject& Row(engine::Scene& scene, const std::string& name, engine::GameObject& parent, float x, float y) {
  auto& row = ui::Element(scene, parent, name, {x, y}, {kPanelWidth, kPanelWidth});
  row.AddComponent<game::RowLayout>().spacing = kPanelWidth;
  return row;
}

template <class Behaviour, class Operation>
engine::GameObject& ButtonFor(engine::Scene& scene, const std::string& name, engine::GameObject& parent, float y,
                              Behaviour& target, Operation operation, const std::string& key) {
  auto& button = ui::Element(scene, parent, name, {0, y}, {300, 100});
  Picture(button, "button", true);
  // The listener holds a Ref and tests it at each press, so a button that outlives its target does
  // nothing. `operation` is a member function called without arguments.
  button.AddComponent<engine::Button>().AddListener([ref = engine::Ref<Behaviour>(&target), operation] {
    if (ref) (ref.get()->*operation)();
  });
  LocalLabel(ui::Element(scene, button, "Label", {0, 0}, {276, 88}), key, 38, false);
  return button;
}

// One goal or reward panel: its icon over its count.
engine::Template PanelTemplate(const std::string& name) {
  return {name, [name](engine::Scene& scene) -> engine::GameObject& {
            auto& object = scene.CreateObject(name);
            object.AddComponent<engine::RectTransform>().size = {kPanelWidth, kPanelWidth};
            // The pointers lead to the children made in this same run, so each panel fills its own
            // icon and count.
            auto& panel = object.AddComponent<game::GoalPanel>();
            panel.thisImage = &Picture(ui::Element(scene, object, "Icon", {0, 15}, {70, 70}), "");
            panel.thisText = &Label(ui::Element(scene, object, "Count", {0, -40}, {kPanelWidth, 36}), "", 28);
            return object;
          }};
}

// A panel that leaves with parameter::kOut (fading, then gone from the screen and from the
// pointer) and with parameter::kGameOver fades back in as the level closes.
std::shared_ptr<const engine::AnimatorController> PanelController() {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->defaultState = "Shown";
  engine::AnimationClip shown{"Shown", 1, true, {}, {}, {}, {}};
  // The last two tracks are opacity and scale, as {time, value} pairs. The size holds until 0.45
  // seconds, when a straight fade from 0.85 has come down to 0.085, then drops to 0, so the panel
  // no longer covers anything for the pointer.
  engine::AnimationClip out{"Out", 0.5f, false, {}, {}, {{0, kFadeAlpha}, {0.5f, 0}}, {{0, 1}, {0.45f, 1}, {0.5f, 0}}};
  // The scale key of 1 is needed because Out left the panel at size 0; without it the returning
  // fade would stay invisible.
  engine::AnimationClip gameOver{"GameOver", 1, false, {}, {}, {{0, 0}, {1, kFadeAlpha}}, {{0, 1}}};
  controller->states = {shown, out, gameOver};
  controller->transitions = {{"", "Out", game::parameter::kOut, true, false},
                             {"", "GameOver", game::parameter::kGameOver, true, false}};
  return controller;
}

engine::GameObject& ResultPanel(engine::Scene& scene, const std::string& name, engine::GameObject& canvas,
                                const std::string& titleKey) {
  // Full screen, so that the board beneath takes no more input.
  auto& panel = ui::Element(scene, canvas, name, {0, 0}, {kScreenWidth, kScreenHeight});
  Picture(panel, "panel/dark", true).color.a = 0.5f;
  // Over the start panel's box, which the closing fade brings back.
  Picture(ui::Element(scene, panel, "Box", {0, 60}, {620, 640}), "panel");
  LocalLabel(ui::Element(scene, panel, "Title", {0, 275}, {500, 80}), titleKey, 56);
  // Starts hidden; the result lines and the button are added to it later, while it is inactive.
  panel.SetActive(false);
  return panel;
}

// The win panel's stars, points and reward, and the lose panel's reason.
void AddResultLines(engine::Scene& scene, engine::GameObject& youWin, engine::GameObject& tryAgain,
                    game::LevelResult& result) {
  result.winPanel = &youWin;
  result.losePanel = &tryAgain;
  auto& stars = ui::Element(scene, youWin, "ResultStars", {0, 170}, {360, 110});
  result.starsRow = &stars;
  for (int i = 0; i < 3; ++i) {
    // Gives x = -115, 0 and 115 for the three stars: each is 100 wide, with gaps of 15.
    engine::Vector2 at{static_cast<float>(i - 1) * 115.f, 0};
    Picture(ui::Element(scene, stars, "StarEmpty", at, {100, 100}), "star/empty");
    auto& star = Picture(ui::Element(scene, stars, "Star", at, {100, 100}), "star");
    // Just the picture is off, with the empty star showing in its place; the stars go into the
    // result from left to right.
    star.enabled = false;
    result.stars.emplace_back(&star);
  }
  result.pointsText = &Label(ui::Element(scene, youWin, "ResultPoints", {0, 75}, {500, 56}), "", 36);
  // One parent for title, icon and count, so the reward can be handled as a whole. It is made for
  // every level kind, paying or not.
  auto& reward = ui::Element(scene, youWin, "ResultReward", {0, -20}, {500, 100});
  result.rewardRow = &reward;
  LocalLabel(ui::Element(scene, reward, "RewardTitle", {-100, 0}, {280, 56}), "result.reward", 36);
  result.rewardImage = &Picture(ui::Element(scene, reward, "RewardIcon", {90, 0}, {90, 90}), "item/empty");
  result.rewardText = &Label(ui::Element(scene, reward, "RewardCount", {185, 0}, {100, 56}), "", 36);
  result.reasonText = &Label(ui::Element(scene, tryAgain, "ResultReason", {0, 150}, {500, 120}), "", 38);
  LocalLabel(ui::Element(scene, tryAgain, "ResultHint", {0, 30}, {500, 100}), "result.loseText", 30);
  auto& chime = result.gameObject().AddComponent<engine::AudioSource>();
  chime.clip = "star1";
  result.starSound = &chime;
}

}  // namespace

void AddLevelRules(engine::Scene& scene, game::LevelKind kind) {
  bool rewards = game::PaysReward(kind);
  AddAdverts(scene);

  auto& hud = scene.CreateObject("RulesCanvas");
  hud.AddComponent<engine::Canvas>().sortingOrder = 5;

  auto& info = ui::Element(scene, hud, "GameInfo", {0, 540}, {700, 170});
  Picture(info, "panel");
  // The moves and time captions take the same spot over the counter. EndGameManager gets both and
  // has to leave at most one visible, or they would overlap.
  auto& movesLable = ui::Element(scene, info, "MovesLable", {-245, 45}, {200, 40});
  LocalLabel(movesLable, "level.moves", 28);
  auto& timeLable = ui::Element(scene, info, "TimeLable", {-245, 45}, {200, 40});
  LocalLabel(timeLable, "level.time", 28);
  auto& counter = Label(ui::Element(scene, info, "Counter", {-250, -15}, {180, 70}), "", 56);
  auto& goalGame = Row(scene, "GoalGameParent", info, 90, 0);

  // Level with the battle's item slots.
  auto& balance = ui::Element(scene, hud, "Score", {230, -535}, {240, 70});
  Picture(ui::Element(scene, balance, "Coin", {-80, 0}, {56, 56}), "icon/coin");
  auto& scoreText = Label(ui::Element(scene, balance, "ScoreText", {30, 0}, {180, 70}), "", 40, false);

  auto& matchTut = ui::Element(scene, hud, "MatchTut", {0, -420}, {660, 90});
  LocalLabel(matchTut, "level.hint", 30, false);
  matchTut.SetActive(false);

  auto& goalsObject = scene.CreateObject("GoalManager");
  auto& goals = goalsObject.AddComponent<game::GoalManager>();
  // Goals and rewards use the same panel layout and differ only in name.
  goals.goalPrefub = PanelTemplate("GoalPanel");
  goals.winPrefub = PanelTemplate("WinPanel");
  goals.goalGameParent = &goalGame;

  // This function sets `filKovka`, `symblKoavka` and `kovkaSprite` for forge levels only, so
  // GoalManager must not count on them in other kinds.
  if (kind == game::LevelKind::forge) {
    auto& forge = ui::Element(scene, hud, "ForgeBar", {-50, -560}, {300, 60});
    Picture(forge, "bar/frame");
    auto& fill = Picture(ui::Element(scene, forge, "FilKovka", {0, 0}, {280, 44}), "bar/forge");
    fill.fillMethod = engine::FillMethod::Horizontal;
    fill.fillAmount = 0;
    goals.filKovka = &fill;
    goals.symblKoavka = &Picture(ui::Element(scene, forge, "SymblKoavka", {-205, 0}, {80, 80}), "item/empty");
    // Kept by position, from 0 for item/Armor to 9 for item/Color, so a change of order changes
    // the picture behind an index.
    goals.kovkaSprite = {"item/Armor", "item/Kunay", "item/Shell", "item/Fun",    "item/Knuckle",
                         "item/Sword", "item/Colum", "item/Row",   "item/Ajeclt", "item/Color"};
  }

  auto& startCanvas = scene.CreateObject("StartCanvas");
  startCanvas.AddComponent<engine::Canvas>().sortingOrder = 10;
  // One controller serves both start panels, but each has its own Animator, so each must be told
  // to fade.
  auto controller = PanelController();
  auto& fadePanel = ui::Element(scene, startCanvas, "FadePanel", {0, 0}, {kScreenWidth, kScreenHeight});
  // Covers the screen and takes the pointer, so the board cannot be played until the panel has
  // left.
  Picture(fadePanel, "panel/dark", true).color.a = kFadeAlpha;
  auto& panelAnim = fadePanel.AddComponent<engine::Animator>();
  panelAnim.controller = controller;
  Picture(ui::Element(scene, fadePanel, "Box", {0, 80}, {600, 520}), "panel");
  LocalLabel(ui::Element(scene, fadePanel, "Title", {0, 260}, {540, 70}), "level.goals", 52);
  goals.goalIntroParent = &Row(scene, "GoalIntroParent", fadePanel, 0, 110);

  auto& fadeObject = scene.CreateObject("FadePanelController");
  auto& fade = fadeObject.AddComponent<game::FadePanelController>();
  fade.panelAnim = &panelAnim;
  fade.matchTut = &matchTut;
  ButtonFor(scene, "FadePanelController.OK", fadePanel, -80, fade, &game::FadePanelController::OK, "common.ok");

  // Without a reward, `gameInfoAnim` and `winGameParent` keep their initial values, so code that
  // uses them must allow for a missing panel. The panel stands clear of the box above it: its top
  // is at -290, the box's bottom at -180.
  if (rewards) {
    auto& gameInfo = ui::Element(scene, startCanvas, "GameInfoPanel", {0, -400}, {600, 220});
    Picture(gameInfo, "panel", true);
    auto& gameInfoAnim = gameInfo.AddComponent<engine::Animator>();
    gameInfoAnim.controller = controller;
    fade.gameInfoAnim = &gameInfoAnim;
    LocalLabel(ui::Element(scene, gameInfo, "Title", {0, 70}, {540, 50}), "level.rewards", 40);
    goals.winGameParent = &Row(scene, "WinGameParent", gameInfo, 0, -20);
  }

  auto& resultCanvas = scene.CreateObject("ResultCanvas");
  resultCanvas.AddComponent<engine::Canvas>().sortingOrder = 20;
  auto& youWin = ResultPanel(scene, "YouWinPanel", resultCanvas, "result.win");
  auto& tryAgain = ResultPanel(scene, "TryAgainPanel", resultCanvas, "result.lose");
  // LevelResult sits on the canvas, which is active, and not on the panels, which start inactive.
  AddResultLines(scene, youWin, tryAgain, resultCanvas.AddComponent<game::LevelResult>());

  auto& endObject = scene.CreateObject("EndGameManager");
  auto& endGame = endObject.AddComponent<game::EndGameManager>();
  endGame.movesLable = &movesLable;
  endGame.timeLable = &timeLable;
  endGame.youWinPanel = &youWin;
  endGame.tryAgainPanel = &tryAgain;
  endGame.counter = &counter;
  // The scene starts with a budget of 20 moves; a level with other requirements has to replace
  // this.
  endGame.requirements = {game::GameType::Moves, 20};

  auto& scoreObject = scene.CreateObject("ScoreManager");
  scoreObject.AddComponent<game::ScoreManager>().scoreText = &scoreText;

  auto& backObject = scene.CreateObject("BackToSplash");
  // One object serves both result buttons and has one scene to load; winning and losing go through
  // separate methods.
  auto& back = backObject.AddComponent<game::BackToSplash>();
  back.scenToLoad = game::scene::kMain;
  ButtonFor(scene, "BackToSplash.WinOK", youWin, -150, back, &game::BackToSplash::WinOK, "result.continue");
  ButtonFor(scene, "BackToSplash.LoseOK", tryAgain, -150, back, &game::BackToSplash::LoseOK, "result.continue");
}

}  // namespace scenes

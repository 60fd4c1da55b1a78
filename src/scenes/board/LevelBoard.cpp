/*
 * Sets up the playing part of a scene in one pass: camera, then level data, then either the board
 * with its helpers or a panel that explains the fault. The data passes two gates, loading and
 * ReadWorld, and a null world after either one ends the build early. With a world in hand, the
 * templates are made from it and given to the board together with the scene's own values.
 */
#include "scenes/board/LevelBoard.h"

#include "engine/Engine.h"
#include "engine/Graphics.h"
#include "game/board/BoardCursor.h"
#include "game/board/CameraScalar.h"
#include "game/board/FindMatches.h"
#include "game/board/HitManger.h"
#include "game/board/WorldReader.h"
#include "game/board/_Board.h"
#include "game/localisation/LocalizationUIText.h"
#include "game/names/SceneNames.h"
#include "game/names/Tags.h"
#include "scenes/board/BoardTemplates.h"
#include "scenes/common/LevelData.h"

namespace scenes {

namespace {

constexpr float kCameraSize = 10;  // half the screen height in cells: a cell is 64 pixels
constexpr float kCameraDepth = -10;
constexpr int kNewPieceHeight = 10;  // rows above its cell where a new piece appears
constexpr float kHintDelay = 5;      // seconds

// The faults go to the log; the panel says `message`, in letters small enough to fit it.
// `titleKey` names the language files' line over the message; none where no data, and so no
// language file, was found.
void ShowFault(engine::Scene& scene, const std::vector<std::string>& faults, const char* titleKey,
               const std::string& message, int fontSize) {
  for (auto& fault : faults) scene.engine().log.Write(fault);
  auto& canvas = scene.CreateObject("LevelDataFault");
  // Above the rules and feedback canvases, whose orders are 5, 6, 10 and 20; AddLevelScene goes on
  // to add them even after a fault.
  canvas.AddComponent<engine::Canvas>().sortingOrder = 100;
  // A veil over the whole screen, so nothing of the level that could not be built takes a press.
  auto& veil = scene.CreateObject("Veil", &canvas);
  veil.AddComponent<engine::RectTransform>().size = {engine::Engine::screenWidth, engine::Engine::screenHeight};
  veil.AddComponent<engine::Image>().sprite = "panel/dark";
  auto& panel = scene.CreateObject("Panel", &canvas);
  panel.AddComponent<engine::RectTransform>().size = {660, 520};
  panel.AddComponent<engine::Image>().sprite = "panel";
  if (titleKey) {
    auto& title = scene.CreateObject("Title", &panel);
    title.transform.localPosition = {0, 175, 0};
    title.AddComponent<engine::RectTransform>().size = {560, 80};
    auto& titleText = title.AddComponent<engine::Text>();
    titleText.fontSize = 34;
    titleText.color = {0.18f, 0.12f, 0.08f, 1};
    title.AddComponent<game::LocalizationUIText>().key = titleKey;
  }
  auto& messageObject = scene.CreateObject("Message", &panel);
  // Below the title where there is one.
  messageObject.transform.localPosition = {0, titleKey ? 20.f : 60.f, 0};
  // Measured from its centre, the text box keeps its lower edge at -90 in both cases, 20 - 110 and
  // 60 - 150, clear of the button, whose top is at -125.
  messageObject.AddComponent<engine::RectTransform>().size = {560, titleKey ? 220.f : 300.f};
  auto& text = messageObject.AddComponent<engine::Text>();
  text.text = message;
  text.fontSize = fontSize;
  text.color = {0.18f, 0.12f, 0.08f, 1};
  auto& back = scene.CreateObject("LevelDataFault.BackToMain", &panel);
  back.transform.localPosition = {0, -170, 0};
  back.AddComponent<engine::RectTransform>().size = {300, 90};
  back.AddComponent<engine::Image>().sprite = "button";
  // The listener keeps a reference to the engine rather than to the scene it is about to leave.
  back.AddComponent<engine::Button>().AddListener([&engine = scene.engine()] { engine.LoadScene(game::scene::kMain); });
  auto& label = scene.CreateObject("Label", &back);
  label.AddComponent<engine::RectTransform>().size = {300, 90};
  auto& caption = label.AddComponent<engine::Text>();
  label.AddComponent<game::LocalizationUIText>().key = "common.back";
  caption.fontSize = 34;
}

}  // namespace

// The camera is made before the data is read, so it exists even on an early return. After a fault
// this function adds no Board, FindMatches or HitManger object, and the steps that follow must
// manage without them.
void AddLevelBoard(engine::Scene& scene, const GameConfig& config, const BoardSceneValues& values) {
  auto& camera = scene.CreateObject("Main Camera");
  camera.tag = "MainCamera";
  camera.AddComponent<engine::Camera>().orthographicSize = kCameraSize;
  camera.AddComponent<game::CameraScalar>().cameraOffset = kCameraDepth;

  PieceTemplates pieces;
  auto levelData = LevelDataOf(config);
  // Loading faults skip ReadWorld and are wrapped in a result with a null world, so one test below
  // catches both kinds.
  game::WorldRead read =
      levelData->faults.empty()
          ? game::ReadWorld(levelData->data, [&](const std::string& tag) { return pieces.Piece(tag); })
          : game::WorldRead{nullptr, levelData->faults};
  if (!read.world) {
    // Missing data wins over the read's faults: just its own message is logged and shown, without
    // a title. Otherwise the first fault is shown, so a null world must come with at least one.
    if (config.dataMissing.empty())
      ShowFault(scene, read.faults, "level.dataFault", read.faults.front(), 30);
    else
      ShowFault(scene, {config.dataMissing}, nullptr, config.dataMissing, 20);
    return;
  }
  BoardTemplates t = MakeBoardTemplates(*read.world);

  auto& boardObject = scene.CreateObject("Board");
  boardObject.tag = game::tag::kBoard;
  auto& board = boardObject.AddComponent<game::_Board>();
  boardObject.AddComponent<game::BoardCursor>();
  board.world = read.world;
  board.levelKind = values.kind;
  board.level = values.level;
  board.width = values.width;
  board.heigth = values.heigth;
  board.offSet = kNewPieceHeight;
  // One template for each tag, in the order of the scene's list; they share the controller held by
  // `pieces`.
  for (auto& tag : values.dots) board.dots.push_back(pieces.Piece(tag));
  board.boardLayout = values.boardLayout;
  board.scoreGoals = values.scoreGoals;
  board.tilePrefub = t.tile;
  board.breakableTilePrefub = t.breakable;
  board.lockTilePrefub = t.lock;
  board.icePrefub = t.ice;
  board.prtclePrefPink = t.particlePink;
  board.prtclePrefYellow = t.particleYellow;
  board.prtclePrefGreen = t.particleGreen;
  board.prtclePrefBlue = t.particleBlue;

  scene.CreateObject("FindMatches").AddComponent<game::FindMatches>();
  auto& hints = scene.CreateObject("HitManger").AddComponent<game::HitManger>();
  hints.hintDelay = kHintDelay;
  hints.hintParticle = t.hint;
}

}  // namespace scenes

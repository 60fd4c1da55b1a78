/*
 * Builds what lies over the board in a battle scene: the menu and info buttons with the panels
 * they open, and the talking tutorial window. The builders store the objects they make in fields
 * of one shared Tutorial, and the buttons call that same Tutorial back, so its methods can show
 * and hide parts without looking them up by name. Both panels and the tutorial window start
 * inactive. The two entry points use separate canvases, so their sorting orders are independent.
 */
#include "game/localisation/LocalizationUIText.h"
#include "game/names/SceneNames.h"
#include "scenes/common/MenuUi.h"
#include "scenes/common/Navigation.h"
#include "scenes/common/TutorialParts.h"

namespace scenes::tutorial {

namespace {

// Covers the 720 by 1280 canvas with a Panel, which takes the pointer, so the board gets no clicks
// while a shade is shown. It starts hidden, and a caller builds its window as a child so that
// switching the shade switches both.
engine::GameObject& Shade(engine::Scene& scene, engine::GameObject& canvas, const std::string& name) {
  auto& shade = ui::Panel(scene, canvas, name, "panel/dark", {0, 0}, {720, 1280});
  shade.GetComponent<engine::Image>()->color.a = 0.6f;
  shade.SetActive(false);
  return shade;
}

void AddMenu(engine::Scene& scene, engine::GameObject& canvas, game::Tutorial& tutorial) {
  using T = game::Tutorial;
  auto& shade = Shade(scene, canvas, "MenuPanel");
  auto& window = ui::Panel(scene, shade, "Window", "panel", {0, 0}, {600, 760});
  ui::LocalLabel(scene, window, "menu.title", {0, 270}, {500, 70}, 46);
  ui::Back(ui::TextButton(scene, window, "Tutorial.MenuPanelQuit", "menu.resume", {0, 160}, {420, 96},
                          ui::Call(tutorial, &T::MenuPanelQuit)));
  // Made with Button and a label of its own, not TextButton, because TextButton returns the button
  // and not its caption, and the caption is needed for soundText.
  auto& sound = ui::Button(scene, window, "Tutorial.SoundContrill", "button", {0, 45}, {420, 96},
                           ui::Call(tutorial, &T::SoundContrill));
  ui::Picture(scene, sound, "SoundIcon", "icon/sound", {-160, 0}, {60, 60});
  tutorial.soundText = &ui::LocalLabel(scene, sound, "on", {30, 0}, {320, 84}, 34, ui::kLight);

  auto& leave = AddMainScene(scene, "MainScene", game::scene::kMain);
  ui::TextButton(scene, window, "MainScene.PlayOne", "menu.leave", {0, -70}, {420, 96},
                 ui::Call(leave, &game::MainScene::PlayOne));
  // Only the kHello scene has this line. It fills the gap between the buttons: leave ends at -70 -
  // 48 = -118, the line spans -120 to -170, and quit starts at -250 + 48 = -202.
  if (scene.name() == game::scene::kHello) ui::LocalLabel(scene, window, "menu.leaveCost", {0, -145}, {520, 50}, 26);
  ui::TextButton(scene, window, "Tutorial.QuitExit", "menu.quit", {0, -250}, {420, 96},
                 ui::Call(tutorial, &T::QuitExit));
  tutorial.menuPanel = &shade;
}

void AddInfo(engine::Scene& scene, engine::GameObject& canvas, game::Tutorial& tutorial) {
  auto& shade = Shade(scene, canvas, "InfoPanel");
  auto& window = ui::Panel(scene, shade, "Window", "panel", {0, 0}, {620, 760});
  ui::LocalLabel(scene, window, "menu.help", {0, 270}, {520, 70}, 44);
  struct Line {
    const char* picture;
    const char* key;
    float y;
  };
  // Each row shares one y for picture and text. The picture spans x from -267 to -183 and the text
  // from -160 to 240, so they stay 23 pixels apart.
  for (const Line& line : {Line{"piece/sword", "info.weapons", 150}, Line{"piece/armor", "info.defence", 25},
                           Line{"special/wrapped", "info.specials", -115}}) {
    ui::Picture(scene, window, line.key + std::string("Picture"), line.picture, {-225, line.y}, {84, 84});
    ui::LocalLabel(scene, window, line.key, {40, line.y}, {400, 130}, 28, ui::kInk, engine::TextAlign::Left);
  }
  ui::Back(ui::TextButton(scene, window, "Tutorial.InfoPanelQuit", "common.close", {0, -280}, {300, 90},
                          ui::Call(tutorial, &game::Tutorial::InfoPanelQuit)));
  tutorial.infoPanel = &shade;
}

}  // namespace

void AddBattlePanels(engine::Scene& scene, game::Tutorial& tutorial) {
  // Above the board and its counters, beneath the start and result panels.
  auto& canvas = ui::Canvas(scene, "TutorialMenuCanvas", 8);
  ui::Back(ui::Button(scene, canvas, "Tutorial.MenuPanel", "icon/menu", {-310, 410}, {76, 76},
                      ui::Call(tutorial, &game::Tutorial::MenuPanel)));
  ui::Button(scene, canvas, "Tutorial.InfoPanel", "icon/info", {310, 410}, {76, 76},
             ui::Call(tutorial, &game::Tutorial::InfoPanel));
  AddMenu(scene, canvas, tutorial);
  AddInfo(scene, canvas, tutorial);
}

void AddBattleTutorial(engine::Scene& scene, game::Tutorial& tutorial) {
  // Over the start panel, which it follows, and beneath the result panels. It lies above the
  // first level's board and lets the pointer through but for its buttons: the battle goes on
  // while it talks.
  auto& canvas = ui::Canvas(scene, "TutorialCanvas", 15);
  // Picture leaves raycast at its default of false, where Panel would pass true and block the
  // board behind the window.
  auto& window = ui::Picture(scene, canvas, "TutorialPanel", "panel", {0, 335}, {530, 230}).gameObject();
  ui::Picture(scene, window, "Hero", "hero", {-195, 25}, {84, 84});
  tutorial.tutorialText = &ui::LocalLabel(scene, window, "tut2", {45, 22}, {370, 130}, 20);
  // This and the OK button below share one position, so only one may be shown at a time: Next
  // starts active and OK hidden.
  tutorial.twoStep = &ui::TextButton(scene, window, "Tutorial.HelloAttTutorial", "common.next", {110, -68}, {170, 52},
                                     ui::Call(tutorial, &game::Tutorial::HelloAttTutorial), 26);
  auto& page = ui::Picture(scene, window, "Fireball", "fireball", {-195, -60}, {48, 48}).gameObject();
  page.SetActive(false);
  // These fields hold other things than in the hub: threeStep is a picture here and a button
  // there, and buttonPriv is the closing button here and the opening one there.
  tutorial.threeStep = &page;
  auto& ok = ui::TextButton(scene, window, "Tutorial.HelloAttTutorialQuit", "common.ok", {110, -68}, {170, 52},
                            ui::Call(tutorial, &game::Tutorial::HelloAttTutorialQuit), 26);
  ok.SetActive(false);
  tutorial.buttonPriv = &ok;
  tutorial.panelKuznya = &window;
  window.SetActive(false);
}

}  // namespace scenes::tutorial

#include "scenes/common/SceneServices.h"

#include "game/localisation/LanguageSetting.h"
#include "game/localisation/LocalizationManager.h"
#include "game/save/DataNotice.h"
#include "game/save/GameData.h"
#include "scenes/common/MenuUi.h"

namespace scenes {

namespace {

constexpr int kNoticeOrder = 1200;  // over the service screens and adverts

// Over every screen: what the player must know when their progress is not being kept.
void AddDataNotice(engine::Scene& scene) {
  auto& canvas = ui::Canvas(scene, "DataNoticeCanvas", kNoticeOrder);
  auto& notice = canvas.AddComponent<game::DataNotice>();

  // Parchment rather than a dark veil: over the hub's counters a see-through strip is unreadable.
  auto& strip = ui::Picture(scene, canvas, "SaveFailedNotice", "panel", {0, 560}, {700, 130});
  notice.failedStrip = &strip.gameObject();
  notice.failedText = &ui::Label(scene, strip.gameObject(), "SaveFailedText", {0, 0}, {640, 110}, 26);
  strip.gameObject().SetActive(false);

  auto& panel = ui::Panel(scene, canvas, "OtherCopyPanel", "panel", {0, 0}, {640, 520});
  notice.otherCopyPanel = &panel;
  notice.otherCopyText = &ui::Label(scene, panel, "OtherCopyText", {0, 70}, {580, 330}, 32);
  auto& ok = ui::Button(scene, panel, "DataNotice.CloseOtherCopy", "button", {0, -180}, {240, 96},
                        ui::Call(notice, &game::DataNotice::CloseOtherCopy));
  notice.okText = &ui::Label(scene, ok, "OtherCopyOk", {0, 0}, {216, 84}, 34, ui::kLight);
  panel.SetActive(false);
}

}  // namespace

void AddSceneServices(engine::Scene& scene, const GameConfig& config) {
  scene.CreateObject("GameData").AddComponent<game::GameData>();
  auto& localization = scene.CreateObject("LocalizationManager").AddComponent<game::LocalizationManager>();
  localization.systemLanguage = game::ChosenLanguage(config.language, scene.engine().settings);
  const auto lang = config.assetsDir / "lang";
  localization.languageFiles = {lang / "en.xml", lang / "ru.xml", lang / "uk.xml",
                                lang / "de.xml", lang / "fr.xml", lang / "es.xml"};
  AddDataNotice(scene);
}

}  // namespace scenes

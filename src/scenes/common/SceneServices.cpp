#include "scenes/common/SceneServices.h"

#include "game/localisation/LanguageSetting.h"
#include "game/localisation/LocalizationManager.h"
#include "game/save/GameData.h"

namespace scenes {

void AddSceneServices(engine::Scene& scene, const GameConfig& config) {
  scene.CreateObject("GameData").AddComponent<game::GameData>();
  auto& localization = scene.CreateObject("LocalizationManager").AddComponent<game::LocalizationManager>();
  localization.systemLanguage = game::ChosenLanguage(config.language, scene.engine().settings);
  const auto lang = config.assetsDir / "lang";
  localization.languageFiles = {lang / "en.xml", lang / "ru.xml", lang / "uk.xml"};
}

}  // namespace scenes

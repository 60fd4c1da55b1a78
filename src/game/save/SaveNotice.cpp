#include "game/save/SaveNotice.h"

#include "engine/Graphics.h"
#include "game/save/GameData.h"

namespace game {

void SaveNotice::Start() {
  // The store loads in its creation step, after the scene was built: the text is set here.
  auto* text = gameObject().GetComponentInChildren<engine::Text>();
  std::string message = GameData::gameData ? GameData::gameData->loadMessage : "";
  if (!text || message.empty()) {
    gameObject().SetActive(false);
    return;
  }
  text->text = message;
  GameData::gameData->loadMessage.clear();
}

}  // namespace game

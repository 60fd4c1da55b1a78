#include "game/save/SaveNotice.h"

#include <string_view>

#include "engine/Graphics.h"
#include "game/localisation/Phrase.h"
#include "game/save/GameData.h"

namespace game {

namespace {

// The message in the menu language, or as the load wrote it where no language file has it.
std::string Shown(const GameData& data) {
  std::string text = data.loadMessageKey.empty() ? "Undefined" : Phrase(data.loadMessageKey);
  if (text == "Undefined") return data.loadMessage;
  static constexpr std::string_view kSlot = "{file}";
  if (auto at = text.find(kSlot); at != std::string::npos) text.replace(at, kSlot.size(), data.loadMessageFile);
  return text;
}

}  // namespace

void SaveNotice::Start() {
  // The store loads in its creation step, after the scene was built: the text is set here.
  auto* text = gameObject().GetComponentInChildren<engine::Text>();
  GameData* data = GameData::gameData;
  if (!text || !data || data->loadMessage.empty()) {
    gameObject().SetActive(false);
    return;
  }
  text->text = Shown(*data);
  data->loadMessage.clear();
  data->loadMessageKey.clear();
}

}  // namespace game

/*
 * Builds the services' screens from engine objects: each helper creates a child of the given
 * parent, places it and sizes it. A caller first gets a panel from AddScreen, then fills it with
 * images, texts and a close button. The helpers return references into the scene, so the caller
 * can go on adjusting what was made.
 */
#include "game/services/ServiceUi.h"

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "game/localisation/LocalizationManager.h"

namespace game::serviceui {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {
constexpr float kCloseSize = 88;  // canvas pixels, a comfortable thumb target
constexpr float kCloseInset = 28;
}  // namespace

engine::Image& AddImage(GameObject& parent, const std::string& name, Vector3 position, Vector2 size,
                        const std::string& sprite) {
  GameObject& o = parent.scene().CreateObject(name, &parent);
  o.transform.localPosition = position;
  o.AddComponent<engine::RectTransform>().size = size;
  auto& image = o.AddComponent<engine::Image>();
  image.sprite = sprite;
  return image;
}

engine::Text& AddText(GameObject& parent, const std::string& name, Vector3 position, Vector2 size, int fontSize,
                      engine::TextAlign alignment) {
  GameObject& o = parent.scene().CreateObject(name, &parent);
  o.transform.localPosition = position;
  o.AddComponent<engine::RectTransform>().size = size;
  auto& text = o.AddComponent<engine::Text>();
  text.fontSize = fontSize;
  text.color = kInk;
  text.alignment = alignment;
  return text;
}

GameObject& AddScreen(GameObject& canvas, const std::string& name, Vector2 panelSize) {
  constexpr Vector2 screen{engine::Engine::screenWidth, engine::Engine::screenHeight};
  GameObject& backdrop = AddImage(canvas, name, {}, screen, "panel/dark").gameObject();
  // Only the backdrop is switched off, so showing the screen means activating the panel's parent,
  // not the panel.
  backdrop.SetActive(false);
  return AddImage(backdrop, name + "Panel", {}, panelSize, "panel").gameObject();
}

void AddCloseButton(GameObject& panel, const std::string& name, std::function<void()> close) {
  // The panel must carry a RectTransform, as one from AddScreen does.
  Vector2 panelSize = panel.GetComponent<engine::RectTransform>()->size;
  // Offset from the panel's centre to the button's centre: on a panel 1000 wide, x is 500 - 28 -
  // 44 = 428, which leaves 28 pixels between the two right edges.
  Vector3 corner{panelSize.x / 2 - kCloseInset - kCloseSize / 2, panelSize.y / 2 - kCloseInset - kCloseSize / 2, 0};
  GameObject& button = AddImage(panel, name, corner, {kCloseSize, kCloseSize}, "button").gameObject();
  button.AddComponent<engine::Button>().AddListener(std::move(close));
  // The icon lies over the button and must not take the press meant for it.
  AddImage(button, "Icon", {}, {kCloseSize * 0.6f, kCloseSize * 0.6f}, "icon/close").raycastTarget = false;
}

std::string Localised(const std::string& key, const std::string& english) {
  const LocalizationManager* manager = LocalizationManager::Instance();
  // The English text stands in only when there is no manager; otherwise the answer of GetText is
  // used as it is, even for an unknown key.
  return manager ? manager->GetText(key) : english;
}

}  // namespace game::serviceui

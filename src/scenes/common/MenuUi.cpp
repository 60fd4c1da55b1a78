/*
 * Makes the menu widgets by layering: Element creates the object and its rect, Picture adds an
 * image, Panel makes that image take the pointer, Button adds a click, and TextButton adds a
 * caption. Labels follow the same path from Element through Label to LocalLabel. A change to a
 * lower helper therefore reaches every widget built on it. The returned references let a caller
 * store or adjust a widget after it is made.
 */
#include "scenes/common/MenuUi.h"

#include "game/localisation/LocalizationUIText.h"

namespace scenes::ui {

engine::GameObject& Canvas(engine::Scene& scene, const std::string& name, int sortingOrder) {
  auto& canvas = scene.CreateObject(name);
  canvas.AddComponent<engine::Canvas>().sortingOrder = sortingOrder;
  return canvas;
}

// The position goes into localPosition, so it counts from the parent and not from the screen: a
// window's children move along with it.
engine::GameObject& Element(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                            engine::Vector2 position, engine::Vector2 size) {
  auto& object = scene.CreateObject(name, &parent);
  object.transform.localPosition = {position.x, position.y, 0};
  object.AddComponent<engine::RectTransform>().size = size;
  return object;
}

engine::Image& Picture(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                       const std::string& sprite, engine::Vector2 position, engine::Vector2 size, bool raycast) {
  auto& image = Element(scene, parent, name, position, size).AddComponent<engine::Image>();
  image.sprite = sprite;
  image.raycastTarget = raycast;
  return image;
}

engine::GameObject& Panel(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                          const std::string& sprite, engine::Vector2 position, engine::Vector2 size) {
  return Picture(scene, parent, name, sprite, position, size, true).gameObject();
}

engine::Text& Label(engine::Scene& scene, engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                    engine::Vector2 size, int fontSize, engine::Color color, engine::TextAlign align) {
  auto& text = Element(scene, parent, name, position, size).AddComponent<engine::Text>();
  text.fontSize = fontSize;
  text.color = color;
  text.alignment = align;
  return text;
}

// The key is also the object's name, so labels with the same key share a name and a lookup by name
// can't tell them apart.
engine::Text& LocalLabel(engine::Scene& scene, engine::GameObject& parent, const std::string& key,
                         engine::Vector2 position, engine::Vector2 size, int fontSize, engine::Color color,
                         engine::TextAlign align) {
  auto& text = Label(scene, parent, key, position, size, fontSize, color, align);
  text.gameObject().AddComponent<game::LocalizationUIText>().key = key;
  return text;
}

engine::GameObject& Button(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                           const std::string& sprite, engine::Vector2 position, engine::Vector2 size,
                           std::function<void()> onClick) {
  auto& object = Panel(scene, parent, name, sprite, position, size);
  auto& button = object.AddComponent<engine::Button>();
  // An empty std::function throws when called, so it is never added as a listener.
  if (onClick) button.AddListener(std::move(onClick));
  return object;
}

// The button must come from Button or TextButton: the component is used without a null check.
// Returning the same object lets the call wrap a creation in place.
engine::GameObject& Back(engine::GameObject& button) {
  button.GetComponent<engine::Button>()->backButton = true;
  return button;
}

engine::GameObject& TextButton(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                               const std::string& key, engine::Vector2 position, engine::Vector2 size,
                               std::function<void()> onClick, int fontSize) {
  auto& button = Button(scene, parent, name, "button", position, size, std::move(onClick));
  // The caption is inset by 12 pixels left and right and 6 above and below, so a 420 by 96 button
  // gets a 396 by 84 label. It is a child at {0, 0}, so it stays centred.
  LocalLabel(scene, button, key, {0, 0}, {size.x - 24, size.y - 12}, fontSize, kLight);
  return button;
}

}  // namespace scenes::ui

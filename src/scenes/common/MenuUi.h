#pragma once

#include <functional>
#include <string>

#include "engine/Graphics.h"
#include "engine/Scene.h"

namespace scenes {

// Building blocks of the menu screens, in canvas pixels (origin at the screen centre, y up).
namespace ui {

inline constexpr engine::Color kInk{0.22f, 0.13f, 0.06f, 1};  // dark text on parchment
inline constexpr engine::Color kLight{1.f, 0.96f, 0.86f, 1};  // light text on dark panels
inline constexpr engine::Color kGold{1.f, 0.84f, 0.35f, 1};

engine::GameObject& Canvas(engine::Scene& scene, const std::string& name, int sortingOrder = 0);

// An empty element with its rect, for the parts that a screen lays out itself.
engine::GameObject& Element(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                            engine::Vector2 position, engine::Vector2 size);

// A picture; `raycast` false lets the pointer pass to what lies beneath.
engine::Image& Picture(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                       const std::string& sprite, engine::Vector2 position, engine::Vector2 size, bool raycast = false);

// A panel that takes the pointer, hiding the screen beneath it.
engine::GameObject& Panel(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                          const std::string& sprite, engine::Vector2 position, engine::Vector2 size);

engine::Text& Label(engine::Scene& scene, engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                    engine::Vector2 size, int fontSize, engine::Color color = kInk,
                    engine::TextAlign align = engine::TextAlign::Center);

// A label whose text comes from the language files by `key`.
engine::Text& LocalLabel(engine::Scene& scene, engine::GameObject& parent, const std::string& key,
                         engine::Vector2 position, engine::Vector2 size, int fontSize, engine::Color color = kInk,
                         engine::TextAlign align = engine::TextAlign::Center);

// A button named after the operation it calls (`Class.Operation(argument)`); without `onClick`
// a later build step adds its listener.
engine::GameObject& Button(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                           const std::string& sprite, engine::Vector2 position, engine::Vector2 size,
                           std::function<void()> onClick);

// A button with a localised caption.
engine::GameObject& TextButton(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                               const std::string& key, engine::Vector2 position, engine::Vector2 size,
                               std::function<void()> onClick, int fontSize = 34);

// Marks a button as the one Escape and a controller's B press (Button::backButton).
engine::GameObject& Back(engine::GameObject& button);

// A listener that calls `op` on `behaviour` while it exists.
template <class T, class... Args>
std::function<void()> Call(T& behaviour, void (T::*op)(Args...), Args... args) {
  return [ref = engine::Ref<T>(&behaviour), op, args...] {
    if (ref) (ref.get()->*op)(args...);
  };
}

}  // namespace ui

}  // namespace scenes

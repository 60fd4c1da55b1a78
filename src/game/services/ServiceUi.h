#pragma once

#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Graphics.h"
#include "engine/Math.h"

namespace game::serviceui {

// The services' screens are drawn over every canvas of the game, adverts over the leaderboard.
constexpr int kLeaderboardOrder = 1000;
constexpr int kAdvertOrder = 1100;
constexpr engine::Color kInk{0.29f, 0.18f, 0.09f, 1};  // dark brown, legible on the parchment panel

// A service's screen: a hidden full-screen backdrop that takes every press while it is shown,
// with a panel on it. Returns the panel; the backdrop is its parent.
engine::GameObject& AddScreen(engine::GameObject& canvas, const std::string& name, engine::Vector2 panelSize);
engine::Image& AddImage(engine::GameObject& parent, const std::string& name, engine::Vector3 position,
                        engine::Vector2 size, const std::string& sprite);
engine::Text& AddText(engine::GameObject& parent, const std::string& name, engine::Vector3 position,
                      engine::Vector2 size, int fontSize, engine::TextAlign alignment = engine::TextAlign::Center);
// A close button in the panel's top right corner, named after the operation it calls.
void AddCloseButton(engine::GameObject& panel, const std::string& name, std::function<void()> close);
// The text of `key` in the menu language; `english` where the scene reads no language files.
std::string Localised(const std::string& key, const std::string& english);

}  // namespace game::serviceui

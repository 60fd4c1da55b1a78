#include "game/meta/PayManager.h"

#include "engine/Dump.h"
#include "game/meta/ShownText.h"
#include "game/save/GameData.h"

namespace game {

namespace {

void ShowLabels(engine::Text* t1t, engine::Text* t2t, engine::Image* imgTest, bool shown) {
  if (t1t) t1t->enabled = shown;
  if (t2t) t2t->enabled = shown;
  if (imgTest) imgTest->enabled = shown;
}

void LookOfButton(engine::GameObject& button, engine::Color tint, bool clickable) {
  if (auto* image = button.GetComponent<engine::Image>()) image->color = tint;
  if (auto* click = button.GetComponent<engine::Button>()) click->interactable = clickable;
}

}  // namespace

void PayManager::CheckActivePay() {
  if (!GameData::gameData) return;
  const auto& record = GameData::gameData->saveData;
  const size_t slots = std::min(record.payActive.size(), static_cast<size_t>(kSlots));
  for (size_t k = 0; k < slots; ++k) {
    auto* button = g[k].get();
    auto* need = t[k].get();
    if (!button || !need) continue;
    // From player level 4 every slot is open and the win flags stay as they are: they record
    // forge levels won, which this screen only reads.
    if (record.nextLevel >= kOpenLevel)
      NextLevel(*need, *button, t1[k].get(), t2[k].get(), img[k].get());
    else if (record.payActive[k])
      NeedNextLevel(*need, kOpenLevel, *button, t1[k].get(), t2[k].get(), img[k].get());
  }
}

void PayManager::NeedNextLevel(engine::Text& testText, int needLevel, engine::GameObject& thisGameobj,
                               engine::Text* t1t, engine::Text* t2t, engine::Image* imgTest) {
  testText.text = "need " + std::to_string(needLevel) + " level";
  LookOfButton(thisGameobj, engine::Color{251 / 255.f, 50 / 255.f, 50 / 255.f, 100 / 255.f}, false);
  ShowLabels(t1t, t2t, imgTest, false);
}

void PayManager::NextLevel(engine::Text& testText, engine::GameObject& thisGameobj, engine::Text* t1t,
                           engine::Text* t2t, engine::Image* imgTest) {
  LookOfButton(thisGameobj, engine::Color{1, 1, 1, 1}, true);
  testText.text = "";
  ShowLabels(t1t, t2t, imgTest, true);
}

void PayManager::Dump(nlohmann::json& out) const {
  auto list = [&](const auto& refs, auto write) {
    auto values = nlohmann::json::array();
    for (const auto& r : refs) values.push_back(write(r.get()));
    return values;
  };
  out["g"] = list(g, [](const engine::GameObject* o) {
    auto entry = engine::DumpObject(o);
    if (!o) return entry;
    if (auto* image = o->GetComponent<engine::Image>()) entry["color"] = engine::JsonColor(image->color);
    if (auto* button = o->GetComponent<engine::Button>()) entry["interactable"] = button->interactable;
    return entry;
  });
  out["t"] = list(t, engine::DumpText);
  out["t1"] = list(t1, ShownText);
  out["t2"] = list(t2, ShownText);
  out["img"] = list(img, engine::DumpImage);
}

}  // namespace game

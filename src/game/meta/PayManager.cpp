/*
 * Sets each forge slot's button, text and labels from the saved record when CheckActivePay is
 * called. The arrays run in parallel: index k in `g`, `t`, `t1`, `t2`, `img` and the record's
 * payActive means the same slot. NextLevel opens a slot and NeedNextLevel closes it, both through
 * the two helpers for look and labels.
 */
#include "game/meta/PayManager.h"
#include "game/localisation/Phrase.h"

#include "engine/Fields.h"
#include "game/meta/ShownText.h"
#include "game/save/GameData.h"

namespace game {

namespace {

// Each part may be null and is then passed over, so a slot can do without some of its labels.
void ShowLabels(engine::Text* t1t, engine::Text* t2t, engine::Image* imgTest, bool shown) {
  if (t1t) t1t->enabled = shown;
  if (t2t) t2t->enabled = shown;
  if (imgTest) imgTest->enabled = shown;
}

void LookOfButton(engine::GameObject& button, engine::Color tint, bool clickable) {
  if (auto* image = button.GetComponent<engine::Image>()) image->color = tint;
  if (auto* click = button.GetComponent<engine::Button>()) click->interactable = clickable;
}

// A buy button as an array element: the object, with the look and the click that LookOfButton
// gives it.
void WriteBuyButton(engine::FieldVisitor& v, const engine::GameObject* button) {
  if (!button) return v.Null(nullptr);
  v.Object(nullptr, [&] {
    v("name", button->name)("active", button->activeInHierarchy());
    if (auto* image = button->GetComponent<engine::Image>()) v("color", image->color);
    if (auto* click = button->GetComponent<engine::Button>()) v("interactable", click->interactable);
  });
}

}  // namespace

// With kOpenLevel at 4, a player at level 3 finds the slots with a set flag closed, while those
// without one keep the look they had.
void PayManager::CheckActivePay() {
  if (!GameData::gameData) return;
  const auto& record = GameData::gameData->saveData;
  // The shorter length rules, so neither the record nor the slot arrays are read past their end: a
  // record with 3 flags touches at most 3 slots.
  const size_t slots = std::min(record.payActive.size(), static_cast<size_t>(kSlots));
  for (size_t k = 0; k < slots; ++k) {
    auto* button = g[k].get();
    auto* need = t[k].get();
    // Button and requirement text are passed on by reference and so must exist; the other three go
    // as pointers and may be missing.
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
  testText.text = Phrase("forge.needLevel", needLevel);
  // Byte values scaled to 0..1: the alpha of 100 becomes about 0.39.
  LookOfButton(thisGameobj, engine::Color{251 / 255.f, 50 / 255.f, 50 / 255.f, 100 / 255.f}, false);
  ShowLabels(t1t, t2t, imgTest, false);
}

// Resets everything NeedNextLevel changes (tint, click, text, labels), so a slot closed earlier
// opens fully. Whatever is added to one belongs in the other too.
void PayManager::NextLevel(engine::Text& testText, engine::GameObject& thisGameobj, engine::Text* t1t,
                           engine::Text* t2t, engine::Image* imgTest) {
  LookOfButton(thisGameobj, engine::Color{1, 1, 1, 1}, true);
  testText.text = "";
  ShowLabels(t1t, t2t, imgTest, true);
}

void PayManager::Fields(engine::FieldVisitor& v) const {
  v.Array("g", [&] {
    // An absent button is written as null rather than left out, so positions in the dump still
    // match the slots.
    for (const auto& button : g) WriteBuyButton(v, button.get());
  });
  v("t", t);
  v.Array("t1", [&] {
    for (const auto& text : t1) v(nullptr, ShownText{text.get()});
  });
  v.Array("t2", [&] {
    for (const auto& text : t2) v(nullptr, ShownText{text.get()});
  });
  v("img", img);
}

}  // namespace game

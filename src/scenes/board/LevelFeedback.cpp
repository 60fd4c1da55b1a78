/*
 * Puts a canvas of short-lived effects over a level and fills one Feedback component with what it
 * needs to show them: three templates, a text function, a backdrop and a sound. Each template
 * pairs its picture or text with a Fading component, which carries how long it lasts and how it
 * moves. The build itself creates no popup.
 */
#include "scenes/board/LevelFeedback.h"

#include "engine/Audio.h"
#include "engine/Graphics.h"
#include "game/localisation/Phrase.h"
#include "game/presentation/Fading.h"
#include "game/presentation/Feedback.h"
#include "scenes/common/MenuUi.h"
#include "scenes/common/SceneLookup.h"

namespace scenes {

namespace {

// Over the level's HUD and the battle's, under its start and result panels.
constexpr int kSortingOrder = 6;

engine::Template TextPopup(const char* name, engine::Vector2 size, int fontSize, float lifetime, float rise,
                           float growth, engine::Color colour = ui::kGold) {
  // `name` is captured as a pointer, not as a copy of its characters, so it must outlive the
  // template; the string literals passed below do.
  return {name, [=](engine::Scene& scene) -> engine::GameObject& {
            auto& object = scene.CreateObject(name);
            object.AddComponent<engine::RectTransform>().size = size;
            auto& text = object.AddComponent<engine::Text>();
            text.fontSize = fontSize;
            text.color = colour;
            auto& fading = object.AddComponent<game::Fading>();
            fading.lifetime = lifetime;
            fading.rise = rise;
            fading.growth = growth;
            return object;
          }};
}

engine::Template Flash() {
  return {"SpecialFlash", [](engine::Scene& scene) -> engine::GameObject& {
            auto& object = scene.CreateObject("SpecialFlash");
            object.AddComponent<engine::RectTransform>().size = {110, 110};
            auto& image = object.AddComponent<engine::Image>();
            image.sprite = "particle/gold";
            // Keeps the flash from catching presses meant for what lies under it.
            image.raycastTarget = false;
            auto& fading = object.AddComponent<game::Fading>();
            fading.lifetime = 0.45f;
            fading.rise = 0;
            fading.growth = 1.2f;
            return object;
          }};
}

}  // namespace

void AddLevelFeedback(engine::Scene& scene) {
  auto& canvas = ui::Canvas(scene, "FeedbackCanvas", kSortingOrder);
  auto& feedback = canvas.AddComponent<game::Feedback>();
  feedback.popupParent = &canvas;
  // Texts rise and fade without growing: a text of a new size each frame would be lettered anew
  // each frame.
  feedback.popupPrefub = TextPopup("Popup", {110, 40}, 28, 0.8f, 70, 0);
  feedback.calloutPrefub = TextPopup("ComboCallout", {620, 100}, 64, 0.9f, 40, 0);
  feedback.flashPrefub = Flash();
  // Phrase runs when a text is asked for, not while the scene is built.
  feedback.comboText = [](int step) { return game::Phrase("feedback.combo", step); };
  // Looked up once, now, so the backdrop must already be in the scene.
  feedback.shaken = FindInScene(scene, "Backdrop");
  auto& tone = canvas.AddComponent<engine::AudioSource>();
  tone.clip = "combo2";
  feedback.tone = &tone;
}

}  // namespace scenes

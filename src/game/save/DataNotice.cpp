/*
 * Shows and hides two notices driven by the engine's write faults. Start sets the texts and the
 * panel; Update then polls for a failure to announce and times the strip, while the panel stays
 * until its button calls CloseOtherCopy.
 */
#include "game/save/DataNotice.h"

#include "engine/Engine.h"
#include "engine/Fields.h"
#include "game/localisation/LocalizationManager.h"

namespace game {

namespace {

void SetText(engine::Ref<engine::Text>& text, const char* key) {
  if (!text) return;
  const auto* texts = LocalizationManager::Instance();
  // Without a localisation manager the label shows the key itself.
  text->text = texts ? texts->GetText(key) : key;
}

void Show(engine::ObjectHandle& object, bool shown) {
  if (auto* o = object.get()) o->SetActive(shown);
}

}  // namespace

void DataNotice::Start() {
  SetText(failedText, "notice.saveFailed");
  SetText(otherCopyText, "notice.otherCopy");
  SetText(okText, "common.ok");
  Show(otherCopyPanel, engine().writeFaults.heldElsewhereUntold());
}

void DataNotice::Update() {
  if (engine().writeFaults.TakeNotice()) ShowStrip();
  // A negative `stripUntil_` means no strip is being timed. A new notice restarts the five
  // seconds: shown at 10 and again at 12, the strip closes at 17.
  if (stripUntil_ >= 0 && engine().clock.unscaledTime >= stripUntil_) {
    stripUntil_ = -1;
    Show(failedStrip, false);
  }
}

void DataNotice::ShowStrip() {
  stripUntil_ = engine().clock.unscaledTime + kStripSeconds;
  Show(failedStrip, true);
  engine().log.Write("player told: progress not saved");
}

void DataNotice::CloseOtherCopy() {
  engine().writeFaults.ToldHeldElsewhere();
  Show(otherCopyPanel, false);
}

void DataNotice::Fields(engine::FieldVisitor& v) const {
  const auto* strip = failedStrip.get();
  const auto* panel = otherCopyPanel.get();
  v("saveFailedShown", strip && strip->activeSelf())("otherCopyShown", panel && panel->activeSelf());
  v("writesFailing", engine().writeFaults.failing())("readOnly", engine().dataReadOnly());
}

}  // namespace game

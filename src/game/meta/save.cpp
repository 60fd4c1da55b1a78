/*
 * Turns named messages into small actions on the record, this object, the tutorial and two scene
 * objects. Awake only binds; Start finds the store and the tutorial, and a message that comes
 * earlier passes over them because the handlers test their pointers first.
 */
#include "game/meta/save.h"

#include "engine/Fields.h"
#include "game/meta/Tutorial.h"
#include "game/names/Messages.h"
#include "game/save/GameData.h"

namespace game {

void save::Awake() {
  OnMessage(message::kSavel, [this] { savel(); });
  OnMessage(message::kOff, [this] { Off(); });
  OnMessage(message::kAniOlimpTut, [this] { AniOlimpTut(); });
  OnMessage(message::kSupperAtt, [this] { SupperAtt(); });
  OnMessage(message::kSupperAtt2, [this] { SupperAtt2(); });
}

void save::Start() {
  store_ = GameData::gameData;
  tutorial_ = FindObjectOfType<Tutorial>();
}

void save::savel() {
  if (store_) store_->Save();
}

void save::Off() { gameObject().SetActive(false); }

// BattleGetTut's own flag checks still decide whether the hint moves.
void save::AniOlimpTut() {
  if (tutorial_) tutorial_->BattleGetTut();
}

void save::SupperAtt() {
  if (auto* o = superAtt.get()) o->SetActive(true);
}

void save::SupperAtt2() {
  if (auto* o = superAtt2.get()) o->SetActive(true);
}

void save::Fields(engine::FieldVisitor& v) const {
  v("superAtt", superAtt)("superAtt2", superAtt2)("tutorial", tutorial_);
  v("store", store_ ? &store_->gameObject() : nullptr);
}

}  // namespace game

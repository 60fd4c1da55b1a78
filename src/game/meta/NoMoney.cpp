/*
 * Opens and closes the panel by setting two animator flags. NoMoneyOut closes it with a video
 * request and an extra life, NoMoneyExit closes it without either.
 */
#include "game/meta/NoMoney.h"

#include "engine/Fields.h"
#include "game/names/AnimatorParameters.h"
#include "game/save/GameData.h"
#include "game/save/Saturating.h"
#include "game/services/AdvertisementManager.h"

namespace game {

// Keeps the two flags opposite, so they change together. It uses the animator unchecked; callers
// test nomanyAnim first.
void NoMoney::Show(bool shown) {
  nomanyAnim->SetBool(parameter::kNMon, shown);
  nomanyAnim->SetBool(parameter::kNMoff, !shown);
}

void NoMoney::NoMoneyGet() {
  if (nomanyAnim) Show(true);
}

void NoMoney::NoMoneyOut() {
  // Without an animator there is neither a video nor a life.
  if (!nomanyAnim) return;
  AdvertisementManager::ShowRewardedVideo(engine());
  // The life comes at once, whether or not a video was ready.
  if (GameData::gameData) {
    int& lives = GameData::gameData->saveData.lives;
    lives = SaturatingAdd(lives, 1);
  }
  Show(false);
}

void NoMoney::NoMoneyExit() {
  if (nomanyAnim) Show(false);
}

void NoMoney::Fields(engine::FieldVisitor& v) const {
  const engine::Animator* anim = nomanyAnim.get();
  if (!anim) return v.Null("nomanyAnim");
  v.Object("nomanyAnim",
           [&] { v("state", anim->state())("NMon", anim->GetBool("NMon"))("NMoff", anim->GetBool("NMoff")); });
}

}  // namespace game

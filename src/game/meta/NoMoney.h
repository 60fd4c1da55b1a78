#pragma once

#include "engine/Animator.h"
#include "engine/Behaviour.h"

namespace game {

// The no-money panel (too few points, or no lives left), driven by its animation; it also offers
// a life for watching a rewarded video.
class NoMoney : public engine::Behaviour {
 public:
  engine::Ref<engine::Animator> nomanyAnim;  // may be absent

  void NoMoneyGet();
  void NoMoneyOut();
  void NoMoneyExit();

  const char* DumpName() const override { return "NoMoney"; }
  void Fields(engine::FieldVisitor& v) const override;

 private:
  void Show(bool shown);
};

}  // namespace game

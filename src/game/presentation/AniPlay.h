#pragma once

#include "engine/Animator.h"
#include "engine/Behaviour.h"

namespace game {

// Raises the attack flag "att" of the object's animation state machine while the "Jump" button is
// held, or when a scene binding calls PersAtt. It never lowers the flag; the state machine does.
class AniPlay : public engine::Behaviour {
 public:
  engine::Ref<engine::Animator> ThisAnimator;

  void Awake() override;
  void Start() override;
  void Update() override;
  void PersAtt();

  const char* DumpName() const override { return "AniPlay"; }
  bool DumpAsArray() const override { return true; }
  void Fields(engine::FieldVisitor& v) const override;
};

}  // namespace game

#pragma once

#include "engine/Behaviour.h"

namespace game {

class GameData;
class Tutorial;

// Small requests from animation events and buttons: write the record, hide this object, move the
// battle hint on, show two objects.
class save : public engine::Behaviour {
 public:
  engine::ObjectHandle superAtt;
  engine::ObjectHandle superAtt2;

  void Awake() override;
  void Start() override;

  void savel();
  void Off();
  void AniOlimpTut();
  void SupperAtt();
  void SupperAtt2();

  const char* DumpName() const override { return "save"; }
  void Fields(engine::FieldVisitor& v) const override;

 private:
  GameData* store_ = nullptr;
  engine::Ref<Tutorial> tutorial_;
};

}  // namespace game

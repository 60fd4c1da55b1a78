#pragma once

#include <array>

#include "engine/Behaviour.h"
#include "engine/Graphics.h"

namespace game {

// The forge's weapon and armour slots and their player-level gate. Slot k sells forge level
// 11 + k; a win there sets entry k of the record's `payActive`.
class PayManager : public engine::Behaviour {
 public:
  static constexpr int kSlots = 6;
  static constexpr int kOpenLevel = 4;  // player level from which every slot is open

  std::array<engine::ObjectHandle, kSlots> g;  // buy buttons
  std::array<engine::Ref<engine::Text>, kSlots> t;
  std::array<engine::Ref<engine::Text>, kSlots> t1;
  std::array<engine::Ref<engine::Text>, kSlots> t2;
  std::array<engine::Ref<engine::Image>, kSlots> img;

  void CheckActivePay();
  void NeedNextLevel(engine::Text& testText, int needLevel, engine::GameObject& thisGameobj, engine::Text* t1t,
                     engine::Text* t2t, engine::Image* imgTest);
  void NextLevel(engine::Text& testText, engine::GameObject& thisGameobj, engine::Text* t1t, engine::Text* t2t,
                 engine::Image* imgTest);

  const char* DumpName() const override { return "PayManager"; }
  void Fields(engine::FieldVisitor& v) const override;
};

}  // namespace game

#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Graphics.h"

namespace game {

// The engine demo's counts: the button's clicks, the target's presses and contacts, and the
// ticks of a half-second timer.
class DemoCounter : public engine::Behaviour {
 public:
  int clicks = 0;
  int presses = 0;
  int ticks = 0;
  int contacts = 0;
  engine::Ref<engine::Text> label;

  const char* DumpName() const override { return "DemoCounter"; }
  void Fields(engine::FieldVisitor& v) const override {
    v("clicks", clicks)("presses", presses)("ticks", ticks)("contacts", contacts)("label", label);
  }
  void Start() override { StartSequence(TickCo()); }
  void Click() {
    ++clicks;
    if (label) label->text = std::to_string(clicks);
    engine().log.Write("click");
  }

 private:
  engine::Sequence TickCo() {
    for (;;) {
      co_await engine::Seconds{0.5f};
      ++ticks;
    }
  }
};

}  // namespace game

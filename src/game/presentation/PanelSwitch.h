#pragma once

#include "engine/Behaviour.h"
#include "game/names/Messages.h"

namespace game {

// Shows and hides a panel from animation events (message::kShowPanel, message::kHidePanel) of its
// object.
class PanelSwitch : public engine::Behaviour {
 public:
  engine::ObjectHandle panel;

  void Awake() override {
    OnMessage(message::kShowPanel, [this] { Set(true); });
    OnMessage(message::kHidePanel, [this] { Set(false); });
  }

 private:
  void Set(bool shown) {
    if (auto* p = panel.get()) p->SetActive(shown);
  }
};

}  // namespace game

#pragma once

#include "engine/Behaviour.h"

namespace scenes {

// Shows and hides a panel from animation events ("ShowPanel", "HidePanel") of its object.
class PanelSwitch : public engine::Behaviour {
 public:
  engine::ObjectHandle panel;

  void Awake() override {
    OnMessage("ShowPanel", [this] { Set(true); });
    OnMessage("HidePanel", [this] { Set(false); });
  }

 private:
  void Set(bool shown) {
    if (auto* p = panel.get()) p->SetActive(shown);
  }
};

}  // namespace scenes

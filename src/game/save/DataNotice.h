#pragma once

#include "engine/Behaviour.h"
#include "engine/Graphics.h"
#include "engine/Handle.h"

namespace game {

// Tells the player, over whatever screen they are on, that their progress is not being kept: a
// short strip when the game's files begin to fail to write (once, until a write goes well again),
// and a panel to close when another copy of the game holds the data folder.
class DataNotice : public engine::Behaviour {
 public:
  static constexpr float kStripSeconds = 5;  // unscaled, so a paused game still shows it

  engine::ObjectHandle failedStrip;  // set in the scene
  engine::Ref<engine::Text> failedText;
  engine::ObjectHandle otherCopyPanel;
  engine::Ref<engine::Text> otherCopyText;
  engine::Ref<engine::Text> okText;

  void Start() override;
  void Update() override;
  // The panel's button.
  void CloseOtherCopy();

  const char* DumpName() const override { return "DataNotice"; }
  void Fields(engine::FieldVisitor& v) const override;

 private:
  void ShowStrip();
  double stripUntil_ = -1;  // unscaled seconds
};

}  // namespace game

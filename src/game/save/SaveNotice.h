#pragma once

#include "engine/Behaviour.h"

namespace game {

// Tells the player, once, what the last load of the save file had to do (a damaged file kept
// aside, the backup used), on the text it holds; it hides itself when there is nothing to tell.
class SaveNotice : public engine::Behaviour {
 public:
  void Start() override;
};

}  // namespace game

#include "engine/Graphics.h"

namespace engine {

void Button::Click() const {
  // A listener may change the list (a panel rebinding its button); walk a copy.
  auto listeners = onClick;
  for (auto& fn : listeners)
    if (fn) fn();
}

}  // namespace engine

#pragma once

#include <functional>

#include "platform/art/pictures/Common.h"

namespace art {

// A 160-pixel bronze medallion showing a figure's head: `draw` paints the figure in its own
// 100-unit frame, where its head is at `head`; `zoom` enlarges it; mirrored figures face left.
Picture MakePortrait(const std::function<void(Canvas&)>& draw, Vec2 head, float zoom, Rgba aura, bool mirror);

}  // namespace art

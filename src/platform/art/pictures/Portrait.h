#pragma once

#include <functional>

#include "platform/art/pictures/Common.h"

namespace art {

// A bronze medallion showing a figure's head: `draw` paints the figure in its own
// 100-unit frame, where its head is at `head`; `zoom` enlarges it; mirrored figures face left.
constexpr int kPortraitSize = 160;
Picture MakePortrait(const std::function<void(Canvas&)>& draw, Vec2 head, float zoom, Rgba aura, bool mirror);

}  // namespace art

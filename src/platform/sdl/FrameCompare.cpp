/*
 * Compares draw commands field by field, and frames by background and ordered commands.
 */
#include "platform/sdl/FrameCompare.h"

#include <algorithm>

namespace sdl {

namespace {
// Exact, with no tolerance: the smallest move counts as a change.
bool SameRect(const engine::Rect& a, const engine::Rect& b) {
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}
}  // namespace

bool SameCommand(const engine::DrawCommand& a, const engine::DrawCommand& b) {
  return a.kind == b.kind && a.picture == b.picture && SameRect(a.dest, b.dest) && a.rotation == b.rotation &&
         a.color == b.color && a.flipX == b.flipX && a.fill == b.fill && a.fillAmount == b.fillAmount &&
         a.text == b.text && a.fontSize == b.fontSize && a.align == b.align;
}

bool SameFrame(const engine::DrawList& a, const engine::DrawList& b) {
  // Given both ends, std::equal returns false for lists of different lengths instead of reading
  // past the shorter.
  return a.background == b.background &&
         std::equal(a.commands.begin(), a.commands.end(), b.commands.begin(), b.commands.end(), SameCommand);
}

}  // namespace sdl

#include <cstring>

#include "platform/sdl/Damage.h"
#include "platform/sdl/FrameCompare.h"
#include "platform/sdl/Painter.h"

// The scene kept beneath a veil over the whole screen while the veil fades: the start and result
// panels fade in and out over a scene that hardly changes, and painting it whole under every
// step of the fade made those the slowest frames of a battle.
namespace sdl {

namespace {
// The rows of `part` copied from one surface of the same size and format to the other.
void CopyPart(const SDL_Surface* from, SDL_Surface* to, const SDL_Rect& part) {
  for (int y = part.y; y < part.y + part.h; ++y)
    std::memcpy(static_cast<uint8_t*>(to->pixels) + y * to->pitch + part.x * 4,
                static_cast<const uint8_t*>(from->pixels) + y * from->pitch + part.x * 4,
                static_cast<size_t>(part.w) * 4);
}

template <typename T>
std::vector<T> Before(const std::vector<T>& all, size_t end) {
  return {all.begin(), all.begin() + static_cast<long>(std::min(end, all.size()))};
}
}  // namespace

size_t Painter::FirstOverlay(const engine::DrawList& frame, const Viewport& view) const {
  if (!direct_) return 0;
  for (size_t i = shownFrom_ + 1; i < frame.commands.size(); ++i) {
    const engine::DrawCommand& cmd = frame.commands[i];
    if (cmd.kind != engine::DrawCommand::Kind::Picture || cmd.picture.empty() || cmd.rotation != 0 || cmd.flipX ||
        (cmd.fill != engine::FillMethod::None && cmd.fillAmount < 1))
      continue;
    const SDL_Rect r = Drawn(cmd, view);
    if (r.x <= screen_.x && r.y <= screen_.y && r.x + r.w >= screen_.x + screen_.w &&
        r.y + r.h >= screen_.y + screen_.h)
      return i;
  }
  return 0;
}

size_t Painter::FadingOverlay(const engine::DrawList& frame, size_t overlay) const {
  if (!overlay || !last_ || last_->surface != direct_ || last_->width != direct_->w || last_->height != direct_->h ||
      last_->view.scale != view_.scale || last_->view.x != view_.x || last_->view.y != view_.y ||
      !(last_->frame.background == frame.background) || !last_->overlay ||
      last_->overlay >= last_->frame.commands.size())
    return 0;
  const engine::DrawCommand& was = last_->frame.commands[last_->overlay];
  const engine::DrawCommand& now = frame.commands[overlay];
  engine::DrawCommand recoloured = was;
  recoloured.color = now.color;
  return !(was.color == now.color) && SameCommand(recoloured, now) ? overlay : 0;
}

bool Painter::PaintOverUnder(const engine::DrawList& frame, const Viewport& view, size_t overlay,
                             SDL_Color background) {
  std::vector<SDL_Rect> hidden;
  const SDL_Rect covered = FindHidden(frame, view, overlay, hidden);
  std::optional<std::vector<SDL_Rect>> changed;
  if (under_.pixels && under_.pixels->w == direct_->w && under_.pixels->h == direct_->h &&
      under_.overlay == last_->overlay)
    changed = ChangedRegions(Before(last_->frame.commands, last_->overlay), Before(last_->bounds, last_->overlay),
                             Before(frame.commands, overlay), Before(bounds_, overlay), screen_, under_.hidden, hidden);
  else {
    LetGoOfUnder();
    under_.pixels = SDL_CreateRGBSurfaceWithFormat(0, direct_->w, direct_->h, 32, direct_->format->format);
    if (!under_.pixels) return false;
  }
  if (!changed) changed.emplace(1, screen_);
  for (command_ = shownFrom_; command_ < overlay; ++command_)
    if (std::none_of(changed->begin(), changed->end(),
                     [&](const SDL_Rect& part) { return SDL_HasIntersection(&bounds_[command_], &part); }))
      Touch(frame.commands[command_], view);
  // Beneath the veil, what a command over it hides is painted all the same: it shows when that
  // command moves on, and the kept picture is painted again only where the scene changes.
  std::swap(hidden_, hidden);
  const bool covers = CoversScreen(frame, view);
  for (const SDL_Rect& part : *changed) {
    clip_ = part;
    SDL_RenderSetClipRect(renderer_, &clip_);
    if (!covers) FillBackground(background, covered);
    DrawCommands(frame, view, 0, overlay);
    if (std::exchange(queued_, false)) SDL_RenderFlush(renderer_);
    CopyPart(direct_, under_.pixels, part);
  }
  std::swap(hidden_, hidden);
  if (std::exchange(queued_, false)) SDL_RenderFlush(renderer_);
  CopyPart(under_.pixels, direct_, screen_);
  clip_ = screen_;
  SDL_RenderSetClipRect(renderer_, &clip_);
  DrawCommands(frame, view, overlay, frame.commands.size());
  under_.overlay = overlay;
  under_.hidden = std::move(hidden);
  return true;
}

void Painter::LetGoOfUnder() {
  if (under_.pixels) SDL_FreeSurface(std::exchange(under_.pixels, nullptr));
  under_.hidden.clear();
  under_.overlay = 0;
}

}  // namespace sdl

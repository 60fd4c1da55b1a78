#include "platform/sdl/Painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/Engine.h"
#include "platform/art/Picture.h"
#include "platform/sdl/Fill.h"

namespace sdl {

namespace {
// Beyond these counts, texts and scaled pictures that were not on the last frame are dropped.
constexpr size_t kKeptTexts = 512;
constexpr size_t kKeptScaled = 512;

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

SDL_Color Tint(const engine::Color& c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

void ApplyTint(SDL_Texture* texture, SDL_Color tint) {
  SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture, tint.a);
}

SDL_FRect ToSdl(const engine::Rect& r) { return {r.x, r.y, r.w, r.h}; }
}  // namespace

Painter::Painter(SDL_Renderer* renderer, engine::Log* log) : renderer_(renderer), text_(log) {
  SDL_RendererInfo info;
  software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0 &&
              (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
}

Painter::~Painter() {
  for (auto* cache : {&pictures_, &texts_, &scaled_})
    for (auto& [key, t] : *cache)
      if (t.texture) SDL_DestroyTexture(t.texture);
}

void Painter::Paint(const engine::DrawList& frame, const Viewport& view) {
  ++paints_;
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_Rect screen{static_cast<int>(std::lround(view.x)), static_cast<int>(std::lround(view.y)),
                  static_cast<int>(std::lround(engine::Engine::screenWidth * view.scale)),
                  static_cast<int>(std::lround(engine::Engine::screenHeight * view.scale))};
  int outW = 0, outH = 0;
  SDL_GetRendererOutputSize(renderer_, &outW, &outH);
  if (screen.x > 0 || screen.y > 0 || screen.w < outW || screen.h < outH) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);  // the bars
    SDL_RenderClear(renderer_);
  }
  SDL_Color back = Tint(frame.background);
  SDL_SetRenderDrawColor(renderer_, back.r, back.g, back.b, 255);
  SDL_RenderFillRect(renderer_, &screen);
  // Nothing spills into the letterbox bars.
  SDL_RenderSetClipRect(renderer_, &screen);
  for (const auto& cmd : frame.commands) {
    if (cmd.kind == engine::DrawCommand::Kind::Text) DrawText(cmd, view);
    else DrawPicture(cmd, view);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  ForgetUnused(texts_, kKeptTexts);
  ForgetUnused(scaled_, kKeptScaled);
}

const Painter::Texture& Painter::PictureTexture(const std::string& name) {
  auto it = pictures_.find(name);
  if (it != pictures_.end()) return it->second;
  Picture picture = MakePicture(name);
  // ARGB8888 is the one format every renderer takes without a conversion on each draw.
  for (uint32_t& p : picture.pixels) p = (p >> 8) | (p << 24);
  Texture t;
  t.width = picture.width;
  t.height = picture.height;
  t.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, t.width, t.height);
  if (t.texture) {
    SDL_UpdateTexture(t.texture, nullptr, picture.pixels.data(), t.width * 4);
    SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t.texture, SDL_ScaleModeLinear);
  }
  return pictures_.emplace(name, t).first->second;
}

const Painter::Texture* Painter::ScaledTexture(const std::string& name, const Texture& full, const SDL_Rect& size) {
  if (!software_ || size.w <= 0 || size.h <= 0 || (size.w == full.width && size.h == full.height)) return nullptr;
  std::string key = name + '\x1f' + std::to_string(size.w) + 'x' + std::to_string(size.h);
  auto it = scaled_.find(key);
  if (it == scaled_.end()) {
    // Seen at this size for the first time: it may be passing through (a pulse, a fall), so it
    // is only remembered; a second frame at the same size makes the copy.
    scaled_.emplace(key, Texture{nullptr, size.w, size.h, paints_});
    return nullptr;
  }
  Texture& s = it->second;
  if (!s.texture && s.lastUsed + 1 == paints_) {
    s.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.w, size.h);
    if (s.texture) {
      SDL_Texture* target = SDL_GetRenderTarget(renderer_);
      SDL_Rect clip;
      SDL_RenderGetClipRect(renderer_, &clip);
      SDL_SetRenderTarget(renderer_, s.texture);
      // A plain copy, so the picture's own alpha comes along.
      SDL_SetTextureBlendMode(full.texture, SDL_BLENDMODE_NONE);
      SDL_SetTextureColorMod(full.texture, 255, 255, 255);
      SDL_SetTextureAlphaMod(full.texture, 255);
      SDL_RenderCopy(renderer_, full.texture, nullptr, nullptr);
      SDL_SetTextureBlendMode(full.texture, SDL_BLENDMODE_BLEND);
      SDL_SetRenderTarget(renderer_, target);
      SDL_RenderSetClipRect(renderer_, SDL_RectEmpty(&clip) ? nullptr : &clip);
      SDL_SetTextureBlendMode(s.texture, SDL_BLENDMODE_BLEND);
    }
  }
  s.lastUsed = paints_;
  return s.texture ? &s : nullptr;
}

void Painter::DrawPicture(const engine::DrawCommand& cmd, const Viewport& view) {
  if (cmd.picture.empty()) return;
  const Texture& t = PictureTexture(cmd.picture);
  if (!t.texture) return;
  SDL_Color tint = Tint(cmd.color);
  ApplyTint(t.texture, tint);
  SDL_FRect dest = ToSdl(view.ToOutput(cmd.dest));
  auto flip = cmd.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
  double angle = -cmd.rotation;  // SDL turns clockwise on screen, the world counter-clockwise
  float amount = cmd.fill == engine::FillMethod::None ? 1.f : std::clamp(cmd.fillAmount, 0.f, 1.f);
  if (amount <= 0) return;
  if (amount >= 1) {
    if (angle == 0 && flip == SDL_FLIP_NONE) {
      SDL_Rect whole{static_cast<int>(std::lround(dest.x)), static_cast<int>(std::lround(dest.y)),
                     static_cast<int>(std::lround(dest.w)), static_cast<int>(std::lround(dest.h))};
      if (const Texture* sized = ScaledTexture(cmd.picture, t, whole)) {
        ApplyTint(sized->texture, tint);
        SDL_RenderCopy(renderer_, sized->texture, nullptr, &whole);
      } else {
        SDL_RenderCopyF(renderer_, t.texture, nullptr, &dest);
      }
    } else {
      SDL_RenderCopyExF(renderer_, t.texture, nullptr, &dest, angle, nullptr, flip);
    }
    return;
  }
  if (cmd.fill == engine::FillMethod::Radial360) {
    DrawRadial(t, cmd, dest, tint);
    return;
  }
  // A bar fills from the left or from the bottom; the part shown still turns about the whole
  // picture's centre.
  SDL_Rect src{0, 0, t.width, t.height};
  SDL_FRect part = dest;
  SDL_FPoint centre{dest.w / 2, dest.h / 2};
  if (cmd.fill == engine::FillMethod::Horizontal) {
    src.w = std::max(1, static_cast<int>(std::lround(static_cast<float>(t.width) * amount)));
    if (cmd.flipX) src.x = t.width - src.w;
    part.w = dest.w * static_cast<float>(src.w) / static_cast<float>(t.width);
  } else {
    src.h = std::max(1, static_cast<int>(std::lround(static_cast<float>(t.height) * amount)));
    src.y = t.height - src.h;
    part.h = dest.h * static_cast<float>(src.h) / static_cast<float>(t.height);
    part.y = dest.y + dest.h - part.h;
    centre.y -= part.y - dest.y;
  }
  SDL_RenderCopyExF(renderer_, t.texture, &src, &part, angle, &centre, flip);
}

void Painter::DrawRadial(const Texture& t, const engine::DrawCommand& cmd, const SDL_FRect& dest, SDL_Color tint) {
  std::vector<engine::Vector2> fan = RadialFillFan(cmd.fillAmount);
  if (fan.size() < 3) return;
  float a = cmd.rotation * std::numbers::pi_v<float> / 180.f;
  float c = std::cos(a), s = std::sin(a);
  float cx = dest.x + dest.w / 2, cy = dest.y + dest.h / 2;
  std::vector<SDL_Vertex> vertices;
  for (auto uv : fan) {
    float dx = (uv.x - 0.5f) * dest.w, dy = (uv.y - 0.5f) * dest.h;
    // Counter-clockwise on a screen whose y runs down.
    SDL_FPoint at{cx + dx * c + dy * s, cy - dx * s + dy * c};
    vertices.push_back({at, tint, {cmd.flipX ? 1 - uv.x : uv.x, uv.y}});
  }
  std::vector<int> indices;
  for (int i = 1; i + 1 < static_cast<int>(vertices.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
  SDL_SetTextureColorMod(t.texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(t.texture, 255);
  SDL_RenderGeometry(renderer_, t.texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                     static_cast<int>(indices.size()));
}

const Painter::Texture* Painter::TextTexture(const engine::DrawCommand& cmd, int pixelSize, int wrapWidth) {
  // Texts are made in their colour: a tinted draw would take the software renderer's slow path.
  SDL_Color colour = Tint(cmd.color);
  std::string key = cmd.text;
  key += '\x1f';
  for (int v : {pixelSize, wrapWidth, static_cast<int>(cmd.align), int{colour.r}, int{colour.g}, int{colour.b}})
    key += std::to_string(v) + ',';
  auto it = texts_.find(key);
  if (it == texts_.end()) {
    Texture t;
    if (SDL_Surface* surface = text_.Render(cmd.text, pixelSize, wrapWidth, cmd.align, colour)) {
      t.width = surface->w;
      t.height = surface->h;
      t.texture = SDL_CreateTextureFromSurface(renderer_, surface);
      SDL_FreeSurface(surface);
      if (t.texture) SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
    }
    it = texts_.emplace(std::move(key), t).first;
  }
  it->second.lastUsed = paints_;
  return it->second.texture ? &it->second : nullptr;
}

void Painter::DrawText(const engine::DrawCommand& cmd, const Viewport& view) {
  engine::Rect box = view.ToOutput(cmd.dest);
  int pixelSize = static_cast<int>(std::lround(static_cast<float>(cmd.fontSize) * view.scale));
  int wrapWidth = std::max(0, static_cast<int>(std::lround(box.w)));
  const Texture* t = TextTexture(cmd, pixelSize, wrapWidth);
  if (!t) return;
  SDL_SetTextureAlphaMod(t->texture, Tint(cmd.color).a);
  float x = cmd.align == engine::TextAlign::Left    ? box.x
            : cmd.align == engine::TextAlign::Right ? box.x + box.w - static_cast<float>(t->width)
                                                    : box.x + (box.w - static_cast<float>(t->width)) / 2;
  float y = box.y + (box.h - static_cast<float>(t->height)) / 2;
  // Whole pixels keep the glyphs sharp.
  SDL_Rect dest{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), t->width, t->height};
  SDL_RenderCopy(renderer_, t->texture, nullptr, &dest);
}

void Painter::ForgetUnused(std::unordered_map<std::string, Texture>& cache, size_t kept) {
  if (cache.size() <= kept) return;
  std::erase_if(cache, [&](auto& entry) {
    if (entry.second.lastUsed == paints_) return false;
    if (entry.second.texture) SDL_DestroyTexture(entry.second.texture);
    return true;
  });
}

}  // namespace sdl

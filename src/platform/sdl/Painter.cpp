#include "platform/sdl/Painter.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstring>
#include <functional>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <numbers>
#include <optional>
#include <span>
#include <thread>
#include <unordered_set>
#include <vector>

#include "engine/Engine.h"
#include "platform/sdl/Damage.h"
#include "platform/sdl/Fill.h"
#include "platform/sdl/SizeSteps.h"

namespace sdl {

namespace {
// Bytes of texts that were not on the last frame kept for when they come back (a popup's number,
// a counter's last values); the least recently shown beyond it are dropped.
constexpr size_t kKeptTextBytes = size_t{512} << 10;
// A picture being made holds about five times its size while it is drawn, so the pictures made
// at once are kept to the pixels of one full-screen backdrop: more would raise the peak memory.
constexpr long kMakingPixels = long{engine::Engine::screenWidth} * engine::Engine::screenHeight;
// The first screen is made on eight threads, for a quick start while the program holds little
// else; later ones, made beside all that the game then keeps, on two: each thread making
// pictures holds a band's working memory, and eight at once raised the journey's peak by 3 MB.
constexpr unsigned kFirstScreenThreads = 8;
constexpr unsigned kMakingThreads = 2;
// A big picture is drawn in bands of about this many pixels, one band to a thread at a time.
constexpr int kBandPixels = 1 << 15;
// New copies of this many pixels or more in one frame are made on the picture threads.
constexpr long kParallelCopyPixels = 1 << 17;
// Bytes of pictures' own pixels kept although only copies at other sizes are drawn.
constexpr size_t kSpareBytes = size_t{4} << 20;
// Pixels made at once after which the heaps' free room goes back to the system.
constexpr long kTrimPixels = kMakingPixels / 8;

// Memory freed in the heaps stays the process's until the system is handed it back: after a
// screen's pictures were made, the room their making took would otherwise count to the end.
void GiveBackFreedMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

SDL_Color Tint(const engine::Color& c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

void ApplyTint(SDL_Texture* texture, SDL_Color tint, bool opaque) {
  SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture, tint.a);
  SDL_SetTextureBlendMode(texture, opaque && tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

SDL_FRect ToSdl(const engine::Rect& r) { return {r.x, r.y, r.w, r.h}; }

SDL_Rect Whole(const SDL_FRect& r) {
  return {static_cast<int>(std::lround(r.x)), static_cast<int>(std::lround(r.y)), static_cast<int>(std::lround(r.w)),
          static_cast<int>(std::lround(r.h))};
}

// ARGB8888 is the one format every renderer takes without a conversion on each draw.
SDL_Surface* NewSurface(int width, int height) {
  return SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32, SDL_PIXELFORMAT_ARGB8888);
}

// The picture smoothly stretched to another size; null when SDL cannot.
SDL_Surface* StretchedCopy(SDL_Surface* full, int width, int height) {
  SDL_Surface* copy = NewSurface(width, height);
  if (copy && SDL_SoftStretchLinear(full, nullptr, copy, nullptr) != 0) SDL_FreeSurface(std::exchange(copy, nullptr));
  return copy;
}

// Whether a software renderer's painter draws the command from a copy of its picture at the size
// it is drawn: upright and whole, or upright and filled radially, which shows runs of its rows.
bool FromSizedCopy(const engine::DrawCommand& cmd) {
  return cmd.rotation == 0 && !cmd.flipX &&
         (cmd.fill == engine::FillMethod::None || cmd.fill == engine::FillMethod::Radial360 || cmd.fillAmount >= 1);
}
}  // namespace

Painter::Painter(SDL_Renderer* renderer, engine::Log* log, SurfaceSource softwareTarget)
    : renderer_(renderer), text_(log), softwareTarget_(std::move(softwareTarget)) {
#if defined(__GLIBC__)
  // Pictures are made in big buffers that live for a moment. glibc raises its threshold for
  // giving such buffers back to the system each time one is freed, and then keeps the next ones
  // in the heap, which only grows: a fixed threshold returns them. The smaller buffers of the
  // bands of a big picture stay below it, so each thread's heap takes them again and again
  // instead of the system mapping and unmapping them while the other threads wait.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
  // Each thread that makes pictures would otherwise get a heap of its own, and keep what the
  // pictures it made left free there: two heaps hold less and make the pictures as fast.
  mallopt(M_ARENA_MAX, 2);
#endif
}

Painter::~Painter() {
  for (auto* cache : {&pictures_, &texts_, &sized_})
    for (auto& [key, image] : *cache) {
      if (image.texture) SDL_DestroyTexture(image.texture);
      if (image.surface) SDL_FreeSurface(image.surface);
    }
}

void Painter::Paint(const engine::DrawList& frame, const Viewport& view) {
  ++paints_;
  frame_ = &frame;
  view_ = view;
  command_ = 0;
  // A render target (a screenshot of the window) is drawn through the renderer alone.
  direct_ = softwareTarget_ && !SDL_GetRenderTarget(renderer_) ? softwareTarget_() : nullptr;
  if (!Spans::CanDrawOnto(direct_)) direct_ = nullptr;
  SDL_RenderSetClipRect(renderer_, nullptr);
  screen_ = {static_cast<int>(std::lround(view.x)), static_cast<int>(std::lround(view.y)),
             static_cast<int>(std::lround(engine::Engine::screenWidth * view.scale)),
             static_cast<int>(std::lround(engine::Engine::screenHeight * view.scale))};
  shownFrom_ = FirstShown(frame, view);
  LetGoOfOtherScreens(frame, view);
  MakeMissingWithTexts();
  MakeMissingCopies();
  bounds_.assign(shownFrom_, SDL_Rect{0, 0, 0, 0});
  for (size_t i = shownFrom_; i < frame.commands.size(); ++i) bounds_.push_back(Bounds(frame.commands[i], view));
  SDL_Rect covered = FindHidden(frame, view);
  std::optional<std::vector<SDL_Rect>> parts = Changed(frame, view);
  if (!parts) {
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    if (screen_.x > 0 || screen_.y > 0 || screen_.w < outW || screen_.h < outH) {
      SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);  // the bars
      SDL_RenderClear(renderer_);
      queued_ = true;
    }
    parts.emplace(1, screen_);
  }
  // What no part meets is not drawn; its pictures are marked as used before any is drawn, so
  // that making a copy for another does not let their pixels go.
  for (command_ = shownFrom_; command_ < frame.commands.size(); ++command_)
    if (std::none_of(parts->begin(), parts->end(),
                     [&](const SDL_Rect& part) { return SDL_HasIntersection(&bounds_[command_], &part); }))
      Touch(frame.commands[command_], view);
  const bool covers = CoversScreen(frame, view);
  for (const SDL_Rect& part : *parts) {
    // Nothing spills into the letterbox bars, nor out of the part.
    clip_ = part;
    SDL_RenderSetClipRect(renderer_, &clip_);
    if (!covers) FillBackground(Tint(frame.background), covered);
    for (command_ = 0; command_ < frame.commands.size(); ++command_) {
      if (!SDL_HasIntersection(&bounds_[command_], &clip_)) continue;
      const auto& cmd = frame.commands[command_];
      if (cmd.kind == engine::DrawCommand::Kind::Text)
        DrawText(cmd, view);
      else if (cmd.kind == engine::DrawCommand::Kind::Ring)
        DrawRing(cmd, view);
      else
        DrawPicture(cmd, view);
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (direct_) {
    if (!last_) last_ = Shown{};
    last_->surface = direct_;
    last_->width = direct_->w;
    last_->height = direct_->h;
    last_->view = view;
    last_->frame = frame;
    last_->bounds = bounds_;
    last_->hidden = hidden_;
  }
  direct_ = nullptr;
  frame_ = nullptr;
  text_.FinishOpening();
  ForgetUnused(texts_, kKeptTextBytes);
  // A copy at a size the last frame did not show is made again if that size comes back: sizes
  // passed through in a pulse or a fall would otherwise pile up, and the heap round them grow.
  ForgetUnused(sized_, 0);
}

std::optional<std::vector<SDL_Rect>> Painter::Changed(const engine::DrawList& frame, const Viewport& view) const {
  if (!direct_ || !last_ || last_->surface != direct_ || last_->width != direct_->w || last_->height != direct_->h ||
      last_->view.scale != view.scale || last_->view.x != view.x || last_->view.y != view.y ||
      !(last_->frame.background == frame.background))
    return std::nullopt;
  return ChangedRegions(last_->frame.commands, last_->bounds, frame.commands, bounds_, screen_, last_->hidden, hidden_);
}

SDL_Rect Painter::Bounds(const engine::DrawCommand& cmd, const Viewport& view) {
  if (cmd.kind == engine::DrawCommand::Kind::Text) {
    Image* image = nullptr;
    SDL_Rect dest = TextDest(cmd, view, image);
    return image ? dest : SDL_Rect{0, 0, 0, 0};
  }
  engine::Rect r = view.ToOutput(cmd.dest);
  float left = r.x, top = r.y, right = r.x + r.w, bottom = r.y + r.h;
  if (cmd.rotation != 0) {
    // The box around the rectangle turned about its centre.
    float a = cmd.rotation * std::numbers::pi_v<float> / 180.f;
    float c = std::abs(std::cos(a)), s = std::abs(std::sin(a));
    float cx = r.x + r.w / 2, cy = r.y + r.h / 2, hw = (r.w * c + r.h * s) / 2, hh = (r.w * s + r.h * c) / 2;
    left = cx - hw, right = cx + hw, top = cy - hh, bottom = cy + hh;
  }
  // Smooth scaling may reach a pixel past the rectangle's edge.
  constexpr int kMargin = 2;
  int x = static_cast<int>(std::floor(left)) - kMargin, y = static_cast<int>(std::floor(top)) - kMargin;
  SDL_Rect bounds{x, y, static_cast<int>(std::ceil(right)) + kMargin - x,
                  static_cast<int>(std::ceil(bottom)) + kMargin - y};
  if (cmd.kind == engine::DrawCommand::Kind::Picture) {
    const SDL_Rect drawn = Drawn(cmd, view);
    SDL_UnionRect(&bounds, &drawn, &bounds);
  }
  return bounds;
}

SDL_Rect Painter::Drawn(const engine::DrawCommand& cmd, const Viewport& view) const {
  const SDL_Rect whole = Whole(ToSdl(view.ToOutput(cmd.dest)));
  if (!direct_ || !FromSizedCopy(cmd) || cmd.picture.empty()) return whole;
  const PictureExtent own = PictureSize(cmd.picture);
  return SteppedSize(whole, own.width, own.height);
}

void Painter::Touch(const engine::DrawCommand& cmd, const Viewport& view) {
  if (cmd.kind != engine::DrawCommand::Kind::Picture || cmd.picture.empty()) return;
  Image& image = PictureImage(cmd.picture);
  image.lastUsed = paints_;
  SDL_Rect dest = Drawn(cmd, view);
  if (!FromSizedCopy(cmd) || !direct_ || (dest.w == image.width && dest.h == image.height) ||
      Samples(cmd.picture, image.width, image.height, dest)) {
    image.lastWhole = paints_;
    return;
  }
  auto sized = sized_.find(SizedKey(cmd.picture, dest.w, dest.h));
  if (sized != sized_.end()) sized->second.lastUsed = paints_;
}

size_t Painter::FirstShown(const engine::DrawList& frame, const Viewport& view) const {
  for (size_t i = frame.commands.size(); i-- > 0;) {
    const engine::DrawCommand& cmd = frame.commands[i];
    if (cmd.kind != engine::DrawCommand::Kind::Picture || cmd.picture.empty() || cmd.rotation != 0 || cmd.flipX ||
        (cmd.fill != engine::FillMethod::None && cmd.fillAmount < 1) || Tint(cmd.color).a != 255)
      continue;
    SDL_Rect r = Whole(ToSdl(view.ToOutput(cmd.dest)));
    if (r.x > screen_.x || r.y > screen_.y || r.x + r.w < screen_.x + screen_.w || r.y + r.h < screen_.y + screen_.h)
      continue;
    auto made = pictures_.find(cmd.picture);
    if (MadeSolid(cmd.picture) || (made != pictures_.end() && made->second.opaque)) return i;
  }
  return 0;
}

void Painter::LetGoOfOtherScreens(const engine::DrawList& frame, const Viewport& view) {
  constexpr long kNewScreen = kMakingPixels / 2;
  const std::span<const engine::DrawCommand> shown(frame.commands.data() + shownFrom_,
                                                   frame.commands.size() - shownFrom_);
  if (std::all_of(shown.begin(), shown.end(), [&](const engine::DrawCommand& cmd) {
        return cmd.kind != engine::DrawCommand::Kind::Picture || cmd.picture.empty() || pictures_.count(cmd.picture);
      }))
    return;
  long missing = 0;
  std::unordered_set<std::string> names;
  for (const engine::DrawCommand& cmd : shown) {
    if (cmd.kind != engine::DrawCommand::Kind::Picture || cmd.picture.empty()) continue;
    if (names.insert(cmd.picture).second && !pictures_.count(cmd.picture)) {
      PictureExtent size = PictureSize(cmd.picture);
      missing += long{size.width} * size.height;
    }
  }
  if (missing < kNewScreen) return;
  std::unordered_set<std::string> texts;
  for (const engine::DrawCommand& cmd : shown)
    if (cmd.kind == engine::DrawCommand::Kind::Text) texts.insert(LetteringOf(cmd, view).key);
  auto drop = [](const Image& image) {
    if (image.texture) SDL_DestroyTexture(image.texture);
    if (image.surface) SDL_FreeSurface(image.surface);
    return true;
  };
  std::erase_if(pictures_, [&](const auto& entry) { return !names.count(entry.first) && drop(entry.second); });
  std::erase_if(sized_, [&](const auto& entry) {
    return !names.count(entry.first.substr(0, entry.first.find('\x1f'))) && drop(entry.second);
  });
  std::erase_if(texts_, [&](const auto& entry) { return !texts.count(entry.first) && drop(entry.second); });
  GiveBackFreedMemory();
}

bool Painter::CoversScreen(const engine::DrawList& frame, const Viewport& view) {
  if (frame.commands.empty()) return false;
  const engine::DrawCommand& first = frame.commands[shownFrom_];
  if (first.kind != engine::DrawCommand::Kind::Picture || first.picture.empty() || first.rotation != 0 ||
      first.fill != engine::FillMethod::None || Tint(first.color).a != 255 || !PictureImage(first.picture).opaque)
    return false;
  SDL_Rect r = Whole(ToSdl(view.ToOutput(first.dest)));
  return r.x <= screen_.x && r.y <= screen_.y && r.x + r.w >= screen_.x + screen_.w &&
         r.y + r.h >= screen_.y + screen_.h;
}

Painter::Image Painter::Keep(SDL_Surface* surface, bool opaque, std::optional<Spans> spans) {
  Image image;
  image.width = surface->w;
  image.height = surface->h;
  image.opaque = opaque;
  image.lastUsed = paints_;
  if (softwareTarget_) {
    image.surface = surface;
    image.spans = spans ? std::move(*spans) : Spans(surface);
  } else {
    image.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (image.texture) {
      SDL_SetTextureBlendMode(image.texture, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(image.texture, SDL_ScaleModeLinear);
    }
  }
  return image;
}

SDL_Texture* Painter::TextureOf(Image& image) {
  if (!image.texture && image.surface) {
    image.texture = SDL_CreateTextureFromSurface(renderer_, image.surface);
    if (image.texture) SDL_SetTextureScaleMode(image.texture, SDL_ScaleModeLinear);
  }
  return image.texture;
}

Painter::Image& Painter::PictureImage(const std::string& name) {
  auto it = pictures_.find(name);
  if (it != pictures_.end()) return it->second;
  MakeMissing(command_);
  it = pictures_.find(name);
  if (it != pictures_.end()) return it->second;
  bool opaque = false;
  SDL_Surface* surface = MadeSurface(name, opaque);
  return pictures_.emplace(name, surface ? Keep(surface, opaque) : Image{}).first->second;
}

void Painter::MakeMissing(size_t from) {
  if (!frame_) return;
  // A picture to make, with the sizes the frame draws it at straight onto the surface.
  struct Job {
    std::string name;
    PictureExtent size;
    bool inBands = false;
    std::vector<std::pair<int, int>> sizes;
    SDL_Surface* surface = nullptr;
    std::optional<Spans> spans;
    struct Copy {
      std::pair<int, int> size;
      SDL_Surface* surface;
      std::optional<Spans> spans;
    };
    std::vector<Copy> copies;
  };
  // Rows of a job's picture, drawn and written into its surface by one thread.
  struct Band {
    size_t job;
    int first, end;
    long area;
    bool opaque = false;
  };
  std::vector<Job> jobs;
  std::unordered_map<std::string, size_t> index;
  long pixels = 0;
  for (size_t i = std::max(from, shownFrom_); i < frame_->commands.size(); ++i) {
    const engine::DrawCommand& cmd = frame_->commands[i];
    if (cmd.kind != engine::DrawCommand::Kind::Picture || cmd.picture.empty() || pictures_.count(cmd.picture)) continue;
    PictureExtent size = PictureSize(cmd.picture);
    auto found = index.find(cmd.picture);
    if (found == index.end()) {
      long area = static_cast<long>(size.width) * size.height;
      const bool inBands = MadeInBands(cmd.picture);
      // One made in bands holds little more than its own pixels: its bands in the making take
      // a few threads' worth of memory, however many pictures there are.
      const long held = inBands ? area / 5 : area;
      if (!jobs.empty() && pixels + held > kMakingPixels) continue;
      pixels += held;
      found = index.emplace(cmd.picture, jobs.size()).first;
      Job& job = jobs.emplace_back();
      job.name = cmd.picture;
      job.size = size;
      job.inBands = inBands;
    }
    SDL_Rect whole = Drawn(cmd, view_);
    std::pair<int, int> drawn{whole.w, whole.h};
    auto& sizes = jobs[found->second].sizes;
    if (direct_ && FromSizedCopy(cmd) && whole.w > 0 && whole.h > 0 && drawn != std::pair{size.width, size.height} &&
        !Samples(cmd.picture, size.width, size.height, whole) &&
        std::find(sizes.begin(), sizes.end(), drawn) == sizes.end())
      sizes.push_back(drawn);
  }
  std::vector<Band> bands;
  for (size_t j = 0; j < jobs.size(); ++j) {
    const PictureExtent size = jobs[j].size;
    const int rows = jobs[j].inBands ? std::max(kBandPixels / std::max(size.width, 1), 1) : size.height;
    for (int first = 0; first < size.height; first += rows) {
      const int end = std::min(first + rows, size.height);
      bands.push_back({j, first, end, long{end - first} * size.width});
    }
  }
  // The biggest first, so that the slowest are not left to the end.
  std::stable_sort(bands.begin(), bands.end(), [](const Band& a, const Band& b) { return a.area > b.area; });
  // The surfaces are made first, while the first bands are drawn: clearing a big one takes a
  // while. A band waits for its surface only to write its rows.
  auto made = std::make_unique<std::atomic_flag[]>(jobs.size());
  OnWorkers(jobs.size() + bands.size(), [&](size_t i) {
    if (i < jobs.size()) {
      jobs[i].surface = NewSurface(jobs[i].size.width, jobs[i].size.height);
      made[i].test_and_set();
      made[i].notify_all();
      return;
    }
    Band& band = bands[i - jobs.size()];
    Picture rows = MakePictureRows(jobs[band.job].name, band.first, band.end);
    made[band.job].wait(false);
    if (jobs[band.job].surface) band.opaque = WriteRows(rows, jobs[band.job].surface, band.first);
  });
  std::vector<bool> opaque(jobs.size(), true);
  for (const Band& band : bands) opaque[band.job] = opaque[band.job] && band.opaque;
  // Surfaces and runs are plain memory, made on any thread; textures only on this one, in Keep.
  const bool software = static_cast<bool>(softwareTarget_);
  OnWorkers(jobs.size(), [&](size_t j) {
    Job& job = jobs[j];
    if (!job.surface) return;
    if (software) job.spans.emplace(job.surface);
    for (auto [w, h] : job.sizes)
      if (SDL_Surface* copy = StretchedCopy(job.surface, w, h))
        job.copies.push_back({{w, h}, copy, software ? std::optional<Spans>(copy) : std::nullopt});
  });
  for (size_t j = 0; j < jobs.size(); ++j) {
    Job& job = jobs[j];
    if (!job.surface) {
      pictures_.emplace(job.name, Image{});
      continue;
    }
    Image& full = pictures_.emplace(job.name, Keep(job.surface, opaque[j], std::move(job.spans))).first->second;
    for (auto& copy : job.copies)
      sized_.emplace(SizedKey(job.name, copy.size.first, copy.size.second),
                     Keep(copy.surface, full.opaque, std::move(copy.spans)));
  }
  ReleaseSpares();
  if (pixels >= kTrimPixels) GiveBackFreedMemory();
}

void Painter::OnWorkers(size_t count, const std::function<void(size_t)>& work) const {
  std::atomic<size_t> next{0};
  auto take = [&] {
    for (size_t i; (i = next++) < count;) work(i);
  };
  const size_t helpers = std::min<size_t>(
      count,
      std::clamp<size_t>(std::thread::hardware_concurrency(), 1, paints_ <= 1 ? kFirstScreenThreads : kMakingThreads));
  std::vector<std::jthread> workers;
  for (size_t i = 1; i < helpers; ++i) workers.emplace_back(take);
  take();
}

bool Painter::WriteRows(const Picture& rows, SDL_Surface* surface, int first) {
  bool opaque = !rows.pixels.empty();
  const int height = std::min(rows.height, surface->h - first), width = std::min(rows.width, surface->w);
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + (first + y) * surface->pitch);
    for (int x = 0; x < width; ++x) {
      uint32_t rgba = rows.pixels[static_cast<size_t>(y * rows.width + x)];
      opaque = opaque && (rgba & 0xFF) == 0xFF;
      row[x] = (rgba >> 8) | (rgba << 24);
    }
  }
  return opaque;
}

SDL_Surface* Painter::MadeSurface(const std::string& name, bool& opaque) const {
  if (!MadeInBands(name)) {
    const Picture picture = MakePicture(name);
    SDL_Surface* surface = NewSurface(picture.width, picture.height);
    if (surface) opaque = WriteRows(picture, surface, 0);
    return surface;
  }
  // Made whole, a big picture would hold several times its size while it is drawn.
  const PictureExtent size = PictureSize(name);
  SDL_Surface* surface = NewSurface(size.width, size.height);
  if (!surface) return nullptr;
  const int rows = std::max(kBandPixels / std::max(size.width, 1), 1);
  std::vector<char> solid(static_cast<size_t>((size.height + rows - 1) / rows), 0);
  OnWorkers(solid.size(), [&](size_t i) {
    const int first = static_cast<int>(i) * rows;
    solid[i] = WriteRows(MakePictureRows(name, first, std::min(first + rows, size.height)), surface, first);
  });
  opaque = !solid.empty() && std::all_of(solid.begin(), solid.end(), [](char band) { return band != 0; });
  return surface;
}

bool Painter::Pixels(const std::string& name, Image& image) {
  if (image.surface || image.texture) return true;
  if (!softwareTarget_) return false;
  bool opaque = false;
  image.surface = MadeSurface(name, opaque);
  if (image.surface) image.spans = Spans(image.surface);
  return image.surface != nullptr;
}

void Painter::ReleaseSpares() {
  std::vector<std::pair<uint64_t, Image*>> spares;
  size_t bytes = 0;
  for (auto& [name, image] : pictures_) {
    if (!image.surface || image.texture || image.lastWhole == paints_) continue;
    spares.emplace_back(image.lastUsed, &image);
    bytes += static_cast<size_t>(image.surface->pitch) * static_cast<size_t>(image.height);
  }
  std::sort(spares.begin(), spares.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [used, image] : spares) {
    if (bytes <= kSpareBytes) break;
    bytes -= static_cast<size_t>(image->surface->pitch) * static_cast<size_t>(image->height);
    SDL_FreeSurface(std::exchange(image->surface, nullptr));
    image->spans = {};
  }
}

std::string Painter::SizedKey(const std::string& name, int width, int height) const {
  return name + '\x1f' + std::to_string(width) + 'x' + std::to_string(height);
}

void Painter::MakeMissingCopies() {
  if (!direct_) return;
  struct Copy {
    std::string key;
    Image* full;
    int width, height;
    SDL_Surface* surface = nullptr;
    std::optional<Spans> spans;
  };
  std::vector<Copy> copies;
  std::vector<std::pair<const std::string*, Image*>> remakes;
  std::unordered_set<std::string> listed;
  for (size_t i = shownFrom_; i < frame_->commands.size(); ++i) {
    const engine::DrawCommand& cmd = frame_->commands[i];
    if (cmd.kind != engine::DrawCommand::Kind::Picture || cmd.picture.empty() || !FromSizedCopy(cmd)) continue;
    auto picture = pictures_.find(cmd.picture);
    if (picture == pictures_.end()) continue;
    Image& full = picture->second;
    const SDL_Rect whole = Drawn(cmd, view_);
    if (whole.w <= 0 || whole.h <= 0 || (whole.w == full.width && whole.h == full.height) || full.texture ||
        Samples(cmd.picture, full.width, full.height, whole))
      continue;
    std::string key = SizedKey(cmd.picture, whole.w, whole.h);
    if (sized_.count(key) || !listed.insert(key).second) continue;
    if (!full.surface && std::none_of(remakes.begin(), remakes.end(), [&](const auto& r) { return r.second == &full; }))
      remakes.emplace_back(&picture->first, &full);
    copies.push_back({std::move(key), &full, whole.w, whole.h, nullptr, std::nullopt});
  }
  // Small copies (a burst's shrinking sparks) cost less where they are drawn than the threads.
  long pixels = 0;
  for (const Copy& copy : copies) pixels += long{copy.width} * copy.height;
  for (const auto& remake : remakes) pixels += long{remake.second->width} * remake.second->height;
  if (pixels < kParallelCopyPixels || copies.size() + remakes.size() < 2) return;
  // A big one is made again band by band on the threads itself.
  for (auto& [name, full] : remakes) Pixels(*name, *full);
  OnWorkers(copies.size(), [&](size_t i) {
    Copy& copy = copies[i];
    if (!copy.full->surface) return;
    copy.surface = StretchedCopy(copy.full->surface, copy.width, copy.height);
    if (copy.surface) copy.spans.emplace(copy.surface);
  });
  for (Copy& copy : copies)
    if (copy.surface) sized_.emplace(std::move(copy.key), Keep(copy.surface, copy.full->opaque, std::move(copy.spans)));
  ReleaseSpares();
}

Painter::Image* Painter::SizedCopy(const std::string& name, Image& full, int width, int height) {
  if (width <= 0 || height <= 0) return nullptr;
  std::string key = SizedKey(name, width, height);
  auto it = sized_.find(key);
  if (it == sized_.end()) {
    if (!Pixels(name, full) || !full.surface) return nullptr;
    SDL_Surface* copy = StretchedCopy(full.surface, width, height);
    if (!copy) return nullptr;
    it = sized_.emplace(std::move(key), Keep(copy, full.opaque)).first;
    ReleaseSpares();
  }
  it->second.lastUsed = paints_;
  return &it->second;
}

void Painter::FillBackground(SDL_Color colour, const SDL_Rect& covered) {
  SDL_Rect hole;
  if (!SDL_IntersectRect(&covered, &screen_, &hole)) hole = {screen_.x, screen_.y, 0, 0};
  std::array<SDL_Rect, 4> parts = Around(screen_, hole);
  SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, 255);
  SDL_RenderFillRects(renderer_, parts.data(), static_cast<int>(parts.size()));
  queued_ = true;
}

SDL_Rect Painter::FindHidden(const engine::DrawList& frame, const Viewport& view) {
  hidden_.assign(frame.commands.size(), SDL_Rect{0, 0, 0, 0});
  SDL_Rect largest{0, 0, 0, 0};
  if (!direct_) return largest;
  for (size_t i = frame.commands.size(); i-- > 0;) {
    hidden_[i] = largest;
    const engine::DrawCommand& cmd = frame.commands[i];
    if (cmd.kind != engine::DrawCommand::Kind::Picture || cmd.picture.empty() || cmd.rotation != 0 || cmd.flipX ||
        (cmd.fill != engine::FillMethod::None && cmd.fillAmount < 1))
      continue;
    SDL_Color tint = Tint(cmd.color);
    if (tint.r != 255 || tint.g != 255 || tint.b != 255 || tint.a != 255) continue;
    SDL_Rect whole = Drawn(cmd, view);
    auto full = pictures_.find(cmd.picture);
    if (full == pictures_.end()) continue;
    const Image* shown = &full->second;
    if (whole.w != shown->width || whole.h != shown->height) {
      auto sized = sized_.find(SizedKey(cmd.picture, whole.w, whole.h));
      shown = sized == sized_.end() ? nullptr : &sized->second;
    }
    if (!shown || !shown->surface) continue;
    SDL_Rect solid = shown->spans.solid();
    solid.x += whole.x;
    solid.y += whole.y;
    if (solid.w * solid.h > largest.w * largest.h) largest = solid;
  }
  return largest;
}

bool Painter::ReadyToBlit(const Image& image) {
  if (!direct_ || !image.surface) return false;
  // What the renderer has queued goes first, beneath what is written onto its surface.
  if (queued_) {
    SDL_RenderFlush(renderer_);
    queued_ = false;
  }
  return true;
}

std::array<SDL_Rect, 4> Painter::UnhiddenParts(const SDL_Rect& drawn) const {
  SDL_Rect hidden;
  if (command_ >= hidden_.size() || !SDL_IntersectRect(&hidden_[command_], &drawn, &hidden))
    hidden = {drawn.x, drawn.y, 0, 0};  // the parts around it are then the whole of it
  return Around(drawn, hidden);
}

bool Painter::Blit(const Image& image, const SDL_Rect& dest, SDL_Color tint) {
  if (!ReadyToBlit(image)) return false;
  if (tint.a == 0) return true;  // a veil or a text faded out, or not yet in
  for (const SDL_Rect& part : UnhiddenParts({dest.x, dest.y, image.width, image.height})) {
    SDL_Rect clip;
    if (SDL_IntersectRect(&part, &clip_, &clip)) image.spans.Draw(image.surface, direct_, dest.x, dest.y, clip, tint);
  }
  return true;
}

bool Painter::Samples(const std::string& name, int width, int height, const SDL_Rect& dest) {
  return width > 0 && height > 0 && dest.w > 0 && dest.h > 0 && (dest.w != width || dest.h != height) &&
         SampledToSize(name);
}

bool Painter::BlitSampled(const Image& image, const SDL_Rect& dest, SDL_Color tint) {
  if (!ReadyToBlit(image)) return false;
  if (tint.a == 0) return true;
  SDL_Rect target{0, 0, direct_->w, direct_->h}, shown;
  for (const SDL_Rect& part : UnhiddenParts(dest)) {
    SDL_Rect clip;
    if (!SDL_IntersectRect(&part, &clip_, &clip) || !SDL_IntersectRect(&clip, &target, &shown)) continue;
    sampledRow_.resize(static_cast<size_t>(shown.w));
    sampledColumns_.resize(static_cast<size_t>(shown.w));
    for (int x = 0; x < shown.w; ++x)
      sampledColumns_[static_cast<size_t>(x)] = static_cast<int>(long{shown.x + x - dest.x} * image.width / dest.w);
    for (int y = shown.y, last = -1; y < shown.y + shown.h; ++y) {
      const int row = static_cast<int>(long{y - dest.y} * image.height / dest.h);
      if (row != last) {
        const auto* src = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(image.surface->pixels) +
                                                            row * image.surface->pitch);
        for (int x = 0; x < shown.w; ++x)
          sampledRow_[static_cast<size_t>(x)] = src[sampledColumns_[static_cast<size_t>(x)]];
        last = row;
      }
      auto* dst = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(direct_->pixels) + y * direct_->pitch) + shown.x;
      Spans::BlendRow(sampledRow_.data(), dst, shown.w, tint);
    }
  }
  return true;
}

bool Painter::BlitRadial(const Image& image, const SDL_Rect& dest, float amount, SDL_Color tint) {
  if (!ReadyToBlit(image)) return false;
  const int top = std::max(dest.y, clip_.y), bottom = std::min(dest.y + image.height, clip_.y + clip_.h);
  for (int y = top; y < bottom; ++y)
    for (const Columns& run : RadialFillRow(amount, image.width, image.height, y - dest.y)) {
      SDL_Rect row{dest.x + run.first, y, run.end - run.first, 1}, part;
      if (SDL_IntersectRect(&row, &clip_, &part)) image.spans.Draw(image.surface, direct_, dest.x, dest.y, part, tint);
    }
  return true;
}

void Painter::DrawPicture(const engine::DrawCommand& cmd, const Viewport& view) {
  if (cmd.picture.empty()) return;
  Image& image = PictureImage(cmd.picture);
  SDL_Color tint = Tint(cmd.color);
  SDL_FRect dest = ToSdl(view.ToOutput(cmd.dest));
  auto flip = cmd.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
  double angle = -cmd.rotation;  // SDL turns clockwise on screen, the world counter-clockwise
  float amount = cmd.fill == engine::FillMethod::None ? 1.f : std::clamp(cmd.fillAmount, 0.f, 1.f);
  if (amount <= 0) return;
  bool upright = angle == 0 && flip == SDL_FLIP_NONE;
  image.lastUsed = paints_;
  if (FromSizedCopy(cmd) && direct_) {
    SDL_Rect whole = Drawn(cmd, view);
    bool ownSize = whole.w == image.width && whole.h == image.height;
    if (amount >= 1 && Samples(cmd.picture, image.width, image.height, whole)) {
      image.lastWhole = paints_;
      if (Pixels(cmd.picture, image) && BlitSampled(image, whole, tint)) return;
    }
    Image* shown =
        ownSize ? (Pixels(cmd.picture, image) ? &image : nullptr) : SizedCopy(cmd.picture, image, whole.w, whole.h);
    if (ownSize) image.lastWhole = paints_;
    if (shown && (amount >= 1 ? Blit(*shown, whole, tint) : BlitRadial(*shown, whole, amount, tint))) return;
  }
  image.lastWhole = paints_;
  if (!Pixels(cmd.picture, image)) return;
  SDL_Texture* texture = TextureOf(image);
  if (!texture) return;
  ApplyTint(texture, tint, image.opaque);
  queued_ = true;
  if (amount >= 1) {
    if (upright)
      SDL_RenderCopyF(renderer_, texture, nullptr, &dest);
    else
      SDL_RenderCopyExF(renderer_, texture, nullptr, &dest, angle, nullptr, flip);
    return;
  }
  if (cmd.fill == engine::FillMethod::Radial360) {
    DrawRadial(texture, cmd, dest, tint);
    return;
  }
  // A bar fills from the left or from the bottom; the part shown still turns about the whole
  // picture's centre.
  SDL_Rect src{0, 0, image.width, image.height};
  SDL_FRect part = dest;
  SDL_FPoint centre{dest.w / 2, dest.h / 2};
  if (cmd.fill == engine::FillMethod::Horizontal) {
    src.w = std::max(1, static_cast<int>(std::lround(static_cast<float>(image.width) * amount)));
    if (cmd.flipX) src.x = image.width - src.w;
    part.w = dest.w * static_cast<float>(src.w) / static_cast<float>(image.width);
  } else {
    src.h = std::max(1, static_cast<int>(std::lround(static_cast<float>(image.height) * amount)));
    src.y = image.height - src.h;
    part.h = dest.h * static_cast<float>(src.h) / static_cast<float>(image.height);
    part.y = dest.y + dest.h - part.h;
    centre.y -= part.y - dest.y;
  }
  SDL_RenderCopyExF(renderer_, texture, &src, &part, angle, &centre, flip);
}

void Painter::DrawRadial(SDL_Texture* texture, const engine::DrawCommand& cmd, const SDL_FRect& dest, SDL_Color tint) {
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
  // The vertices carry the tint.
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                     static_cast<int>(indices.size()));
}

Painter::Lettering Painter::LetteringOf(const engine::DrawCommand& cmd, const Viewport& view) {
  Lettering l;
  l.box = view.ToOutput(cmd.dest);
  l.pixelSize = static_cast<int>(std::lround(static_cast<float>(cmd.fontSize) * view.scale));
  l.wrapWidth = std::max(0, static_cast<int>(std::lround(l.box.w)));
  // Texts are made in their colour: a tinted draw would take the software renderer's slow path.
  l.colour = Tint(cmd.color);
  l.key = cmd.text;
  l.key += '\x1f';
  for (int v :
       {l.pixelSize, l.wrapWidth, static_cast<int>(cmd.align), int{l.colour.r}, int{l.colour.g}, int{l.colour.b}})
    l.key += std::to_string(v) + ',';
  return l;
}

SDL_Surface* Painter::Letter(const engine::DrawCommand& cmd, const Lettering& lettering) {
  return text_.Render(cmd.text, lettering.pixelSize, lettering.wrapWidth, cmd.align, lettering.colour);
}

Painter::Image* Painter::TextImage(const engine::DrawCommand& cmd, Lettering& lettering) {
  auto it = texts_.find(lettering.key);
  if (it == texts_.end()) {
    Image image;
    if (SDL_Surface* surface = Letter(cmd, lettering)) image = Keep(surface, false);
    it = texts_.emplace(std::move(lettering.key), image).first;
  }
  it->second.lastUsed = paints_;
  return it->second.width > 0 ? &it->second : nullptr;
}

void Painter::MakeMissingWithTexts() {
  struct NewText {
    const engine::DrawCommand* cmd;
    Lettering lettering;
    SDL_Surface* surface = nullptr;
  };
  const auto commands = std::span(frame_->commands).subspan(shownFrom_);
  if (std::none_of(commands.begin(), commands.end(), [&](const engine::DrawCommand& cmd) {
        return cmd.kind == engine::DrawCommand::Kind::Picture && !cmd.picture.empty() && !pictures_.count(cmd.picture);
      }))
    return;
  std::vector<NewText> texts;
  std::unordered_set<std::string> listed;
  for (const engine::DrawCommand& cmd : commands) {
    if (cmd.kind != engine::DrawCommand::Kind::Text || cmd.text.empty()) continue;
    Lettering lettering = LetteringOf(cmd, view_);
    if (!texts_.count(lettering.key) && listed.insert(lettering.key).second)
      texts.push_back({&cmd, std::move(lettering)});
  }
  {
    // A new window surface is fresh memory, which the first paint would otherwise take in page
    // by page as it draws; every pixel of it is painted over anyway.
    std::jthread clearing;
    if (direct_ && direct_ != cleared_) {
      cleared_ = direct_;
      clearing =
          std::jthread([surface = direct_] { std::memset(surface->pixels, 0, size_t(surface->pitch) * surface->h); });
    }
    std::jthread letters;
    if (!texts.empty())
      letters = std::jthread([&] {
        for (NewText& t : texts) t.surface = Letter(*t.cmd, t.lettering);
      });
    MakeMissing(0);
  }
  for (NewText& t : texts) texts_.emplace(std::move(t.lettering.key), t.surface ? Keep(t.surface, false) : Image{});
}

void Painter::DrawRing(const engine::DrawCommand& cmd, const Viewport& view) {
  // Black, the colour, black again, from the outside in, so the ring shows on light and dark.
  struct Band {
    float inset, width;  // logical pixels
    SDL_Color colour;
  };
  const Band bands[] = {{0, 3, {0, 0, 0, 255}}, {3, 6, Tint(cmd.color)}, {9, 2, {0, 0, 0, 255}}};
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  for (const Band& band : bands) {
    engine::Rect r{cmd.dest.x + band.inset, cmd.dest.y + band.inset, cmd.dest.w - 2 * band.inset,
                   cmd.dest.h - 2 * band.inset};
    SDL_FRect o = ToSdl(view.ToOutput(r));
    float t = std::max(1.f, band.width * view.scale);
    const SDL_FRect sides[] = {{o.x, o.y, o.w, t},
                               {o.x, o.y + o.h - t, o.w, t},
                               {o.x, o.y + t, t, o.h - 2 * t},
                               {o.x + o.w - t, o.y + t, t, o.h - 2 * t}};
    SDL_SetRenderDrawColor(renderer_, band.colour.r, band.colour.g, band.colour.b, band.colour.a);
    SDL_RenderFillRectsF(renderer_, sides, 4);
  }
  queued_ = true;
}

SDL_Rect Painter::TextDest(const engine::DrawCommand& cmd, const Viewport& view, Image*& image) {
  Lettering lettering = LetteringOf(cmd, view);
  const engine::Rect box = lettering.box;
  image = TextImage(cmd, lettering);
  if (!image) return {0, 0, 0, 0};
  float x = cmd.align == engine::TextAlign::Left    ? box.x
            : cmd.align == engine::TextAlign::Right ? box.x + box.w - static_cast<float>(image->width)
                                                    : box.x + (box.w - static_cast<float>(image->width)) / 2;
  float y = box.y + (box.h - static_cast<float>(image->height)) / 2;
  // Whole pixels keep the glyphs sharp.
  return {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), image->width, image->height};
}

void Painter::DrawText(const engine::DrawCommand& cmd, const Viewport& view) {
  Image* image = nullptr;
  SDL_Rect dest = TextDest(cmd, view, image);
  if (!image) return;
  Uint8 alpha = Tint(cmd.color).a;
  if (Blit(*image, dest, {255, 255, 255, alpha})) return;
  SDL_Texture* texture = TextureOf(*image);
  if (!texture) return;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureAlphaMod(texture, alpha);
  queued_ = true;
  SDL_RenderCopy(renderer_, texture, nullptr, &dest);
}

void Painter::ForgetUnused(std::unordered_map<std::string, Image>& cache, size_t keptBytes) {
  std::vector<std::pair<uint64_t, const std::string*>> unused;
  size_t bytes = 0;
  for (const auto& [key, image] : cache) {
    if (image.lastUsed == paints_) continue;
    unused.emplace_back(image.lastUsed, &key);
    bytes += size_t(image.width) * size_t(image.height) * 4;
  }
  if (bytes <= keptBytes) return;
  std::sort(unused.begin(), unused.end());
  for (const auto& [used, key] : unused) {
    if (bytes <= keptBytes) break;
    auto entry = cache.find(*key);
    bytes -= size_t(entry->second.width) * size_t(entry->second.height) * 4;
    if (entry->second.texture) SDL_DestroyTexture(entry->second.texture);
    if (entry->second.surface) SDL_FreeSurface(entry->second.surface);
    cache.erase(entry);
  }
}

}  // namespace sdl

#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/DrawList.h"
#include "engine/Log.h"
#include "platform/art/Picture.h"
#include "platform/sdl/Spans.h"
#include "platform/sdl/TextRenderer.h"
#include "platform/sdl/Viewport.h"

namespace sdl {

// Paints the engine's draw list with one SDL renderer: a window's or a software one for
// screenshots, so both look the same. Pictures are made when first drawn, several at a time on
// worker threads; texts are kept while they are on screen.
//
// A software renderer scales and blends every picture on every draw, one pixel at a time. For
// it, the painter also keeps pictures at the sizes they are drawn at, as runs of solid and
// see-through pixels, and draws the upright ones, whole or filled radially, straight onto the
// surface the renderer draws into: clear pixels are skipped, solid runs copied, the rest blended
// several at a time.
// A sprite that grows or shrinks is drawn from copies at a few stepped sizes (SizeSteps.h), so
// that several of its frames share one. A picture only ever shown at other sizes keeps just
// those copies once its own pixels pass a budget; they are made again if needed. Straight onto a
// surface, a paint repaints only the parts where the frame differs from the last one painted
// there.
class Painter {
 public:
  // For a software renderer: the surface it draws into (looked up at each paint, as a window's
  // changes when it is resized).
  using SurfaceSource = std::function<SDL_Surface*()>;

  Painter(SDL_Renderer* renderer, engine::Log* log, SurfaceSource softwareTarget = {});
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  void Paint(const engine::DrawList& frame, const Viewport& view);
  // Whether the picture is made and kept, as the last paint left it.
  bool Keeps(const std::string& picture) const { return pictures_.count(picture) > 0; }
  // The next paint paints the whole screen: what the last one left on the surface is gone.
  void RepaintWhole() { last_.reset(); }

 private:
  // A picture or a text as the drawing needs it.
  struct Image {
    SDL_Texture* texture = nullptr;  // for the renderer; made when first drawn through it
    SDL_Surface* surface = nullptr;  // with a software renderer only: the pixels, and their runs
    Spans spans;
    int width = 0, height = 0;
    uint64_t lastUsed = 0;   // paint count
    uint64_t lastWhole = 0;  // paint count when drawn at its own size or through a texture
    bool opaque = false;     // no pixel lets anything through, so an untinted draw need not blend
  };

  // The first command of the frame that shows: what comes before a picture that covers the whole
  // screen with solid pixels is hidden, and is neither drawn nor made.
  size_t FirstShown(const engine::DrawList& frame, const Viewport& view) const;
  // When the frame brings pictures worth half a screen or more that have never been made (a new
  // screen), lets go of every picture, copy and text that it does not show, before making the
  // new ones: the screen left behind and the one coming are then never held at once.
  void LetGoOfOtherScreens(const engine::DrawList& frame, const Viewport& view);
  // Whether the first thing drawn hides the whole screen, so the background need not be filled.
  bool CoversScreen(const engine::DrawList& frame, const Viewport& view);
  // The picture, made if it has never been; with a software renderer its pixels may have been
  // let go (see Pixels).
  Image& PictureImage(const std::string& name);
  // Makes the pictures of the frame being painted that have not been made, from its command
  // `from` on: as many at once as there are threads and the pixel budget allows.
  void MakeMissing(size_t from);
  // The picture made as an ARGB8888 surface (null if SDL has no memory for it), one made in bands
  // band by band on a few threads, and whether it is opaque.
  SDL_Surface* MadeSurface(const std::string& name, bool& opaque) const;
  // Writes the picture's rows into the surface from row `first` on; whether all were solid.
  static bool WriteRows(const Picture& rows, SDL_Surface* surface, int first);
  // Calls work(i) for every i < count on a few threads, this one among them: more for the first
  // screen than later (kFirstScreenThreads).
  void OnWorkers(size_t count, const std::function<void(size_t)>& work) const;
  // The picture's own pixels, made again if they were let go; false when they cannot be.
  bool Pixels(const std::string& name, Image& image);
  // Lets go of the pixels of pictures only drawn through copies at other sizes, least recently
  // used first, while they take more than the budget.
  void ReleaseSpares();
  // How a text command is lettered at this view, and the key of its picture.
  struct Lettering {
    engine::Rect box;
    int pixelSize = 0, wrapWidth = 0;
    SDL_Color colour{};
    std::string key;
  };
  static Lettering LetteringOf(const engine::DrawCommand& cmd, const Viewport& view);
  // The text drawn as the lettering says; safe on another thread while this one makes pictures.
  SDL_Surface* Letter(const engine::DrawCommand& cmd, const Lettering& lettering);
  // The text's picture, made if it is new (the key is then taken).
  Image* TextImage(const engine::DrawCommand& cmd, Lettering& lettering);
  // When the frame has pictures to make, makes them together with its new texts, which one more
  // thread letters meanwhile.
  void MakeMissingWithTexts();
  // Makes the copies at new sizes that the frame draws of pictures already made (a panel that
  // comes in at a size of its own), and the pixels let go of that they are made from, on the
  // picture threads: one by one as they are drawn, a panel's first frame missed its time.
  void MakeMissingCopies();
  // The picture at the size it is drawn, once it has been drawn at that size before.
  Image* SizedCopy(const std::string& name, Image& full, int width, int height);
  // Takes the surface over; `spans` are its runs when already worked out.
  Image Keep(SDL_Surface* surface, bool opaque, std::optional<Spans> spans = std::nullopt);
  SDL_Texture* TextureOf(Image& image);
  // Whether the picture can be written straight onto the window's surface; the renderer's queue
  // is then drawn first.
  bool ReadyToBlit(const Image& image);
  // The parts of `drawn` that no later command hides, for the command being drawn (some empty).
  std::array<SDL_Rect, 4> UnhiddenParts(const SDL_Rect& drawn) const;
  // Draws straight onto the software renderer's surface, leaving out what a later command hides;
  // false when this paint cannot.
  bool Blit(const Image& image, const SDL_Rect& dest, SDL_Color tint);
  // The picture drawn at the size of `dest` from its nearest pixels.
  bool BlitSampled(const Image& image, const SDL_Rect& dest, SDL_Color tint);
  // Whether the picture, `width` by `height`, is drawn at `dest` from its nearest pixels rather
  // than from a copy at that size.
  static bool Samples(const std::string& name, int width, int height, const SDL_Rect& dest);
  // The same for a radial fill of `amount`, row by row.
  bool BlitRadial(const Image& image, const SDL_Rect& dest, float amount, SDL_Color tint);
  // For each command of the frame, the largest part of the screen that a later one covers with
  // solid pixels (from the copies the last paints made); returns the largest of the frame.
  SDL_Rect FindHidden(const engine::DrawList& frame, const Viewport& view);
  // The screen in the background colour, but for the part a solid picture covers.
  void FillBackground(SDL_Color colour, const SDL_Rect& covered);
  std::string SizedKey(const std::string& name, int width, int height) const;
  // The output pixels a command may touch.
  SDL_Rect Bounds(const engine::DrawCommand& cmd, const Viewport& view);
  // Where a picture is drawn, in whole pixels: drawn from a copy, at a stepped size.
  SDL_Rect Drawn(const engine::DrawCommand& cmd, const Viewport& view) const;
  // Where the text's picture goes, and the picture (null when there is none).
  SDL_Rect TextDest(const engine::DrawCommand& cmd, const Viewport& view, Image*& image);
  // The parts of the screen to paint this time; none for the whole screen.
  std::optional<std::vector<SDL_Rect>> Changed(const engine::DrawList& frame, const Viewport& view) const;
  // Marks what the command draws with as used in this paint, as drawing it would, for a command
  // outside every part that is painted.
  void Touch(const engine::DrawCommand& cmd, const Viewport& view);
  void DrawPicture(const engine::DrawCommand& cmd, const Viewport& view);
  void DrawRadial(SDL_Texture* texture, const engine::DrawCommand& cmd, const SDL_FRect& dest, SDL_Color tint);
  void DrawText(const engine::DrawCommand& cmd, const Viewport& view);
  void DrawRing(const engine::DrawCommand& cmd, const Viewport& view);
  // Drops what the last paint did not use, least recently used first, until what is left unused
  // takes no more than `keptBytes`.
  void ForgetUnused(std::unordered_map<std::string, Image>& cache, size_t keptBytes);

  SDL_Renderer* renderer_;
  TextRenderer text_;
  SurfaceSource softwareTarget_;
  std::unordered_map<std::string, Image> pictures_;
  std::unordered_map<std::string, Image> texts_;
  std::unordered_map<std::string, Image> sized_;
  uint64_t paints_ = 0;
  const engine::DrawList* frame_ = nullptr;  // during a paint
  Viewport view_;
  size_t command_ = 0;    // the one being drawn
  size_t shownFrom_ = 0;  // the first that shows in this paint (FirstShown)
  std::vector<SDL_Rect> hidden_;
  // The picture's pixels that BlitSampled draws in a row, and the column of each.
  std::vector<uint32_t> sampledRow_;
  std::vector<int> sampledColumns_;
  // During a paint with a software renderer: the surface to blit onto, the part of it that shows
  // the screen, and whether renderer commands are queued that a blit must not overtake.
  SDL_Surface* direct_ = nullptr;
  const SDL_Surface* cleared_ = nullptr;  // the last window surface cleared before its first paint
  SDL_Rect screen_{};
  bool queued_ = false;
  // The part of the screen being painted, and each command's bounds in this paint.
  SDL_Rect clip_{};
  std::vector<SDL_Rect> bounds_;
  // What the last paint straight onto a surface left there.
  struct Shown {
    const SDL_Surface* surface = nullptr;
    int width = 0, height = 0;
    Viewport view;
    engine::DrawList frame;
    std::vector<SDL_Rect> bounds;
    std::vector<SDL_Rect> hidden;
  };
  std::optional<Shown> last_;
};

}  // namespace sdl

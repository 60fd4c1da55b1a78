/*
 * Turns a picture's name into its pixels, its size or its drawing traits, through one table built
 * from the catalogue's lists on first use. The public lookups by name go through FindMaker and
 * fall back to the checker square, or to false, when the name is absent. Rows are made by the same
 * makers as whole pictures: the wanted band reaches them through the calling thread's BandOfRows,
 * not as an argument.
 */
#include "platform/art/Picture.h"

#include <algorithm>
#include <unordered_map>

#include "platform/art/draw/Canvas.h"
#include "platform/art/pictures/Catalogue.h"

namespace {

// Keys and pointers refer to the catalogue's own entries, not to copies, so those entries must
// stay in place while names are looked up.
struct Registry {
  std::vector<std::string> names;
  std::unordered_map<std::string_view, const art::PictureMaker*> makers;
};

// The local static is built once even if several threads ask first together, and is only read
// afterwards.
const Registry& TheRegistry() {
  static const Registry registry = [] {
    Registry r;
    for (auto list :
         {art::PiecePictures(), art::SpecialPictures(), art::TilePictures(), art::EffectPictures(), art::HeroPictures(),
          art::GodPictures(), art::DemonPictures(), art::StagePictures(), art::ItemPictures(), art::UiPictures(),
          art::IconPictures(), art::BackgroundPictures(), art::TitlePictures()}) {
      for (const art::PictureMaker& m : list) {
        r.names.emplace_back(m.name);
        // For a repeated name emplace keeps the first maker, while names lists it twice.
        r.makers.emplace(m.name, &m);
      }
    }
    return r;
  }();
  return registry;
}

constexpr int kPlaceholderSize = 32;

Picture Placeholder() {
  constexpr int kSize = kPlaceholderSize;
  Picture pic{kSize, kSize, std::vector<uint32_t>(kSize * kSize)};
  for (int y = 0; y < kSize; ++y) {
    // Squares are 8 pixels wide: (0, 0) sums to 0 and is black, (8, 0) to 1 and is magenta.
    for (int x = 0; x < kSize; ++x) pic.pixels[y * kSize + x] = ((x / 8 + y / 8) % 2) ? 0xFF00FFFFu : 0x000000FFu;
  }
  return pic;
}

const art::PictureMaker* FindMaker(std::string_view name) {
  const auto& makers = TheRegistry().makers;
  const auto it = makers.find(name);
  return it == makers.end() ? nullptr : it->second;
}

}  // namespace

const std::vector<std::string>& PictureNames() { return TheRegistry().names; }

Picture MakePicture(std::string_view name) {
  const art::PictureMaker* maker = FindMaker(name);
  return maker ? maker->make() : Placeholder();
}

bool MadeInBands(std::string_view name) {
  const art::PictureMaker* maker = FindMaker(name);
  return maker && maker->inBands;
}

bool MadeSolid(std::string_view name) {
  const art::PictureMaker* maker = FindMaker(name);
  return maker && maker->solid;
}

bool SampledToSize(std::string_view name) {
  const art::PictureMaker* maker = FindMaker(name);
  return maker && maker->sampledToSize;
}

Picture MakePictureRows(std::string_view name, int first, int end) {
  const art::PictureMaker* maker = FindMaker(name);
  const PictureExtent size = PictureSize(name);
  first = std::clamp(first, 0, size.height);
  // Clamping from first makes a reversed range empty: 40 to 10 of 32 rows becomes 32 to 32.
  end = std::clamp(end, first, size.height);
  if (maker && maker->inBands) {
    // Must outlive the make() call, since canvases read the band as they are constructed.
    const art::BandOfRows band(first, end, size.height);
    return maker->make();
  }
  Picture whole = MakePicture(name);
  if (first == 0 && end == whole.height) return whole;
  const auto from = whole.pixels.begin() + std::ptrdiff_t(first) * whole.width;
  return {whole.width, end - first, std::vector<uint32_t>(from, from + std::ptrdiff_t(end - first) * whole.width)};
}

PictureExtent PictureSize(std::string_view name) {
  const art::PictureMaker* maker = FindMaker(name);
  return maker ? PictureExtent{maker->width, maker->height} : PictureExtent{kPlaceholderSize, kPlaceholderSize};
}

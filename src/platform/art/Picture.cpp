#include "platform/art/Picture.h"

#include <unordered_map>

#include "platform/art/pictures/Catalogue.h"

namespace {

struct Registry {
  std::vector<std::string> names;
  std::unordered_map<std::string_view, const art::PictureMaker*> makers;
};

const Registry& TheRegistry() {
  static const Registry registry = [] {
    Registry r;
    for (auto list : {art::PiecePictures(), art::SpecialPictures(), art::TilePictures(), art::EffectPictures(), art::HeroPictures(),
                      art::GodPictures(), art::DemonPictures(), art::StagePictures(), art::ItemPictures(),
                      art::UiPictures(), art::IconPictures(), art::BackgroundPictures(), art::TitlePictures()}) {
      for (const art::PictureMaker& m : list) {
        r.names.emplace_back(m.name);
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
    for (int x = 0; x < kSize; ++x) pic.pixels[y * kSize + x] = ((x / 8 + y / 8) % 2) ? 0xFF00FFFFu : 0x000000FFu;
  }
  return pic;
}

}  // namespace

const std::vector<std::string>& PictureNames() { return TheRegistry().names; }

Picture MakePicture(std::string_view name) {
  const auto& makers = TheRegistry().makers;
  const auto it = makers.find(name);
  return it == makers.end() ? Placeholder() : it->second->make();
}

PictureExtent PictureSize(std::string_view name) {
  const auto& makers = TheRegistry().makers;
  const auto it = makers.find(name);
  return it == makers.end() ? PictureExtent{kPlaceholderSize, kPlaceholderSize} : PictureExtent{it->second->width, it->second->height};
}

// Each subject file lists the pictures it makes; Picture.cpp joins the lists.
#pragma once

#include <span>

#include "platform/art/Picture.h"

namespace art {

// The size is listed with the maker so that a picture's size is known without making it.
// Big pictures are drawn in bands of rows side by side: their makers draw every row on its own
// (no turning, mirroring or reading back of what other rows hold). A solid picture has no pixel
// that lets anything through, so whatever it is drawn over need not be made. A picture that
// changes too smoothly to lose anything by it is drawn at any size from its nearest pixels.
struct PictureMaker {
  const char* name;
  Picture (*make)();
  int width, height;
  bool inBands = false;
  bool solid = false;
  bool sampledToSize = false;
};
constexpr bool kInBands = true;
constexpr bool kSolid = true;
constexpr bool kSampledToSize = true;

std::span<const PictureMaker> PiecePictures();
std::span<const PictureMaker> SpecialPictures();
std::span<const PictureMaker> TilePictures();
std::span<const PictureMaker> EffectPictures();
std::span<const PictureMaker> HeroPictures();
std::span<const PictureMaker> GodPictures();
std::span<const PictureMaker> DemonPictures();
std::span<const PictureMaker> StagePictures();
std::span<const PictureMaker> ItemPictures();
std::span<const PictureMaker> UiPictures();
std::span<const PictureMaker> IconPictures();
std::span<const PictureMaker> BackgroundPictures();
std::span<const PictureMaker> TitlePictures();

}  // namespace art

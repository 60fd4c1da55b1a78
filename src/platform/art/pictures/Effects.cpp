#include "platform/art/pictures/Catalogue.h"

namespace art {

std::span<const PictureMaker> EffectPictures() { return {}; }

}  // namespace art

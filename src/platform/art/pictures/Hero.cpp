#include "platform/art/pictures/Catalogue.h"

namespace art {

std::span<const PictureMaker> HeroPictures() { return {}; }

}  // namespace art

#include "platform/art/pictures/Catalogue.h"

namespace art {

std::span<const PictureMaker> TilePictures() { return {}; }

}  // namespace art

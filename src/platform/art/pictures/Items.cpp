#include "platform/art/pictures/Catalogue.h"

namespace art {

std::span<const PictureMaker> ItemPictures() { return {}; }

}  // namespace art

#include "platform/art/pictures/Catalogue.h"

namespace art {

std::span<const PictureMaker> DemonPictures() { return {}; }

}  // namespace art

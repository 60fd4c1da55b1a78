#include "platform/art/pictures/Catalogue.h"

namespace art {

std::span<const PictureMaker> BackgroundPictures() { return {}; }

}  // namespace art

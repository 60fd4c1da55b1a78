#include "platform/art/pictures/Catalogue.h"

namespace art {

std::span<const PictureMaker> IconPictures() { return {}; }

}  // namespace art

#include "platform/art/pictures/Catalogue.h"

namespace art {

std::span<const PictureMaker> GodPictures() { return {}; }

}  // namespace art

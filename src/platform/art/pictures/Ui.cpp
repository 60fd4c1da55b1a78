#include "platform/art/pictures/Catalogue.h"

namespace art {

std::span<const PictureMaker> UiPictures() { return {}; }

}  // namespace art

#include "platform/art/pictures/Catalogue.h"

namespace art {

std::span<const PictureMaker> StagePictures() { return {}; }

}  // namespace art

#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace sdl {

// A picture as the bytes of a PNG file: 8-bit red, green, blue and alpha, read from rows `pitch`
// bytes apart. Each row takes the filter that leaves it the smallest bytes, as libpng chooses.
// Empty when zlib cannot deflate it.
std::vector<uint8_t> EncodePng(const uint8_t* rgba, int width, int height, size_t pitch);

}  // namespace sdl

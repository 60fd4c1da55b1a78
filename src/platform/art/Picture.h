#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// RGBA8888 as 0xRRGGBBAA, row 0 at the top, straight (not premultiplied) alpha.
struct Picture {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
};

struct PictureExtent {
  int width = 0, height = 0;
  bool operator==(const PictureExtent&) const = default;
};

// Every picture the art module makes, in a fixed order.
const std::vector<std::string>& PictureNames();

// An unknown name gives a magenta and black checker, so a missing picture shows on screen.
Picture MakePicture(std::string_view name);
// The size MakePicture gives, without making the picture.
PictureExtent PictureSize(std::string_view name);

// The game's icon for the desktop and the window, `size` pixels square; any size from 16 up.
Picture MakeGameIcon(int size);

// Whether a picture can be made band by band, each band on a thread of its own.
bool MadeInBands(std::string_view name);
// Whether the picture is known, without making it, to let nothing through: every pixel solid.
bool MadeSolid(std::string_view name);
// Whether the picture may be drawn at any size from its nearest pixels: it is smooth enough that
// a smoothly scaled copy would look the same.
bool SampledToSize(std::string_view name);
// Rows [first, end) of the picture (clamped to it), with the very pixels MakePicture gives
// there; only those rows are drawn when the picture is made in bands.
Picture MakePictureRows(std::string_view name, int first, int end);

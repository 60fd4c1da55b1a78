#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Writes 8-bit RGBA rows (0xRRGGBBAA pixels, top row first) as an uncompressed PNG.
bool WritePng(const std::string& path, int width, int height, const std::vector<uint32_t>& pixels);

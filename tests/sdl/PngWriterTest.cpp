/*
 * Runs pictures made in memory through the PNG writer and judges the result from outside it. One
 * test saves a file, reads it back with SDL_image and compares pixels; another walks the encoded
 * bytes chunk by chunk and inflates them with zlib. A third saves into a missing folder and looks
 * for the reason in the error text. The fixture makes a folder for each test and removes it
 * afterwards.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>
#include <zlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/sdl/PngWriter.h"
#include "platform/sdl/SoftwareCanvas.h"

namespace {

// PNG stores numbers with the highest byte first, so 0, 0, 1, 2 reads as 258 on any machine. The
// bytes are widened to unsigned before shifting, since an int shifted by 24 could reach its sign
// bit.
uint32_t BigEndian(const uint8_t* at) {
  return uint32_t{at[0]} << 24 | uint32_t{at[1]} << 16 | uint32_t{at[2]} << 8 | at[3];
}

// Every pixel's red, green, blue and alpha, row after row.
std::vector<uint8_t> Pixels(SDL_Surface* surface) {
  // One common byte order lets surfaces of different formats be compared as plain byte vectors.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  std::vector<uint8_t> pixels;
  for (int y = 0; y < rgba->h; ++y) {
    // Rows start pitch bytes apart and may end in padding, so only the first w * 4 bytes of each
    // are copied.
    const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
    pixels.insert(pixels.end(), row, row + rgba->w * 4);
  }
  SDL_FreeSurface(rgba);
  return pixels;
}

// A picture with every kind of row a filter likes: flat, ramps, noise and see-through pixels.
SDL_Surface* TestPicture(Uint32 format, int width, int height) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format);
  uint32_t noise = 12345;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // The fixed seed and unsigned wrap-around give the same picture on each run, so a failure
      // can be repeated.
      noise = noise * 1103515245u + 12345u;
      const auto n = static_cast<Uint8>(noise >> 16);
      // With 41 rows, red is flat in rows 0 to 12 and a ramp below; green is noise on odd rows and
      // a ramp on even ones. Alpha turns to noise from row 21 on.
      const Uint8 r = y < height / 3 ? 200 : static_cast<Uint8>(x * 7 + y), g = static_cast<Uint8>(y % 2 ? n : x);
      const Uint8 b = static_cast<Uint8>(255 - x), a = static_cast<Uint8>(y > height / 2 ? n : 255);
      auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
      row[x] = SDL_MapRGBA(surface->format, r, g, b, a);
    }
  return surface;
}

struct PngWriterTest : ::testing::Test {
  // The process id and the test's name keep tests that run at the same time out of each other's
  // folders.
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() /
      ("of-png-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
  void SetUp() override { std::filesystem::create_directories(dir); }
  void TearDown() override { std::filesystem::remove_all(dir); }
};

TEST_F(PngWriterTest, ScreenshotsReadBackAsTheSamePixelsInAnotherLibrarysReader) {
  struct Case {
    Uint32 format;
    int width, height;
  } cases[] = {
      {SDL_PIXELFORMAT_ARGB8888, 720, 41},  // the screen's own format
      {SDL_PIXELFORMAT_ABGR8888, 3, 5},
      {SDL_PIXELFORMAT_RGB888, 1, 1},
      {SDL_PIXELFORMAT_ARGB8888, 300, 200},
  };
  for (const Case& c : cases) {
    SDL_Surface* picture = TestPicture(c.format, c.width, c.height);
    const std::string path = (dir / "shot.png").string();
    std::string error;
    ASSERT_TRUE(sdl::SavePng(picture, path, error)) << error;
    SDL_Surface* read = IMG_Load(path.c_str());
    ASSERT_TRUE(read) << IMG_GetError();
    EXPECT_EQ(read->w, c.width);
    EXPECT_EQ(read->h, c.height);
    // RGB888 keeps no alpha, so that picture converts to opaque pixels and its file has to read
    // back opaque too.
    EXPECT_EQ(Pixels(read), Pixels(picture)) << SDL_GetPixelFormatName(c.format) << " " << c.width;
    SDL_FreeSurface(read);
    SDL_FreeSurface(picture);
  }
}

TEST_F(PngWriterTest, TheFileIsAPlainPngWithCheckedChunks) {
  const std::vector<uint8_t> rgba = {1, 2, 3, 4, 250, 251, 252, 253, 9, 9, 9, 0, 9, 9, 9, 255};
  // The last argument is the bytes from one row to the next: two pixels of four bytes.
  const std::vector<uint8_t> png = sdl::EncodePng(rgba.data(), 2, 2, 8);
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(std::string(png.begin() + 1, png.begin() + 4), "PNG");
  std::vector<std::string> types;
  std::vector<uint8_t> deflated;
  // The chunks start after the 8-byte signature. Each has 12 bytes besides its data: length, type
  // and checksum, four bytes apiece.
  for (size_t at = 8; at + 12 <= png.size();) {
    const uint32_t length = BigEndian(&png[at]);
    const std::string type(png.begin() + static_cast<ptrdiff_t>(at) + 4, png.begin() + static_cast<ptrdiff_t>(at) + 8);
    types.push_back(type);
    // The checksum covers the type and the data but not the length, hence the start at at + 4 and
    // the length + 4.
    EXPECT_EQ(crc32(0, &png[at + 4], length + 4), BigEndian(&png[at + 8 + length])) << type;
    if (type == "IHDR") {
      EXPECT_EQ(BigEndian(&png[at + 8]), 2u);
      EXPECT_EQ(BigEndian(&png[at + 12]), 2u);
      EXPECT_EQ(png[at + 16], 8) << "8 bits a channel";
      EXPECT_EQ(png[at + 17], 6) << "with alpha";
    }
    if (type == "IDAT") deflated.insert(deflated.end(), &png[at + 8], &png[at + 8 + length]);
    at += 12 + length;
  }
  EXPECT_EQ(types, (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));
  // Two rows of one filter byte and two 4-byte pixels make 18 bytes. Longer data would not fit and
  // uncompress would not return Z_OK; shorter data shows in the size it writes back.
  std::vector<uint8_t> rows(2 * (1 + 8));
  uLongf size = rows.size();
  ASSERT_EQ(uncompress(rows.data(), &size, deflated.data(), deflated.size()), Z_OK);
  EXPECT_EQ(size, rows.size()) << "each row is its filter's byte and its pixels";
  for (int y = 0; y < 2; ++y) EXPECT_LE(rows[static_cast<size_t>(y) * 9], 4) << "a filter PNG knows";
}

TEST_F(PngWriterTest, AFolderThatIsNotThereIsAnErrorWithItsReason) {
  SDL_Surface* picture = TestPicture(SDL_PIXELFORMAT_ARGB8888, 4, 4);
  std::string error;
  EXPECT_FALSE(sdl::SavePng(picture, (dir / "no such folder" / "shot.png").string(), error));
  EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
  EXPECT_NE(error.find("No such file"), std::string::npos) << error;
  SDL_FreeSurface(picture);
}

}  // namespace

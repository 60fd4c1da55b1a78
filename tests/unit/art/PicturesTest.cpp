/*
 * Checks the pictures that the game draws by name, and the desktop icon, by looking at their
 * pixels. PictureNames drives most of the tests, so a newly listed picture is checked without
 * being added here; MakePicture makes it whole and MakePictureRows makes a range of its rows.
 * PictureSize, MadeInBands and MadeSolid describe a picture by name, and the tests hold those
 * descriptions against the pixels really made. Pixels are 32-bit values with alpha in the lowest
 * byte, stored row by row.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "platform/art/Picture.h"

namespace {

// The pictures the game refers to by name.
const char* const kGameNames[] = {"piece/sword",
                                  "piece/kick",
                                  "piece/knuckle",
                                  "piece/kunay",
                                  "piece/Punch",
                                  "piece/fun",
                                  "piece/armor",
                                  "piece/shell",
                                  "piece/block",
                                  "piece/save",
                                  "piece/Color",
                                  "special/row",
                                  "special/colum",
                                  "special/wrapped",
                                  "special/color",
                                  "tile/background",
                                  "tile/breakable",
                                  "tile/lock",
                                  "tile/ice",
                                  "hint",
                                  "particle/red",
                                  "particle/blue",
                                  "particle/green",
                                  "particle/gold",
                                  "hero",
                                  "hero/attack",
                                  "hero/hurt",
                                  "hero/forge",
                                  "god/Ares",
                                  "god/Apollon",
                                  "god/Aphrodite",
                                  "god/Athena",
                                  "god/Dionysos",
                                  "god/Artemis",
                                  "god/Hermes",
                                  "god/Demeter",
                                  "god/Poseidon",
                                  "god/Leah",
                                  "god/Kronos",
                                  "portrait/Ares",
                                  "portrait/Apollon",
                                  "portrait/Aphrodite",
                                  "portrait/Athena",
                                  "portrait/Dionysos",
                                  "portrait/Artemis",
                                  "portrait/Hermes",
                                  "portrait/Demeter",
                                  "portrait/Poseidon",
                                  "portrait/Leah",
                                  "portrait/Kronos",
                                  "demon",
                                  "demon/attack",
                                  "portrait/demon",
                                  "fireball",
                                  "superatt",
                                  "enemyfireball",
                                  "coin",
                                  "explosion",
                                  "stage/hello",
                                  "stage/arena",
                                  "stage/extraction",
                                  "item/Colum",
                                  "item/Row",
                                  "item/Ajeclt",
                                  "item/Color",
                                  "item/Armor",
                                  "item/Kunay",
                                  "item/Shell",
                                  "item/Fun",
                                  "item/Knuckle",
                                  "item/Sword",
                                  "item/empty",
                                  "star",
                                  "star/empty",
                                  "lock",
                                  "bar/frame",
                                  "bar/hp",
                                  "bar/armor",
                                  "bar/xp",
                                  "bar/forge",
                                  "timer",
                                  "panel",
                                  "panel/dark",
                                  "button",
                                  "button/pressed",
                                  "button/disabled",
                                  "button/round",
                                  "icon/life",
                                  "icon/ambrosia",
                                  "icon/coin",
                                  "icon/sound",
                                  "icon/menu",
                                  "icon/info",
                                  "icon/close",
                                  "finger",
                                  "map/node",
                                  "background/main",
                                  "background/map",
                                  "background/splash",
                                  "title",
                                  "white"};

// Pictures other than backdrops that fill their whole rectangle: bar fills, the dimming veil and the
// white square.
bool FillsItsRectangle(const std::string& name) {
  // rfind with position 0 can match only at the start, so it is a prefix test. The frame is left
  // out because it has to show transparent pixels like any other shape.
  return (name.rfind("bar/", 0) == 0 && name != "bar/frame") || name == "panel/dark" || name == "white";
}

// Alpha is the lowest byte: 0xFF00FFFF and 0x000000FF are both fully opaque, one magenta and one
// black.
uint8_t Alpha(uint32_t pixel) { return pixel & 0xFF; }

TEST(Pictures, TheGameFindsEveryNameItUsesOnce) {
  const auto& names = PictureNames();
  // The set drops repeats, so the sizes agree only when no name occurs twice.
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size()) << "a name is listed twice";
  // The search goes one way: PictureNames may hold names missing from this table, but not the
  // reverse.
  for (const char* name : kGameNames) {
    EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
  }
}

// Only the start of the name counts, so "tile/background" is not a backdrop and must have
// transparent pixels.
bool IsBackdrop(const std::string& name) { return name.rfind("background/", 0) == 0 || name.rfind("stage/", 0) == 0; }

// One pass over the whole set, since making it is the slow part.
TEST(Pictures, EveryPictureIsShadedHasItsShapeAndTheSetFitsTheMemoryBudget) {
  size_t bytes = 0;
  for (const std::string& name : PictureNames()) {
    SCOPED_TRACE(name);
    const Picture pic = MakePicture(name);
    // A failed ASSERT ends the whole test, not just this name. With both sides positive and the
    // pixel count matching, the search for the strongest pixel further down never works on an
    // empty range.
    ASSERT_GT(pic.width, 0);
    ASSERT_GT(pic.height, 0);
    ASSERT_EQ(pic.pixels.size(), size_t(pic.width) * pic.height);
    // The size given for the name must match the picture made, or anything laid out from the first
    // would not fit the second. The extra parentheses keep the macro from splitting its arguments
    // at the comma inside the braces.
    EXPECT_EQ(PictureSize(name), (PictureExtent{pic.width, pic.height})) << "the listed size is not the made one";
    // Four bytes a pixel, so a picture of 1024 by 1024 would take 4 MiB of the budget checked
    // after the loop.
    bytes += pic.pixels.size() * sizeof(uint32_t);
    const std::set<uint32_t> colours(pic.pixels.begin(), pic.pixels.end());
    // Pixels with an alpha from 1 to 254 fall into neither count. That lets the dimming veil be
    // translucent everywhere and still have no clear pixel.
    const size_t clear = std::count_if(pic.pixels.begin(), pic.pixels.end(), [](uint32_t p) { return Alpha(p) == 0; });
    const size_t opaque =
        std::count_if(pic.pixels.begin(), pic.pixels.end(), [](uint32_t p) { return Alpha(p) == 255; });
    if (name == "white") {
      EXPECT_EQ(colours, std::set<uint32_t>{0xFFFFFFFFu});
    } else {
      // Whole pixel values are compared, so two pixels of one colour with different alpha count as
      // two.
      EXPECT_GT(colours.size(), 20u) << "flat colours only";
    }
    // The order of the cases matters little for the names, but the demands differ: a backdrop
    // needs every pixel at 255, a filled rectangle merely none at 0, and any other shape at least
    // one at 0.
    if (IsBackdrop(name)) {
      EXPECT_EQ(opaque, pic.pixels.size()) << "a backdrop must hide what is behind it";
    } else if (FillsItsRectangle(name)) {
      EXPECT_EQ(clear, 0u) << "holes in a picture that fills its rectangle";
    } else {
      EXPECT_GT(clear, 0u) << "a shape should leave its surroundings transparent";
      // Finds the most opaque pixel. A shape made of nothing but faint pixels would pass the
      // transparency check and still be hard to see, so its peak must exceed 160 of 255.
      const uint32_t strongest = *std::max_element(pic.pixels.begin(), pic.pixels.end(),
                                                   [](uint32_t a, uint32_t b) { return Alpha(a) < Alpha(b); });
      EXPECT_GT(Alpha(strongest), 160) << "hardly visible";
    }
  }
  // 25 shifted left by 20 is 26214400 bytes, or 25 MiB, for all the listed pictures together.
  EXPECT_LT(bytes, size_t(25) << 20);
}

TEST(Pictures, EveryPieceHasAnOutlineOfItsOwn) {
  // Players who cannot tell the colours apart tell the pieces by their shapes.
  const char* const pieces[] = {"piece/sword", "piece/kick", "piece/knuckle", "piece/kunay",
                                "piece/Punch", "piece/fun",  "piece/armor",   "piece/shell",
                                "piece/block", "piece/save", "piece/Color"};
  // One silhouette per piece, in the order of the names, so that an index into masks also names
  // the piece in the failure message.
  std::vector<std::vector<bool>> masks;
  for (const char* name : pieces) {
    const Picture pic = MakePicture(name);
    std::vector<bool> mask(pic.pixels.size());
    // The colour is dropped and only clearly visible pixels are kept, so faint edges cannot make
    // two similar shapes look different.
    std::transform(pic.pixels.begin(), pic.pixels.end(), mask.begin(), [](uint32_t p) { return Alpha(p) > 160; });
    masks.push_back(mask);
  }
  for (size_t a = 0; a < masks.size(); ++a) {
    // Starting at a + 1 compares each pair once and no piece with itself: 11 pieces give 55 pairs.
    for (size_t b = a + 1; b < masks.size(); ++b) {
      // The masks are compared index by index, so unequal sizes would read past the end of the
      // shorter one.
      ASSERT_EQ(masks[a].size(), masks[b].size());
      size_t differ = 0;
      for (size_t i = 0; i < masks[a].size(); ++i) differ += masks[a][i] != masks[b][i];
      // More than a fortieth, 2.5 %, of the pixels must differ. For a piece of 128 by 128 that is
      // 16384 / 40 = 409, so at least 410.
      EXPECT_GT(differ, masks[a].size() / 40) << pieces[a] << " and " << pieces[b] << " have nearly the same outline";
    }
  }
}

TEST(Pictures, AnUnknownNameGivesTheMagentaPlaceholder) {
  // "Piece/sword" differs from a real name only in its capital letter, which pins the lookup as
  // case-sensitive.
  for (const char* name : {"no/such/picture", "", "Piece/sword"}) {
    const Picture pic = MakePicture(name);
    ASSERT_GT(pic.width, 0) << name;
    ASSERT_GT(pic.height, 0) << name;
    const std::set<uint32_t> colours(pic.pixels.begin(), pic.pixels.end());
    // The sets must be equal, so both colours have to appear and no blended shade may come between
    // them.
    EXPECT_EQ(colours, (std::set<uint32_t>{0xFF00FFFFu, 0x000000FFu})) << name;
    EXPECT_EQ(PictureSize(name), (PictureExtent{pic.width, pic.height})) << name;
  }
}

TEST(Pictures, ABandOfRowsHasThePixelsOfThoseRowsOfTheWholePicture) {
  size_t banded = 0;
  // The demon is made whole and cut: every picture can be asked for in bands.
  for (const std::string& name : PictureNames()) {
    // The demon is let through although it is not made in bands, so that cutting rows from a whole
    // picture is tested too.
    if (!MadeInBands(name) && name != "demon") continue;
    SCOPED_TRACE(name);
    // Adds 1 for a picture made in bands and 0 for the demon, so the minimum checked at the end is
    // not met by the demon.
    banded += MadeInBands(name);
    const Picture whole = MakePicture(name);
    const int h = whole.height, w = whole.width;
    // Uneven bands, one of a single row, so that a soft edge, a shading or an enlarged far
    // layer that worked anything out from the band's own edge would show.
    const int cuts[] = {0, 1, h / 3 + 7, h / 2, h};
    for (size_t k = 0; k + 1 < std::size(cuts); ++k) {
      // The end row is exclusive, so neighbouring bands meet without sharing a row and together
      // cover the picture.
      const Picture band = MakePictureRows(name, cuts[k], cuts[k + 1]);
      ASSERT_EQ(band.width, w);
      ASSERT_EQ(band.height, cuts[k + 1] - cuts[k]);
      for (int y = 0; y < band.height; ++y) {
        // Row y of the band is row cuts[k] + y of the whole: in a band that starts at 177, row 0
        // is compared with row 177. The match must be exact, because any difference would show as
        // a seam.
        const auto row = whole.pixels.begin() + std::ptrdiff_t(cuts[k] + y) * w;
        ASSERT_TRUE(std::equal(row, row + w, band.pixels.begin() + std::ptrdiff_t(y) * w)) << "row " << cuts[k] + y;
      }
    }
  }
  // Without this minimum the loop would pass even if no picture were made in bands.
  EXPECT_GE(banded, 3u) << "the backdrops at least are made in bands";
  EXPECT_TRUE(MadeInBands("hero") && MadeInBands("god/Ares")) << "the figures of a battle too";
  EXPECT_FALSE(MadeInBands("demon"));
}

TEST(Pictures, APictureListedAsSolidLetsNothingThrough) {
  size_t solid = 0;
  for (const std::string& name : PictureNames()) {
    // Checked in one direction: a picture listed as solid must be opaque, but an opaque picture
    // that is not listed passes. Wrongly listing one is the harmful case, since what lies behind
    // it could then be left undrawn.
    if (!MadeSolid(name)) continue;
    ++solid;
    const Picture pic = MakePicture(name);
    EXPECT_TRUE(std::all_of(pic.pixels.begin(), pic.pixels.end(), [](uint32_t rgba) { return (rgba & 0xFF) == 0xFF; }))
        << name;
  }
  EXPECT_TRUE(MadeSolid("background/map"));
  // The veil fills its rectangle but is not solid, so the two notions must not be merged.
  EXPECT_FALSE(MadeSolid("panel/dark"));
  EXPECT_FALSE(MadeSolid("no such picture")) << "the placeholder is never taken for a backdrop";
  EXPECT_GE(solid, 3u) << "the backdrops at least";
}

TEST(Pictures, APictureComesOutTheSameEveryTime) {
  // Screenshots of the headless runner are compared across runs.
  EXPECT_EQ(MakePicture("background/map").pixels, MakePicture("background/map").pixels);
}

}  // namespace

TEST(GameIconTest, EverySizeOfTheDesktopIsARoundMedallionOnAClearGround) {
  // Sizes such as 22 and 24 are not powers of two, so the drawing has to scale to the size asked
  // for.
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
    SCOPED_TRACE(size);
    const Picture icon = MakeGameIcon(size);
    ASSERT_EQ(icon.width, size);
    ASSERT_EQ(icon.height, size);
    ASSERT_EQ(icon.pixels.size(), static_cast<size_t>(size * size));
    // Looks a pixel up by column and row; rows lie one after another, so at size 16 the point (8,
    // 2) is index 40.
    const auto alpha = [&](int x, int y) { return icon.pixels[static_cast<size_t>(y * size + x)] & 0xFFu; };
    EXPECT_EQ(alpha(0, 0), 0u);
    EXPECT_EQ(alpha(size - 1, 0), 0u);
    EXPECT_EQ(alpha(0, size - 1), 0u);
    EXPECT_EQ(alpha(size / 2, size / 2), 0xFFu);
    // A point an eighth of the way down from the top must already be opaque, so the medallion
    // reaches at least three eighths of the side up from the centre. With the clear corners this
    // tells a large disc from a small one or a full square.
    EXPECT_EQ(alpha(size / 2, size / 8), 0xFFu);
  }
}

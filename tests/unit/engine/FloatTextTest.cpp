/*
 * Checks the engine's own float writing and reading against a fixed table and against the standard
 * library. FloatText must give the same characters as std::to_chars, and ReadFloat must accept
 * what std::from_chars reads completely as a finite number, with the same bits.
 */
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "engine/FloatText.h"

namespace {

std::string StandardText(float value) {
  char text[64];
  // to_chars writes no terminating zero, so the text ends at the returned pointer.
  auto res = std::to_chars(text, text + sizeof text, value);
  return std::string(text, res.ptr);
}

TEST(FloatTextTest, WritesTheShortestTextThatReadsBack) {
  struct Case {
    float value;
    const char* text;
  };
  const float inf = std::numeric_limits<float>::infinity();
  // The shorter of plain and exponent form is wanted, and plain wins a tie: 0.0001 takes six
  // characters against five for 1e-04, while 0.001 and 1e-03 both take five.
  const Case cases[] = {
      {0.0f, "0"},
      {-0.0f, "-0"},
      {1.0f, "1"},
      {0.1f, "0.1"},
      {-2.5f, "-2.5"},
      {1.0f / 3, "0.33333334"},
      {100.0f, "100"},
      {123456.0f, "123456"},
      {1e10f, "1e+10"},
      {16777216.0f, "16777216"},
      {50331648.0f, "50331648"},
      {1e-5f, "1e-05"},
      {0.0001f, "1e-04"},
      {0.001f, "0.001"},
      {1.5e-5f, "1.5e-05"},
      {3.4028235e38f, "3.4028235e+38"},
      {1e-45f, "1e-45"},
      {1.17549435e-38f, "1.1754944e-38"},
      {inf, "inf"},
      {-inf, "-inf"},
      {std::nanf(""), "nan"},
      {-std::nanf(""), "-nan"},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::FloatText(c.value), c.text) << c.text;
}

// The routine stands in for std::to_chars on every build; on this one it must agree with it:
// every power of two (where the gap below a float is half the gap above) and its neighbours,
// and a seeded spread of every kind of float.
TEST(FloatTextTest, AgreesWithTheStandardLibrary) {
  int differ = 0;
  auto check = [&](float value) {
    // The count rises only on a mismatch; the first ten are printed and the rest are just counted
    // for the check at the end.
    if (engine::FloatText(value) != StandardText(value) && ++differ <= 10)
      ADD_FAILURE() << StandardText(value) << " written as " << engine::FloatText(value);
  };
  // Stops at 254 because exponent 255 holds the infinities and NaNs. As an example, exponent 127
  // with mantissa 0 is 1.0, and with 0x7fffff it is the last float below 2.
  for (std::uint32_t exponent = 0; exponent < 255; ++exponent)
    for (std::uint32_t mantissa : {0u, 1u, 2u, 0x400000u, 0x7ffffeu, 0x7fffffu}) {
      const float value = std::bit_cast<float>(exponent << 23 | mantissa);
      check(value);
      check(-value);
    }
  std::mt19937 bits(20240601);
  for (int i = 0; i < 300000; ++i) {
    const float value = std::bit_cast<float>(static_cast<std::uint32_t>(bits()));
    // Random bits also form infinities and NaNs, which the table above covers.
    if (std::isfinite(value)) check(value);
  }
  for (int i = -20000; i <= 20000; ++i) {
    check(static_cast<float>(i) / 100);
    check(static_cast<float>(i) * 0.37f);
  }
  EXPECT_EQ(differ, 0);
}

TEST(FloatTextTest, ReadsAsTheStandardLibraryReads) {
  const char* texts[] = {"0",    "-0",    "1.5",   "-2.25", "1e3",   "1E-3", ".5",  "5.",  "3.4028235e38",
                         "1e39", "-1e39", "1e-50", "",      "-",     "+1",   " 1",  "1 ",  "0x10",
                         "1e",   "e5",    "inf",   "nan",   "1.5.5", "--1",  "1,5", "0.1f"};
  for (const char* text : texts) {
    const std::string s = text;
    float standard = 0;
    auto res = std::from_chars(s.data(), s.data() + s.size(), standard);
    // A text counts as read only if nothing is left over, so "1 " and "0.1f" fail; from_chars
    // takes "inf" and "nan", hence the test for a finite value.
    const bool standardReads = res.ec == std::errc() && res.ptr == s.data() + s.size() && std::isfinite(standard);
    float ours = 0;
    EXPECT_EQ(engine::ReadFloat(s, ours), standardReads) << '"' << text << '"';
    if (standardReads) {
      // Compares bits because -0 and 0 are equal as floats.
      EXPECT_EQ(std::bit_cast<std::uint32_t>(ours), std::bit_cast<std::uint32_t>(standard)) << text;
    }
  }
}

}  // namespace

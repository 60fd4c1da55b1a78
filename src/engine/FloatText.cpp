#include "engine/FloatText.h"

#include <bit>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {

struct Decimal {
  std::string digits;  // no leading or trailing zero
  int exponent = 0;    // of the first digit
};

bool ReadsBackAs(const std::string& text, float value) { return std::strtof(text.c_str(), nullptr) == value; }

// The digit string one unit of its last place up: "1299" becomes "13", "99" becomes "1" a place higher.
Decimal OneUp(Decimal d) {
  int i = static_cast<int>(d.digits.size()) - 1;
  while (i >= 0 && d.digits[i] == '9') d.digits.pop_back(), --i;
  if (i < 0) return {"1", d.exponent + 1};
  ++d.digits[i];
  return d;
}

std::string Scientific(const Decimal& d) {
  std::string text(1, d.digits[0]);
  if (d.digits.size() > 1) text += "." + d.digits.substr(1);
  char exponent[16];
  std::snprintf(exponent, sizeof exponent, "e%c%02d", d.exponent < 0 ? '-' : '+', std::abs(d.exponent));
  return text + exponent;
}

// A whole number is written with all its digits, as they stand, not the shortest ones padded
// with zeros.
std::string Fixed(const Decimal& d, float magnitude) {
  const int count = static_cast<int>(d.digits.size());
  if (d.exponent < 0) return "0." + std::string(-d.exponent - 1, '0') + d.digits;
  if (count <= d.exponent + 1) {
    char text[48];
    std::snprintf(text, sizeof text, "%.0f", static_cast<double>(magnitude));
    return text;
  }
  return d.digits.substr(0, d.exponent + 1) + "." + d.digits.substr(d.exponent + 1);
}

// "d.ddde±x" as printf writes it, without its sign, as digits and an exponent.
Decimal FromScientific(const char* text) {
  Decimal d;
  const char* p = text;
  for (; *p != 'e'; ++p)
    if (*p != '.') d.digits += *p;
  d.exponent = std::atoi(p + 1);
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

// The shortest digits that read back as the magnitude, the closest such to it. The closest
// decimal of each length is printf's; only at a power of two, whose gap below is half the gap
// above, can the closest one miss while the next one up still reads back.
Decimal Shortest(float magnitude) {
  const bool powerOfTwo = (std::bit_cast<std::uint32_t>(magnitude) & 0x7fffffu) == 0;
  char text[48];
  for (int precision = 1;; ++precision) {
    std::snprintf(text, sizeof text, "%.*e", precision - 1, static_cast<double>(magnitude));
    Decimal closest = FromScientific(text);
    if (ReadsBackAs(text, magnitude)) return closest;
    if (powerOfTwo && std::strtod(text, nullptr) < magnitude) {
      closest.digits.resize(precision, '0');
      Decimal up = OneUp(closest);
      while (up.digits.size() > 1 && up.digits.back() == '0') up.digits.pop_back();
      if (ReadsBackAs(Scientific(up), magnitude)) return up;
    }
  }
}

}  // namespace

std::string FloatText(float value) {
  const std::string sign = std::signbit(value) ? "-" : "";
  if (std::isnan(value)) return sign + "nan";
  if (std::isinf(value)) return sign + "inf";
  if (value == 0) return sign + "0";
  const Decimal d = Shortest(std::fabs(value));
  std::string fixed = Fixed(d, std::fabs(value)), scientific = Scientific(d);
  return sign + (scientific.size() < fixed.size() ? scientific : fixed);
}

bool ReadFloat(std::string_view text, float& value) {
  std::string_view digits = text.substr(!text.empty() && text[0] == '-' ? 1 : 0);
  if (digits.empty() || !(std::isdigit(static_cast<unsigned char>(digits[0])) || digits[0] == '.' || digits[0] == 'i' ||
                          digits[0] == 'I' || digits[0] == 'n' || digits[0] == 'N'))
    return false;
  if (digits.size() > 1 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) return false;
  const std::string whole(text);
  char* end = nullptr;
  errno = 0;
  const float read = std::strtof(whole.c_str(), &end);
  if (end != whole.c_str() + whole.size() || errno == ERANGE || !std::isfinite(read)) return false;
  value = read;
  return true;
}

}  // namespace engine

/*
 * Boils many runs down to an interval for a share and a middle value, and answers empty input with
 * a fixed result instead of dividing by zero.
 */
#include "app/play/PlayStats.h"

#include <algorithm>
#include <cmath>

namespace app {

Interval WilsonInterval(int wins, int runs) {
  if (runs <= 0) return {0, 1};
  constexpr double z = 1.959963984540054;  // the normal quantile of 97.5 %
  const double n = runs, p = static_cast<double>(wins) / n, z2 = z * z;
  const double centre = (p + z2 / (2 * n)) / (1 + z2 / n);
  const double half = z / (1 + z2 / n) * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n));
  return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  const size_t mid = values.size() / 2;
  // Only values[mid] lands in sorted place, with nothing larger before it, so the lower middle is
  // the front part's maximum: {4, 1, 3, 2} gives 3 and 2, so 2.5.
  std::nth_element(values.begin(), values.begin() + static_cast<long>(mid), values.end());
  if (values.size() % 2) return values[mid];
  const double upper = values[mid];
  const double lower = *std::max_element(values.begin(), values.begin() + static_cast<long>(mid));
  return (lower + upper) / 2;
}

}  // namespace app

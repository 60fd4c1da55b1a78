#pragma once

#include <vector>

namespace app {

// A share's 95 % interval, 0 to 1.
struct Interval {
  double low = 0;
  double high = 0;
};

// The Wilson score interval of `wins` out of `runs`: unlike the normal one it stays inside 0..1
// and is sound at a share of 0 or 1 and for small counts. No runs: the whole of 0..1.
Interval WilsonInterval(int wins, int runs);

// The middle value, or the mean of the two middle ones; 0 for no values.
double Median(std::vector<double> values);

}  // namespace app

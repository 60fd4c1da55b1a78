#pragma once

#include <cstddef>
#include <vector>

namespace game {

// A board-sized table indexed [colum, row], column 0 at the left and row 0 at the bottom.
template <class T>
class Grid {
 public:
  Grid() = default;
  Grid(int width, int heigth, const T& fill = T{})
      : width_(width < 0 ? 0 : width),
        heigth_(heigth < 0 ? 0 : heigth),
        cells_(static_cast<size_t>(width_) * static_cast<size_t>(heigth_), Slot{fill}) {}

  int width() const { return width_; }
  int heigth() const { return heigth_; }
  bool Contains(int colum, int row) const { return colum >= 0 && row >= 0 && colum < width_ && row < heigth_; }
  T& at(int colum, int row) { return cells_[Index(colum, row)].value; }
  const T& at(int colum, int row) const { return cells_[Index(colum, row)].value; }

 private:
  struct Slot {  // keeps a Grid<bool> a table of real bools, not a packed vector<bool>
    T value;
  };
  size_t Index(int colum, int row) const {
    return static_cast<size_t>(colum) * static_cast<size_t>(heigth_) + static_cast<size_t>(row);
  }
  int width_ = 0;
  int heigth_ = 0;
  std::vector<Slot> cells_;
};

}  // namespace game

#pragma once

#include <array>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace app {

// What a special piece, or a bomb in a battle slot, clears when it goes off.
enum class Special { none, row, colum, wrapped, color };

// The board as a player sees it: each cell's piece (an empty tag where there is none: a blank,
// ice, or a cell still filling), its special mark and whether a lock holds it; and what each
// battle slot offers (a bomb to tap, or nothing).
struct BoardView {
  struct Cell {
    std::string tag;
    Special special = Special::none;
    bool locked = false;
  };
  int width = 0;
  int heigth = 0;
  std::vector<Cell> cells;  // [colum * heigth + row]
  std::array<Special, 4> slots{};

  BoardView(int width, int heigth) : width(width), heigth(heigth), cells(static_cast<size_t>(width * heigth)) {}
  bool Contains(int colum, int row) const { return colum >= 0 && row >= 0 && colum < width && row < heigth; }
  Cell& at(int colum, int row) { return cells[static_cast<size_t>(colum * heigth + row)]; }
  const Cell& at(int colum, int row) const { return cells[static_cast<size_t>(colum * heigth + row)]; }
};

// One gesture: press the piece at (colum, row) and swipe it towards (dc, dr); with a slot, that
// slot's bomb is tapped first, so the pressed piece becomes that bomb.
struct Swipe {
  int colum = 0;
  int row = 0;
  int dc = 1;
  int dr = 0;
  int slot = -1;

  bool operator==(const Swipe&) const = default;
};

// The pieces a swipe destroys at once, before any cascade: the lines through its two pieces (the
// game keeps a swap for no other), or a colour bomb's colour, and what the special pieces among
// them clear in turn. 0 when it makes no line (or cannot be
// made: no piece at either end, or a lock on one).
int PiecesDestroyed(const BoardView& view, const Swipe& swipe);

enum class BotKind { novice, skilled };

// A player of the levels. The novice picks uniformly among the swaps that make a line. The
// skilled one takes the swipe that destroys the most pieces (ties: the lowest cell, then the
// leftmost), and a bomb slot on it when that clears more than any plain swipe.
class PlayBot {
 public:
  PlayBot(BotKind kind, uint64_t seed) : kind_(kind), random_(seed) {}

  std::optional<Swipe> Choose(const BoardView& view);

 private:
  std::optional<Swipe> Novice(const BoardView& view);
  static std::optional<Swipe> Skilled(const BoardView& view);

  BotKind kind_;
  std::mt19937_64 random_;
};

}  // namespace app

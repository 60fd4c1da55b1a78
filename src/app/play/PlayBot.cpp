#include "app/play/PlayBot.h"

#include <deque>

namespace app {

namespace {

constexpr const char* kColorTag = "Color";  // a colour bomb's tag, whatever it was made from

constexpr std::array<std::array<int, 2>, 4> kDirections{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};

// Marks the run of three or more equal tags through (c, r) along one direction. The game keeps a
// swap only for a line through one of its two pieces, whatever else stands on the board.
void MarkLine(const BoardView& view, std::vector<char>& marked, int c, int r, int dc, int dr) {
  const std::string& tag = view.at(c, r).tag;
  if (tag.empty()) return;
  auto same = [&](int i) {
    return view.Contains(c + dc * i, r + dr * i) && view.at(c + dc * i, r + dr * i).tag == tag;
  };
  int first = 0, last = 0;
  while (same(first - 1)) --first;
  while (same(last + 1)) ++last;
  if (last - first < 2) return;
  for (int i = first; i <= last; ++i) marked[static_cast<size_t>((c + dc * i) * view.heigth + r + dr * i)] = 1;
}

}  // namespace

int PiecesDestroyed(const BoardView& given, const Swipe& swipe) {
  const int c = swipe.colum, r = swipe.row, oc = c + swipe.dc, orow = r + swipe.dr;
  if (!given.Contains(c, r) || !given.Contains(oc, orow)) return 0;
  BoardView view = given;
  BoardView::Cell &pressed = view.at(c, r), &other = view.at(oc, orow);
  if (pressed.tag.empty() || other.tag.empty() || pressed.locked || other.locked) return 0;
  if (swipe.slot >= 0) {
    // A slot's bomb makes the pressed piece special; one that is already special stays as it is.
    Special bomb =
        swipe.slot < static_cast<int>(view.slots.size()) ? view.slots[static_cast<size_t>(swipe.slot)] : Special::none;
    if (bomb == Special::none || pressed.special != Special::none) return 0;
    pressed.special = bomb;
    if (bomb == Special::color) pressed.tag = kColorTag;
  }
  std::swap(pressed, other);
  std::vector<char> marked(view.cells.size(), 0);
  auto mark = [&](int colum, int row) { marked[static_cast<size_t>(colum * view.heigth + row)] = 1; };
  // Swapped with a colour bomb, a piece's whole colour goes, with the bomb.
  for (auto [bomb, partner] : {std::pair{&view.at(oc, orow), &view.at(c, r)}, {&view.at(c, r), &view.at(oc, orow)}}) {
    if (bomb->special != Special::color) continue;
    for (int x = 0; x < view.width; ++x)
      for (int y = 0; y < view.heigth; ++y)
        if (view.at(x, y).tag == partner->tag) mark(x, y);
    mark(bomb == &view.at(c, r) ? c : oc, bomb == &view.at(c, r) ? r : orow);
  }
  for (auto [x, y] : {std::pair{c, r}, {oc, orow}}) {
    MarkLine(view, marked, x, y, 1, 0);
    MarkLine(view, marked, x, y, 0, 1);
  }
  // Special pieces that go set off what they clear, which may hold more of them.
  std::deque<int> fire;
  for (size_t i = 0; i < marked.size(); ++i)
    if (marked[i]) fire.push_back(static_cast<int>(i));
  std::vector<char> fired(view.cells.size(), 0);
  while (!fire.empty()) {
    const int index = fire.front();
    fire.pop_front();
    if (fired[static_cast<size_t>(index)]) continue;
    fired[static_cast<size_t>(index)] = 1;
    const int x = index / view.heigth, y = index % view.heigth;
    auto clear = [&](int colum, int row) {
      if (!view.Contains(colum, row) || view.at(colum, row).tag.empty()) return;
      const size_t at = static_cast<size_t>(colum * view.heigth + row);
      if (!marked[at]) fire.push_back(static_cast<int>(at));
      marked[at] = 1;
    };
    switch (view.at(x, y).special) {
      case Special::row:
        for (int i = 0; i < view.width; ++i) clear(i, y);
        break;
      case Special::colum:
        for (int i = 0; i < view.heigth; ++i) clear(x, i);
        break;
      case Special::wrapped:
        for (int i = -1; i <= 1; ++i)
          for (int j = -1; j <= 1; ++j) clear(x + i, y + j);
        break;
      case Special::color:
      case Special::none: break;
    }
  }
  int destroyed = 0;
  for (size_t i = 0; i < marked.size(); ++i)
    if (marked[i] && !view.cells[i].tag.empty()) ++destroyed;
  return destroyed;
}

std::optional<Swipe> PlayBot::Choose(const BoardView& view) {
  return kind_ == BotKind::novice ? Novice(view) : Skilled(view);
}

std::optional<Swipe> PlayBot::Novice(const BoardView& view) {
  // Each swap once: with its right and its upper neighbour.
  std::vector<Swipe> lines;
  for (int r = 0; r < view.heigth; ++r)
    for (int c = 0; c < view.width; ++c)
      for (int d = 0; d < 2; ++d) {
        Swipe s{c, r, kDirections[static_cast<size_t>(d)][0], kDirections[static_cast<size_t>(d)][1]};
        if (PiecesDestroyed(view, s) > 0) lines.push_back(s);
      }
  if (lines.empty()) return std::nullopt;
  std::uniform_int_distribution<size_t> pick(0, lines.size() - 1);
  return lines[pick(random_)];
}

std::optional<Swipe> PlayBot::Skilled(const BoardView& view) {
  std::optional<Swipe> best, bestArmed;
  int most = 0, mostArmed = 0;
  // Lowest row first, then leftmost: the first of equals is kept.
  for (int r = 0; r < view.heigth; ++r)
    for (int c = 0; c < view.width; ++c)
      for (auto [dc, dr] : kDirections) {
        Swipe s{c, r, dc, dr};
        if (int n = PiecesDestroyed(view, s); n > most) most = n, best = s;
        for (int slot = 0; slot < static_cast<int>(view.slots.size()); ++slot) {
          if (view.slots[static_cast<size_t>(slot)] == Special::none) continue;
          Swipe armed = s;
          armed.slot = slot;
          if (int n = PiecesDestroyed(view, armed); n > mostArmed) mostArmed = n, bestArmed = armed;
        }
      }
  return mostArmed > most ? bestArmed : best;
}

}  // namespace app

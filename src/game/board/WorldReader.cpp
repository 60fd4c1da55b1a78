/*
 * Turns level data into a World, or into a list of fault lines. ReadWorldFile chains the steps:
 * LoadWorldFile reads a bounded number of bytes, ParseWorldText checks size and nesting before it
 * parses, and ReadWorld walks the JSON with a Reader. The Reader goes on after a fault instead of
 * stopping, so one pass can report several, and a single fault is enough to withhold the whole
 * world. Order matters: tile templates are read before levels, since goals may name their tags,
 * and a level's size and layout before its preset.
 */
#include "game/board/WorldReader.h"

#include <algorithm>
#include <climits>
#include <fstream>
#include <initializer_list>
#include <sstream>

#include "game/board/PieceKinds.h"

namespace game {

std::string FaultText(const std::string& text) {
  constexpr std::size_t kShown = 40;
  if (text.size() <= kShown) return text;
  // Steps back while the first byte to be dropped is a UTF-8 continuation byte (10xxxxxx). With a
  // three-byte character at bytes 39 to 41, end goes from 40 to 39, so the whole character is left
  // out and 39 bytes are kept.
  std::size_t end = kShown;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end) + "...";
}

namespace {

using json = nlohmann::json;

// A row of the widest board with every token as long as a text may be.
constexpr std::size_t kMaxPresetRowBytes = kMaxBoardSize * (kMaxTextBytes + 1);

std::string Quoted(const std::string& s) { return "\"" + FaultText(s) + "\""; }

std::string Shown(const json& v) { return FaultText(v.dump()); }

std::string Cell(int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

// Where an entry of a list stands, as "list[index]".
std::string Item(const std::string& list, size_t index) { return list + "[" + std::to_string(index) + "]"; }

// The parser keeps its own stack, but the nesting is bounded all the same: nothing the levels
// hold is deeper, and printing a value in a fault line recurses into it. A scan of the text
// rather than the parser's callback, which costs time in the square of a list's length.
bool NestedTooDeep(std::string_view text) {
  int depth = 0;
  // Brackets inside a JSON text are plain characters, so they must not count towards the depth.
  bool inText = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (inText) {
      // Skips the escaped character; otherwise the quote in \" would seem to end the text and the
      // brackets after it would be counted.
      if (c == '\\')
        ++i;
      else if (c == '"')
        inText = false;
    } else if (c == '"') {
      inText = true;
    } else if (c == '[' || c == '{') {
      // Sixteen open levels pass and the seventeenth opener is refused. Closers without an opener
      // can take the depth below zero, which does no harm here: the parser rejects such text
      // afterwards.
      if (++depth > kMaxWorldDepth) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}

// Collects faults while it fills a World, keeping whatever could be read. It holds the template
// function by reference, so that function must outlive the Reader.
class Reader {
 public:
  explicit Reader(const PieceTemplateFor& pieceTemplate) : pieceTemplate_(pieceTemplate) {}

  std::vector<std::string> faults;
  std::size_t unreported = 0;

  void Fault(const std::string& where, const std::string& what) {
    if (faults.size() < kMaxWorldFaults)
      faults.push_back(where + ": " + what);
    else
      ++unreported;
  }

  std::shared_ptr<World> ReadWorld(const json& data) {
    auto world = std::make_shared<World>();
    if (!data.is_object()) {
      Fault("world", "the level data must be a JSON object");
      return world;
    }
    OnlyKeys(data, "world", {"tiles", "levels", kArenaValuesKey});
    // Must come before the levels: KnownGoalTag compares a goal's matchValue with the tile tags as
    // they stand in the world, including those this call has just replaced.
    if (data.contains("tiles")) ReadTiles(data["tiles"], *world);
    if (!data.contains("levels")) {
      Fault("world", "no \"levels\" list");
    } else if (!data["levels"].is_array()) {
      Fault("levels", "must be a list");
    } else if (data["levels"].size() > kMaxLevels) {
      Fault("levels",
            "holds " + std::to_string(data["levels"].size()) + " levels, at most " + std::to_string(kMaxLevels));
    } else {
      const json& levels = data["levels"];
      // A null level still takes a slot, so an index into the world's list is the same as the
      // index in the data.
      for (size_t i = 0; i < levels.size(); ++i)
        world->levels.push_back(levels[i].is_null() ? nullptr : ReadLevel(levels[i], static_cast<int>(i), *world));
    }
    return world;
  }

 private:
  void OnlyKeys(const json& object, const std::string& where, std::initializer_list<const char*> allowed) {
    for (const auto& item : object.items()) {
      const std::string& key = item.key();
      if (std::none_of(allowed.begin(), allowed.end(), [&](const char* a) { return key == a; }))
        Fault(where, "unknown field " + Quoted(key));
    }
  }

  // Reads a whole number from lo to hi. It returns true only when `out` was written; on a missing
  // or refused value `out` keeps its default, and a fault is added unless the field is merely
  // absent and not required.
  bool Int(const json& object, const char* key, const std::string& where, int lo, int hi, int& out, bool required) {
    if (!object.contains(key)) {
      if (required) Fault(where, std::string("no ") + Quoted(key));
      return false;
    }
    const json& v = object[key];
    // A number written as 3.0 is parsed as a float and is refused, even though its value is whole.
    bool whole = v.is_number_integer();
    // Unsigned values are clamped before the conversion, since one above LLONG_MAX would come out
    // negative. 18446744073709551615 becomes LLONG_MAX and then fails the upper bound like any
    // other number that is too large.
    long long n =
        whole ? (v.is_number_unsigned()
                     ? static_cast<long long>(std::min<unsigned long long>(v.get<unsigned long long>(), LLONG_MAX))
                     : v.get<long long>())
              : 0;
    if (!whole || n < lo || n > hi) {
      // INT_MAX as the upper bound means "no limit of its own", so the fault line names just the
      // lower one: "of at least 1".
      std::string range = hi == INT_MAX ? "of at least " + std::to_string(lo)
                                        : "from " + std::to_string(lo) + " to " + std::to_string(hi);
      Fault(where, std::string(key) + " must be a whole number " + range + ", not " + Shown(v));
      return false;
    }
    out = static_cast<int>(n);
    return true;
  }

  bool String(const json& object, const char* key, const std::string& where, std::string& out, bool required) {
    if (!object.contains(key)) {
      if (required) Fault(where, std::string("no ") + Quoted(key));
      return false;
    }
    const json& v = object[key];
    if (!v.is_string() || v.get<std::string>().empty()) {
      Fault(where, std::string(key) + " must be a non-empty text, not " + Shown(v));
      return false;
    }
    // The limit counts bytes, not characters, so text outside ASCII reaches it with fewer than 64
    // characters.
    if (v.get<std::string>().size() > kMaxTextBytes) {
      Fault(where, std::string(key) + " is longer than " + std::to_string(kMaxTextBytes) + " bytes: " + Shown(v));
      return false;
    }
    out = v.get<std::string>();
    return true;
  }

  // A list field: absent is an empty list.
  const json* List(const json& object, const char* key, const std::string& where,
                   std::size_t maxEntries = kMaxListEntries) {
    // Null stands for an absent list and for a refused one alike. A caller that must tell them
    // apart asks the object itself, as ReadLayout and ReadDots do. A non-null result points into
    // the caller's JSON and lives only as long as that does.
    if (!object.contains(key)) return nullptr;
    const json& list = object[key];
    if (!list.is_array()) {
      Fault(where, std::string(key) + " must be a list");
      return nullptr;
    }
    if (list.size() > maxEntries) {
      Fault(where, std::string(key) + " holds " + std::to_string(list.size()) + " entries, at most " +
                       std::to_string(maxEntries));
      return nullptr;
    }
    return &list;
  }

  // An entry of a list that must be an object with the given fields.
  bool Entry(const json& entry, const std::string& where, std::initializer_list<const char*> allowed) {
    if (!entry.is_object()) {
      Fault(where, "must be an object, not " + Shown(entry));
      return false;
    }
    // Unknown fields are faults, yet the entry is still accepted, so its known fields are checked
    // in the same pass.
    OnlyKeys(entry, where, allowed);
    return true;
  }

  void ReadTiles(const json& tiles, World& world) {
    if (!tiles.is_object()) {
      Fault("tiles", "must be an object");
      return;
    }
    for (auto& [key, value] : tiles.items()) {
      // Points at the world's own template, so the values are written in place; a template that
      // the data leaves out keeps the defaults from World.
      TileTemplateValues* target = key == "Breakable" ? &world.Breakable
                                   : key == "Lock"    ? &world.Lock
                                   : key == "Ice"     ? &world.Ice
                                                      : nullptr;
      std::string where = "tiles." + key;
      if (!target) {
        Fault("tiles", "unknown tile template " + Quoted(key) + " (Breakable, Lock or Ice)");
        continue;
      }
      if (!Entry(value, where, {"hitPoint", "tag"})) continue;
      Int(value, "hitPoint", where, 1, INT_MAX, target->hitPoint, true);
      String(value, "tag", where, target->tag, true);
    }
  }

  // A goal can count pieces, colour bombs or obstacle tiles, all by tag. The obstacle tags come
  // from the world rather than from constants because the data may rename them.
  bool KnownGoalTag(const std::string& tag, const World& world) const {
    return FindPieceKind(tag) || tag == kColorBombTag || tag == world.Breakable.tag || tag == world.Lock.tag ||
           tag == world.Ice.tag;
  }

  // Fills a level as far as the data allows and returns it even with faults; the free ReadWorld
  // discards the world in that case, so a half-read level is not handed out.
  std::shared_ptr<Level> ReadLevel(const json& data, int index, const World& world) {
    auto level = std::make_shared<Level>();
    std::string where = "level " + std::to_string(index);
    if (!Entry(data, where,
               {"width", "height", "boardLayout", "dots", "scoreGoals", "scoreGoalsText", "endGameRequirements",
                "levelGoals", "levelWin", "preset"}))
      return level;
    bool sized = Int(data, "width", where, kMinBoardSize, kMaxBoardSize, level->width, true);
    // Int stands on the left of && so that the height is checked, and its fault reported, even
    // when the width was bad.
    sized = Int(data, "height", where, kMinBoardSize, kMaxBoardSize, level->height, true) && sized;
    ReadDots(data, where, *level);
    bool layoutGood = ReadLayout(data, where, sized, *level);
    if (const json* goals = List(data, "scoreGoals", where))
      for (size_t i = 0; i < goals->size(); ++i) {
        // Each score goal is checked alone, so one bad entry gets its own fault line and the
        // others are still read. Values above INT_MAX are refused because the goals are stored as
        // int.
        const json& g = (*goals)[i];
        if (g.is_number_integer() && g.get<long long>() >= 1 && g.get<long long>() <= INT_MAX)
          level->scoreGoals.push_back(g.get<int>());
        else
          Fault(Item(where + ": scoreGoals", i), "must be a whole number of at least 1");
      }
    String(data, "scoreGoalsText", where, level->scoreGoalsText, false);
    if (!data.contains("endGameRequirements")) {
      Fault(where, "no \"endGameRequirements\"");
    } else {
      const json& r = data["endGameRequirements"];
      std::string at = where + ": endGameRequirements";
      if (Entry(r, at, {"gameType", "counterValue"})) {
        std::string type;
        if (String(r, "gameType", at, type, true)) {
          // An unknown type leaves the default gameType in place, and counterValue is still
          // checked below.
          if (auto t = GameTypeNamed(type))
            level->endGameRequirements.gameType = *t;
          else
            Fault(at, "gameType must be \"Moves\" or \"Time\", not " + Quoted(type));
        }
        Int(r, "counterValue", at, 1, INT_MAX, level->endGameRequirements.counterValue, true);
      }
    }
    if (const json* goals = List(data, "levelGoals", where))
      for (size_t i = 0; i < goals->size(); ++i) {
        std::string at = Item(where + ": levelGoals", i);
        const json& g = (*goals)[i];
        if (!Entry(g, at, {"numberNeeded", "matchValue", "goalSprite"})) continue;
        BlankGoal goal;
        Int(g, "numberNeeded", at, 1, INT_MAX, goal.numberNeeded, true);
        // The tag is looked up only once the text itself was accepted, so an empty or overlong
        // matchValue gets one fault and not two.
        if (String(g, "matchValue", at, goal.matchValue, true) && !KnownGoalTag(goal.matchValue, world))
          Fault(at, "matchValue " + Quoted(goal.matchValue) + " is neither a piece kind nor a tile tag");
        String(g, "goalSprite", at, goal.goalSprite, true);
        // Pushed even when a field was refused: any fault withholds the world, so an incomplete
        // goal does not reach the game.
        level->levelGoals.push_back(goal);
      }
    if (const json* wins = List(data, "levelWin", where))
      for (size_t i = 0; i < wins->size(); ++i) {
        std::string at = Item(where + ": levelWin", i);
        const json& w = (*wins)[i];
        if (!Entry(w, at, {"countInv", "name", "winSprite"})) continue;
        BlancWin win;
        Int(w, "countInv", at, 1, INT_MAX, win.countInv, true);
        String(w, "name", at, win.name, true);
        String(w, "winSprite", at, win.winSprite, true);
        level->levelWin.push_back(win);
      }
    if (data.contains("preset")) {
      // Both the preset and the move check build grids from the level's size and mark cells from
      // its layout. With either one bad they would report faults that only follow from the first.
      if (sized && layoutGood)
        ReadPreset(data["preset"], where, *level);
      else
        Fault(where + ": preset", "cannot be checked without a good size and layout");
    }
    if (sized && layoutGood && !MoveCanExist(*level))
      Fault(where, "no swap can ever make a line of three on this layout");
    return level;
  }

  void ReadDots(const json& data, const std::string& where, Level& level) {
    if (!data.contains("dots")) {
      Fault(where, "no \"dots\"");
      return;
    }
    const json* dots = List(data, "dots", where);
    if (!dots) return;
    for (size_t i = 0; i < dots->size(); ++i) {
      std::string at = Item(where + ": dots", i);
      const json& d = (*dots)[i];
      // The type test must come first, because get<std::string>() throws on a value that is not a
      // string.
      if (!d.is_string() || !FindPieceKind(d.get<std::string>())) {
        Fault(at, "unknown piece kind " + Shown(d));
        continue;
      }
      std::string tag = d.get<std::string>();
      // Duplicates are found by the template's name, so the template function has to return
      // templates named by their tag. The board relies on the same when it compares a drawn
      // template's name with the tags of its neighbours.
      if (std::any_of(level.dots.begin(), level.dots.end(), [&](auto& t) { return t.name == tag; })) {
        Fault(at, "piece kind " + Quoted(tag) + " is listed twice");
        continue;
      }
      level.dots.push_back(pieceTemplate_(tag));
    }
    // Counts accepted kinds only: a list of two good kinds and a repeat of one gets a fault for
    // the repeat and another for the count.
    if (level.dots.size() < 3) Fault(where + ": dots", "a level needs at least three piece kinds");
  }

  bool ReadLayout(const json& data, const std::string& where, bool sized, Level& level) {
    const json* layout = List(data, "boardLayout", where, kMaxLayoutEntries);
    // A level without a layout is good, since every cell is then an ordinary one; a layout that is
    // not a list or is too long is not.
    if (!layout) return !data.contains("boardLayout");
    size_t before = faults.size();
    // Remembers, for every cell, the kinds placed there and the index of each entry, so that a
    // clash can name the earlier entry.
    Grid<std::vector<std::pair<TileKind, size_t>>> seen(level.width, level.height);
    for (size_t i = 0; i < layout->size(); ++i) {
      std::string at = Item(where + ": boardLayout", i);
      const json& e = (*layout)[i];
      if (!Entry(e, at, {"x", "y", "tileKind"})) continue;
      TileType tile;
      // The upper bound is left open here so that a coordinate beyond the board gets the clearer
      // message below, which shows the cell and the grid's size.
      bool placed = Int(e, "x", at, 0, INT_MAX, tile.x, true);
      placed = Int(e, "y", at, 0, INT_MAX, tile.y, true) && placed;
      std::string kind;
      if (String(e, "tileKind", at, kind, true)) {
        if (auto k = TileKindNamed(kind))
          tile.tileKind = *k;
        else
          Fault(at, "unknown tileKind " + Quoted(kind));
      }
      // Without a position or a grid size there is no cell to test, but the fields above have been
      // checked by now.
      if (!placed || !sized) continue;
      if (!seen.Contains(tile.x, tile.y)) {
        Fault(at, Cell(tile.x, tile.y) + " is outside the " + std::to_string(level.width) + " x " +
                      std::to_string(level.height) + " grid");
        continue;
      }
      // A cell takes one entry; only a breakable tile under a lock may share it.
      for (auto& [other, j] : seen.at(tile.x, tile.y)) {
        // The new entry is tested against each earlier one in the cell. Lock after Breakable
        // passes, in either order; a second Lock after those two passes against Breakable but
        // faults against the first Lock.
        bool pair = (other == TileKind::Breakable && tile.tileKind == TileKind::Lock) ||
                    (other == TileKind::Lock && tile.tileKind == TileKind::Breakable);
        if (!pair)
          Fault(at, Cell(tile.x, tile.y) + " already holds " + ToString(other) + " (" + Item("boardLayout", j) + ")");
      }
      seen.at(tile.x, tile.y).emplace_back(tile.tileKind, i);
      level.boardLayout.push_back(tile);
    }
    return faults.size() == before;
  }

  // Marks the cells that hold pieces, by the same rule as _Board::Playable: blank and ice cells do
  // not, while breakable and locked cells do. The layout holds only tiles inside the grid, so the
  // cells can be marked without a bounds check.
  static Grid<bool> Playable(const Level& level) {
    Grid<bool> playable(level.width, level.height, true);
    for (auto& t : level.boardLayout)
      if (t.tileKind == TileKind::Blunk || t.tileKind == TileKind::Ice) playable.at(t.x, t.y) = false;
    return playable;
  }

  void ReadPreset(const json& rows, const std::string& where, Level& level) {
    std::string at = where + ": preset";
    if (!rows.is_array() || rows.size() != static_cast<size_t>(level.height)) {
      Fault(at, "must be a list of " + std::to_string(level.height) + " rows, top row first");
      return;
    }
    Grid<bool> playable = Playable(level);
    Grid<PresetCell> preset(level.width, level.height);
    size_t before = faults.size();
    for (int i = 0; i < level.height; ++i) {
      std::string rowAt = Item(at, static_cast<size_t>(i));
      if (!rows[i].is_string()) {
        Fault(rowAt, "must be a text row");
        continue;
      }
      // Checked before the row is split, so an overlong row costs no tokens. The bound is 9 * (64
      // + 1) = 585 bytes.
      if (rows[i].get<std::string>().size() > kMaxPresetRowBytes) {
        Fault(rowAt, "is longer than " + std::to_string(kMaxPresetRowBytes) + " bytes");
        continue;
      }
      std::istringstream tokens(rows[i].get<std::string>());
      std::vector<std::string> row;
      for (std::string t; tokens >> t;) row.push_back(t);
      if (row.size() != static_cast<size_t>(level.width)) {
        Fault(rowAt, "has " + std::to_string(row.size()) + " cells, not " + std::to_string(level.width));
        continue;
      }
      // The text lists the top row first, while row 0 of the grid is the bottom one. On a board of
      // height 9, text row 0 becomes grid row 8 and text row 8 becomes grid row 0.
      int r = level.height - 1 - i;
      for (int c = 0; c < level.width; ++c) {
        std::string cellAt = rowAt + " " + Cell(c, r);
        auto cell = ParsePresetToken(row[c]);
        if (!cell || (cell->fill == PresetCell::Fill::piece && !FindPieceKind(cell->tag))) {
          Fault(cellAt, "unknown token " + Quoted(row[c]));
          continue;
        }
        bool empty = cell->fill == PresetCell::Fill::empty;
        // The preset and the layout must agree both ways: "-" stands exactly where no piece can,
        // and every other token where one can.
        if (empty && playable.at(c, r)) Fault(cellAt, "\"-\" stands on a cell that holds a piece");
        if (!empty && !playable.at(c, r)) Fault(cellAt, Quoted(row[c]) + " stands on a blank or ice cell");
        // Only a token that names a piece gets a template; for other fills the board chooses the
        // piece when it fills the cell.
        if (cell->fill == PresetCell::Fill::piece) cell->piece = pieceTemplate_(cell->tag);
        preset.at(c, r) = std::move(*cell);
      }
    }
    if (faults.size() == before) level.preset = std::move(preset);
  }

  // A swap can only ever make a line where three cells in a line hold pieces and a fourth next
  // to one of them can bring a piece in.
  static bool MoveCanExist(const Level& level) {
    Grid<bool> playable = Playable(level);
    // Answers false outside the grid, so the probes below may step over an edge, for example to
    // column -1.
    auto at = [&](int c, int r) { return playable.Contains(c, r) && playable.at(c, r); };
    for (int c = 0; c < level.width; ++c)
      for (int r = 0; r < level.height; ++r)
        for (auto [dc, dr] : {std::pair{1, 0}, std::pair{0, 1}}) {
          if (!at(c, r) || !at(c + dc, r + dr) || !at(c + 2 * dc, r + 2 * dr)) continue;
          // Looks one cell beyond either end of the line. The loop after it tries both sides of
          // each of the three cells, where swapping dc and dr gives the sideways step. On an open
          // 3 x 3 board the bottom line has nothing beyond its ends, but (0, 1) beside its first
          // cell is playable, so a move can exist.
          if (at(c - dc, r - dr) || at(c + 3 * dc, r + 3 * dr)) return true;
          for (int k = 0; k < 3; ++k)
            if (at(c + k * dc + dr, r + k * dr + dc) || at(c + k * dc - dr, r + k * dr - dc)) return true;
        }
    return false;
  }

  const PieceTemplateFor& pieceTemplate_;
};

}  // namespace

WorldRead ReadWorld(const nlohmann::json& data, const PieceTemplateFor& pieceTemplate) {
  Reader reader(pieceTemplate);
  auto world = reader.ReadWorld(data);
  WorldRead result;
  result.faults = std::move(reader.faults);
  // The count of faults past the limit goes into one last line, so the list holds at most 101
  // lines.
  if (reader.unreported > 0) result.faults.push_back("world: " + std::to_string(reader.unreported) + " more faults");
  // All or nothing: the caller gets either a world or faults, not both.
  if (result.faults.empty()) result.world = std::move(world);
  return result;
}

WorldFile ParseWorldText(std::string_view text, const std::string& name) {
  // The cheap checks run before the parser builds anything. The shift by 20 turns bytes into MiB:
  // 1048576 >> 20 is 1.
  if (text.size() > kMaxWorldBytes)
    return {nullptr,
            {name + ": larger than " + std::to_string(kMaxWorldBytes >> 20) + " MiB, too large for level data"}};
  if (NestedTooDeep(text))
    return {nullptr, {name + ": lists and objects nested deeper than " + std::to_string(kMaxWorldDepth) + " levels"}};
  // The last argument turns exceptions off, so bad JSON, an empty text included, comes back as a
  // discarded value.
  json data = json::parse(text, nullptr, false);
  if (data.is_discarded()) return {nullptr, {name + ": not valid JSON"}};
  return {std::move(data), {}};
}

WorldFile LoadWorldFile(const std::filesystem::path& file) {
  std::error_code ec;
  std::ifstream in(file, std::ios::binary);
  // On some platforms a directory opens like a file, so it is tested for separately; passing ec
  // keeps that test from throwing.
  if (!in || std::filesystem::is_directory(file, ec)) return {nullptr, {file.string() + ": cannot be read"}};
  // One byte more than the bound tells a file that is too large without reading the rest of it.
  std::string text(kMaxWorldBytes + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // Only bad() is a failure here: a file shorter than the buffer ends the read with eof and fail
  // set, which is the normal case.
  if (in.bad()) return {nullptr, {file.string() + ": cannot be read"}};
  // Cuts the buffer to what was read. A file over the bound still fills all kMaxWorldBytes + 1
  // bytes, and ParseWorldText refuses it by that size.
  text.resize(static_cast<std::size_t>(in.gcount()));
  return ParseWorldText(text, file.string());
}

WorldRead ReadWorldFile(const std::filesystem::path& file, const PieceTemplateFor& pieceTemplate) {
  WorldFile loaded = LoadWorldFile(file);
  // Stops here on a load fault; otherwise the null data would add a misleading fault about not
  // being an object.
  if (!loaded.faults.empty()) return {nullptr, std::move(loaded.faults)};
  return ReadWorld(loaded.data, pieceTemplate);
}

}  // namespace game

/*
 * Turns one start-position token into a cell, splitting it at the first slash: "sword/row" gives
 * the tag "sword" with Special::row.
 */
#include "game/board/Preset.h"

#include <array>
#include <utility>

namespace game {

std::optional<PresetCell> ParsePresetToken(std::string_view token) {
  PresetCell cell;
  if (token == ".") return cell;
  if (token == "-") {
    cell.fill = PresetCell::Fill::empty;
    return cell;
  }
  static constexpr std::array<std::pair<std::string_view, Special>, 4> kSpecials{
      {{"row", Special::row}, {"col", Special::colum}, {"color", Special::color}, {"wrapped", Special::wrapped}}};
  std::string_view kind = token;
  if (size_t slash = token.find('/'); slash != std::string_view::npos) {
    kind = token.substr(0, slash);
    std::string_view suffix = token.substr(slash + 1);
    bool known = false;
    for (auto& [name, special] : kSpecials)
      if (suffix == name) {
        cell.special = special;
        known = true;
      }
    // An unknown suffix rejects the whole token, as do an empty one ("sword/") and a second slash
    // ("sword/row/col" leaves "row/col").
    if (!known) return std::nullopt;
  }
  // Catches an empty token and a suffix without a kind, such as "/row".
  if (kind.empty()) return std::nullopt;
  cell.fill = PresetCell::Fill::piece;
  cell.tag = std::string(kind);
  return cell;
}

}  // namespace game

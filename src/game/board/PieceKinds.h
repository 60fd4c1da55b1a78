#pragma once

#include <span>
#include <string>
#include <string_view>

#include "game/presentation/SoundManager.h"

namespace game {

enum class PieceRole { none, attacking, defending };
enum class PieceParticle { none, pink, yellow, green, blue };

// What destroying a piece of one kind does: its sound, its part in a battle, its particle.
struct PieceKind {
  std::string_view tag;
  void (SoundManager::*sound)();
  PieceRole role;
  PieceParticle particle;
};

std::span<const PieceKind> PieceKinds();
// The kind of a tag; null for any other tag (a colour bomb's "Color").
const PieceKind* FindPieceKind(std::string_view tag);

inline constexpr std::string_view kColorBombTag = "Color";

// Two pieces match when their tags are equal. Tags are short and mostly differ in length or at
// an end, which this tells apart before comparing them whole; the board compares them in every
// find pass and every trial swap.
inline bool SameTag(const std::string& a, const std::string& b) {
  return a.size() == b.size() && (a.empty() || (a.front() == b.front() && a.back() == b.back())) && a == b;
}

}  // namespace game

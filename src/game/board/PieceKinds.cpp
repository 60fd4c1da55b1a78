/*
 * Holds the fixed table of what each piece kind does when destroyed, and looks kinds up by tag.
 * The table has static storage, so the span and pointers handed out stay valid while the program
 * runs.
 */
#include "game/board/PieceKinds.h"

#include <array>

namespace game {

namespace {
using R = PieceRole;
using P = PieceParticle;
const std::array<PieceKind, 10> kKinds{{
    {"sword", &SoundManager::SovpadSword, R::attacking, P::yellow},
    {"kick", &SoundManager::SovpadNeon, R::attacking, P::blue},
    {"knuckle", &SoundManager::SovpadSword, R::attacking, P::pink},
    {"kunay", &SoundManager::SovpadSword, R::attacking, P::yellow},
    {"Punch", &SoundManager::SovpadNeon, R::attacking, P::yellow},
    {"fun", &SoundManager::SovpadSword, R::attacking, P::pink},
    {"armor", &SoundManager::SowpadShell, R::defending, P::green},
    {"shell", &SoundManager::SowpadShell, R::defending, P::blue},
    {"block", &SoundManager::SovpadNeon, R::defending, P::pink},
    {"save", &SoundManager::SovpadNeon, R::defending, P::green},
}};
}  // namespace

std::span<const PieceKind> PieceKinds() { return kKinds; }

// Matching is exact, so "Punch" needs its capital; the colour bomb's tag has no row and gives
// null.
const PieceKind* FindPieceKind(std::string_view tag) {
  for (auto& kind : kKinds)
    if (kind.tag == tag) return &kind;
  return nullptr;
}

}  // namespace game

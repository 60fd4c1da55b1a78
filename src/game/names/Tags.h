#pragma once

// Object tags that the scene builders give and the game's behaviours test for: what a contact
// hit, and where the board is.
namespace game::tag {

inline constexpr const char* kBoard = "board";
inline constexpr const char* kHephaistos = "Hephaistos";
inline constexpr const char* kFireball = "Fireball";            // the hero's
inline constexpr const char* kSuperAtt = "SuperAtt";            // the super attack's contact area
inline constexpr const char* kEnemyFireball = "EnemyFireball";  // a god's

}  // namespace game::tag

#pragma once

// Names of objects that the scene builders make and that the game finds by name, or that share
// their word with a tag or a message.
namespace game::object {

inline constexpr const char* kTutorial = "Tutorial";
inline constexpr const char* kHephaistos = "Hephaistos";
inline constexpr const char* kFireball = "Fireball";  // the hero's, and its template
inline constexpr const char* kEnemyFireball = "EnemyFireball";
inline constexpr const char* kSuperBoom = "SuperBoom";  // the super attack's flash
inline constexpr const char* kKovkaEff = "KovkaEff";    // the forge's sparks

}  // namespace game::object

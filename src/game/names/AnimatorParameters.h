#pragma once

// The booleans of the animation state machines: the game's behaviours set them, the
// transitions that the scene builders write wait on them.
namespace game::parameter {

// The hero: plain attack, strong attack, hurt.
inline constexpr const char* kAtt1 = "Att1";
inline constexpr const char* kAtt2 = "Att2";
inline constexpr const char* kHbobo = "hbobo";
// The hero's effects: the super attack's flash, the strong attack's flash, his shield.
inline constexpr const char* kBoomAtt = "boomAtt";
inline constexpr const char* kGratt = "gratt";
inline constexpr const char* kHsave = "hsave";
// The gods' armour flash, and a god hurt.
inline constexpr const char* kSave = "save";
inline constexpr const char* kAbobo = "abobo";
// The forging hero's hammer blow.
inline constexpr const char* kKovka = "kovka";
// A demon standing at the hero.
inline constexpr const char* kMobAtt = "MobAtt";
// A destroyed piece.
inline constexpr const char* kOver = "over";
// The level's start panel leaving, and coming back as the level ends.
inline constexpr const char* kOut = "Out";
inline constexpr const char* kGameOver = "GameOver";
// The no-money panel in and out.
inline constexpr const char* kNMon = "NMon";
inline constexpr const char* kNMoff = "NMoff";
// The hub tutorial's hints.
inline constexpr const char* kOnTut = "OnTut";
inline constexpr const char* kOffTut = "OffTut";
inline constexpr const char* kKuzTut = "KuzTut";
inline constexpr const char* kOnTut2 = "OnTut2";
inline constexpr const char* kOffTut2 = "OffTut2";
inline constexpr const char* kInvTut = "InvTut";
inline constexpr const char* kBattTut = "BattTut";
inline constexpr const char* kOlimtut = "olimtut";
// AniPlay's attack.
inline constexpr const char* kAtt = "att";

}  // namespace game::parameter

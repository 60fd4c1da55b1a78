#pragma once

// The messages that behaviours bind with OnMessage. An animation event sends the message it
// names to its object at its moment of the clip; the rest are sent by the game's behaviours.
namespace game::message {

// The hero's and the gods' attack animations, as the projectile leaves the hand.
inline constexpr const char* kFireball = "Fireball";
// The hero's strong attack, as the super attack strikes.
inline constexpr const char* kSuperBoom = "SuperBoom";
// The forging hero's hammer blow.
inline constexpr const char* kKovkaEff = "KovkaEff";
inline constexpr const char* kSoundMolot = "SoundMolot";
// A demon's attack: its blow at the hit frame, and the attacker's end.
inline constexpr const char* kDamageHero = "DamageHero";
inline constexpr const char* kDestroy = "Destroy";
// The no-money panel's animation.
inline constexpr const char* kShowPanel = "ShowPanel";
inline constexpr const char* kHidePanel = "HidePanel";
// The hub tutorial's hint animation.
inline constexpr const char* kPointForge = "PointForge";
inline constexpr const char* kPointInventory = "PointInventory";
inline constexpr const char* kShowCounters = "ShowCounters";
inline constexpr const char* kHideCounters = "HideCounters";
inline constexpr const char* kSavel = "savel";
// The rest of the tutorial's object `save`.
inline constexpr const char* kOff = "Off";
inline constexpr const char* kAniOlimpTut = "AniOlimpTut";
inline constexpr const char* kSupperAtt = "SupperAtt";
inline constexpr const char* kSupperAtt2 = "SupperAtt2";
// The tutorial's steps, sent by the hub's buttons and the battle's start panel.
inline constexpr const char* kBattleGetTut = "BattleGetTut";
inline constexpr const char* kSecondTutorial2 = "SecondTutorial2";
inline constexpr const char* kGetTuturial = "GetTuturial";
// AniPlay's attack.
inline constexpr const char* kPersAtt = "PersAtt";
// The end of the pose that AniPlay's flag raises.
inline constexpr const char* kPoseEnd = "PoseEnd";

}  // namespace game::message

#pragma once

namespace game {

// What a level scene plays, set on its board by the scene's builder: a god battle
// (scene::kHello), the arena (scene::kArena), a forge level (scene::kExtraction) or the
// practice board (scene::kBuster), which has neither a battle nor rules of its own.
enum class LevelKind { godBattle, arena, forge, practice };

// The level record the arena plays.
inline constexpr int kArenaLevel = 23;

// The hero fights: a god in a god battle, the demons in the arena.
constexpr bool HeroFights(LevelKind kind) { return kind == LevelKind::godBattle || kind == LevelKind::arena; }

// A win pays the reward the level's win panels show: the forge levels and the arena.
constexpr bool PaysReward(LevelKind kind) { return kind == LevelKind::forge || kind == LevelKind::arena; }

}  // namespace game

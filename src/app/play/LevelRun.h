#pragma once

#include <cstdint>

#include "app/ClipLengths.h"
#include "app/play/PlayBot.h"
#include "game/GameConfig.h"

namespace app {

// How one headless play of a level ended.
struct RunResult {
  bool won = false;
  bool timedOut = false;  // neither won nor lost within the run's bound of game time
  double hitPoints = 0;   // the hero's at the end; 0 where no hero fights
  int counterLeft = 0;    // the moves, or seconds, the counter held just before the end
  int moves = 0;          // the swipes the bot made
  int bombs = 0;          // of them, those that took a bomb from a battle slot first
  double seconds = 0;     // game time from the start panel's button to the end
};

// The longest a run may last in game time; a bot that plays on past it has lost the run.
inline constexpr int kRunFrameBound = 30 * 60 * 60;

// Plays the level once in its scene, from the record suited to it, with the game's and the
// bot's randomness both from `seed`: the start panel's button, then the bot's swipes through
// the pointer until the level is won or lost.
RunResult PlayLevelOnce(const GameConfig& config, ClipLengths& clips, int level, BotKind bot, uint64_t seed);

}  // namespace app

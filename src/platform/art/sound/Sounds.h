// Each sound file lists the clips it makes; Clip.cpp joins the lists.
#pragma once

#include <span>

#include "platform/art/Clip.h"

namespace art {

struct ClipMaker {
  const char* name;
  Clip (*make)();
};

std::span<const ClipMaker> EffectClips();
std::span<const ClipMaker> MusicClips();

}  // namespace art

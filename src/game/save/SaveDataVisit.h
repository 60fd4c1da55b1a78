#pragma once

#include "game/save/SaveData.h"

namespace engine {
class FieldVisitor;
}

namespace game {

// The record's fields under their own names, from the record's field table: the state dump's
// section and the record's JSON form alike. Floats are written as they stand, every digit;
// catalogue entries as objects or null.
void WriteSaveData(engine::FieldVisitor& v, const SaveData& record);

}  // namespace game

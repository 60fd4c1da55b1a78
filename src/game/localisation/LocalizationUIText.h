#pragma once

#include <string>

#include "engine/Behaviour.h"

namespace game {

// Fills the text control of its object from the language files when it starts.
class LocalizationUIText : public engine::Behaviour {
 public:
  std::string key;  // set in the scene

  void Start() override;

  const char* DumpName() const override { return "LocalizationUIText"; }
  bool DumpAsArray() const override { return true; }
  void Fields(engine::FieldVisitor& v) const override;
};

}  // namespace game

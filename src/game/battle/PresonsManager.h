#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Graphics.h"

namespace game {

class _Board;

// The battle header: the hero's portrait, the enemy's portrait and the enemy's name.
class PresonsManager : public engine::Behaviour {
 public:
  std::string hephustosl;  // picture names
  std::string mobs;
  std::vector<std::string> enemySprite;  // by level index, Ares first
  engine::Ref<engine::Image> hero;
  engine::Ref<engine::Image> enemy;
  engine::Ref<engine::Text> enemyTxt;
  engine::Ref<_Board> board;

  void Start() override;
  void PresonSelect();

  const char* DumpName() const override { return "PresonsManager"; }
  void Fields(engine::FieldVisitor& v) const override;
};

}  // namespace game

// The eleven enemy gods, one class each, in level order.
#pragma once

#include "game/battle/EnemyGod.h"

namespace game {

// Defines each god as an EnemyGod whose constructor passes a dump name, the animator parameter of
// its attack and the seconds between attacks. The battle logic stays in the base class, and only
// Ares and Aphrodite override its hit hooks.
class Ares : public EnemyGod {
 public:
  Ares() : EnemyGod({"Ares", "AAtt", 7}) {}

 protected:
  void HitPointsHit() override;
};

class Apollon : public EnemyGod {
 public:
  // This spelling goes to the state dump; the header's spelling comes from the table of gods.
  Apollon() : EnemyGod({"Apollon", "AttApl", 7}) {}
};

class Aphrodite : public EnemyGod {
 public:
  // Attacks every 5 seconds, where the other gods take 7.
  Aphrodite() : EnemyGod({"Aphrodite", "attAph", 5}) {}

 protected:
  void ArmourHit() override;
  void HitPointsHit() override;
};

class Athena : public EnemyGod {
 public:
  Athena() : EnemyGod({"Athena", "AttAth", 7}) {}
};

class Dionysos : public EnemyGod {
 public:
  Dionysos() : EnemyGod({"Dionysos", "AttDio", 7}) {}
};

class Artemis : public EnemyGod {
 public:
  Artemis() : EnemyGod({"Artemis", "AttArt", 7}) {}
};

class Hermes : public EnemyGod {
 public:
  Hermes() : EnemyGod({"Hermes", "AttHer", 7}) {}
};

class Demeter : public EnemyGod {
 public:
  Demeter() : EnemyGod({"Demeter", "AttDem", 7}) {}
};

class Poseidon : public EnemyGod {
 public:
  Poseidon() : EnemyGod({"Poseidon", "AttPos", 7}) {}
};

class Leah : public EnemyGod {
 public:
  Leah() : EnemyGod({"Leah", "AttLea", 7}) {}
};

class Kronos : public EnemyGod {
 public:
  Kronos() : EnemyGod({"Kronos", "AttKro", 7}) {}
};

}  // namespace game

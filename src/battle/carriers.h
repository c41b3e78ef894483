// Carriers of the field-wide effects: areas that do one thing to whatever starts touching them while they are shown.
#pragma once

#include "battle/field.h"

namespace spelltide {

class C_Battle_EnemyUnit;

class Carrier : public Behaviour {
 public:
  // Gives the carrier a box, placed from its object, that reaches the whole field's depth from wherever on it it lies.
  void Cover(Vec2 size, Vec2 centre = {});
  void OnTouch(Object& other) override;

 protected:
  virtual void Affect(C_Battle_EnemyUnit& enemy) = 0;
  virtual bool RemovesVoids() const { return false; }
};

// Removes enemies without reward, but for those that survive clears.
class C_DestroyArea_A final : public Carrier {
  void Affect(C_Battle_EnemyUnit& enemy) override;
};

// Spares none.
class C_DestroyArea_B final : public Carrier {
  void Affect(C_Battle_EnemyUnit& enemy) override;
};

// Lets about half of the regular enemies fade away.
class C_DestroyEnemyDeathTime final : public Carrier {
  void Affect(C_Battle_EnemyUnit& enemy) override;
};

// As C_DestroyArea_A, and takes voids and void zones too.
class C_AllDestroy final : public Carrier {
  void Affect(C_Battle_EnemyUnit& enemy) override;
  bool RemovesVoids() const override { return true; }
};

// The same, with mana for each enemy.
class C_AllDestroy_Armageddon final : public Carrier {
  void Affect(C_Battle_EnemyUnit& enemy) override;
  bool RemovesVoids() const override { return true; }
};

class C_AllStun_Spring final : public Carrier {
  void Affect(C_Battle_EnemyUnit& enemy) override;
};

}  // namespace spelltide

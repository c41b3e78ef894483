// Things on the field that hurt the mage and cannot be hurt. As with enemies, he and his shield notice the contact.
#pragma once

#include "engine/collider.h"
#include "engine/pool.h"
#include "engine/sprite_renderer.h"

namespace spelltide {

class C_Battle_AllyUnit;
class C_Battle_AllyUnit_Shield;

class Hazard : public Behaviour {
 public:
  // The hazard on `object`, of whatever kind, or null.
  static Hazard* On(const Object& object);

  // Set by the template.
  C_Battle_AllyUnit* Script_AllyUnit = nullptr;
  C_Battle_AllyUnit_Shield* Script_Shield = nullptr;
  BoxCollider* BoxCollider_ObjUnit = nullptr;

  // Hurts the mage, then rests with its box off for a moment.
  void Unit_Attack();
  void Unit_AttackShield();

 protected:
  Hazard(float base_damage, float rest) : base_damage_(base_damage), rest_(rest) {}

  // Works the damage out from the enemies' present strength.
  void FixDamage();
  virtual float TouchDamage() { return damage_; }
  Routine Unit_BoxON(float delay);

 private:
  float base_damage_, rest_;
  float damage_ = 0;
};

// One of the Drownroot's tendrils.
class C_Battle_EnemyUnitDummy : public Hazard {
 public:
  C_Battle_EnemyUnitDummy() : Hazard(80, 0.5f) {}

  SpriteRenderer* Motion_Unit = nullptr;

  void Start_Unit01();
  void Unit01_Destroy();
  // Gone at once, and harmless if it is next shown as a mere picture.
  void Hide();

 private:
  Routine Play_Unit01_Action();
  Routine Play_Unit01_Create();
  Routine Play_Unit01_Destroy();
};

// An ink growth of the last area. It is there for the whole battle, so it keeps pace with the enemies.
class C_Battle_EnemyUnitIncubation : public Hazard {
 public:
  C_Battle_EnemyUnitIncubation() : Hazard(100, 0.8f) {}

 private:
  float TouchDamage() override;
};

// A hazard that comes out of a pool, seethes for a while and fades. In its pool it stays active, far off the field.
class PooledHazard : public Hazard {
 public:
  SpriteRenderer* Motion_Unit = nullptr;
  Pool* home_pool = nullptr;

  void Unit_Destroy_Simple();

 protected:
  explicit PooledHazard(float base_damage) : Hazard(base_damage, 0.8f) {}

  void Appear(Frames frames, float hold);
  Routine Unit_Life(float seconds, int fade_steps);

 private:
  Routine Unit_Action(Frames frames, float hold);
};

class C_Battle_EnemyUnitVoid : public PooledHazard {
 public:
  C_Battle_EnemyUnitVoid() : PooledHazard(100) {}

  void Start_Unit();
};

// Opens close to the mage and never stops growing; its first second is his warning.
class C_Battle_EnemyUnitVoidZone : public PooledHazard {
 public:
  C_Battle_EnemyUnitVoidZone() : PooledHazard(200) {}

  void Start_Unit();

 private:
  Routine Unit_SizeUp();
};

}  // namespace spelltide

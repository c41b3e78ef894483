// One enemy. The object lives for the whole battle and stays active: it waits in its pool out of sight, Start_Unit
// makes it an enemy of some kind, and its death sends it back. It has no per-frame logic and listens to no contacts;
// it runs on routines, and on calls from whatever touches it.
#pragma once

#include <array>
#include <vector>

#include "enemies/hit.h"
#include "enemies/kinds.h"
#include "engine/collider.h"
#include "engine/pool.h"
#include "engine/sprite_renderer.h"

namespace spelltide {

class C_Battle_AllyUnit;
class C_Battle_AllyUnit_Shield;
class C_Battle_EnemyUnitDummy;
class C_Battle_Manager;
class V_Ability_Manager;

class C_Battle_EnemyUnit : public Behaviour {
 public:
  // Special value B of an enemy that another has left behind.
  static constexpr float kMinion = 999;
  static constexpr int kTendrils = 5;

  // Set by the template.
  C_Battle_Manager* Script_BattleManager = nullptr;
  V_Ability_Manager* Script_AbilityManager = nullptr;
  C_Battle_AllyUnit* Script_AllyUnit = nullptr;
  C_Battle_AllyUnit_Shield* Script_Shield = nullptr;
  BoxCollider* BoxCollider_ObjUnit = nullptr;
  SpriteRenderer* Motion_Unit = nullptr;  // on a child, whose depth orders the picture
  Pool* home_pool = nullptr;
  // Specials only: the Drownroot's tendrils, which double as the layers of the Unblinking.
  std::vector<C_Battle_EnemyUnitDummy*> Array_ObjUnitSpecialDummy;

  int UnitID = 0;
  float Unit_Hp = 0;
  bool Unit_IsLive = false;
  bool IsAttackON = false;  // the mage clears it, so that a bomber goes off on him only once
  bool IsStun = false, IsFreeze = false;

  // The statistics in force.
  float UnitApply_HpMax = 0;
  float UnitApply_Attack = 0;
  float UnitApply_ExplosionArea = 0;  // percent
  float UnitApply_HitDamageRatio = 0;
  float UnitApply_MoveSpeed = 0, UnitApply_MoveDelay = 0;  // the length of a step, and the seconds between two
  float UnitApply_UnitSize = 0;

  bool Has(Trait trait) const;

  // The object has been taken from its pool, listed and placed. Special value A is the size of a Broodmother's brood.
  void Start_Unit(int PUnitID, float PUnit_SpecialVarA, float PUnit_SpecialVarB);

  // Everything below leaves an enemy that is no longer alive alone.
  void Unit_Damage(const Hit& hit);
  // Whichever of the two takes hold first shuts out the other. A new time replaces the time left.
  void Status_Stun(float seconds);
  void Status_Freeze(float seconds);

  // It has touched the mage, or his shield.
  void Unit_Attack();
  void Unit_AttackShield();

  // Removals. None counts as a kill, and only the first is a death, with all that a death sets off.
  void Unit_Destroy();
  void Unit_Destroy_Simple();  // spares those that survive clears
  void Unit_Destroy_Simple_All();
  void Unit_Destroy_DeathTime();   // half of the time, and never a special
  void Unit_Destroy_Armageddon();  // as Simple, but pays mana

 private:
  enum class Movement { None, Chase, Rush };
  enum class Fate { Killed, Destroyed, Removed };

  // enemy_setup.cpp
  void ApplyLook();
  void RollStatistics();

  // enemy_movement.cpp
  void StartActing();
  void StopActing();
  Routine Unit_Action();
  Routine Unit_Move();
  Routine Unit_MoveRush();
  Routine Unit_MinionDivine();
  Vec2 ToPlayer() const;

  // enemy_specials.cpp
  void LayOutTendrils();
  Routine Unit_Action02();
  void RaiseTendrils();
  void WitherTendrils();
  void LayOutEye();
  Routine Unit_Action04();
  Routine CloseEye();
  SpriteRenderer& EyeLayer(int index) const;

  // enemy_damage.cpp
  void Enrage();
  void ShowWounds();
  void KillOutright();
  Routine Play_Status_Stun();
  Routine Play_Status_Freeze();
  Routine Unit_HitEffect();
  void Paint(Shader shader, Color color);

  // enemy_contact.cpp
  bool TakeAttackTurn();
  Routine Unit_AttackDelay();
  void BlowUp();
  void SetOffBlast(float damage, Color tint);

  // enemy_death.cpp
  void Unit_Death();
  void Die(Fate fate);
  void LeaveTheFight();
  Routine Play_Unit_Death(Fate fate);
  Routine Play_Unit_DeathTime();
  void PayMana(float mana);
  bool BurstOnDeath();
  bool Unit_DetonateDead();
  Routine PlayDeathFrames();
  void ReturnToPool();

  const EnemyLook* look_ = nullptr;
  Movement movement_ = Movement::None;
  std::array<int, 4> List_UnitSpecialEffect{};
  std::array<const Sprite*, 6> List_UnitMotionAction{};
  Color Unit_Color;  // what flashes and frost give way to
  int DeathMotionID = 1;
  int UnitBase_ExplosionID = 0;
  int DetonateDeadRan = 0;  // percent, on top of the mage's own chance
  int AttackNum = 0;        // 1 while it recovers from a contact
  float Unit_SpecialVarA = 0;
  float ManaGainNum = 0;
  float MoveRan_Max = 0;  // how far beside the mage a rush may aim
  float Time_Stun = 0, Time_Freeze = 0;

  // The statistics as they were set up, which frost and wounds work from.
  float BUnitApply_Attack = 0, BUnitApply_ExplosionArea = 0, BUnitApply_HitDamageRatio = 0;
  float BUnitApply_MoveSpeed = 0, BUnitApply_UnitSize = 0;
};

}  // namespace spelltide

// An empty field, and a unit table that each test writes for itself so that retuning the real one breaks nothing.
#pragma once

#include <fmt/format.h>

#include <map>

#include "battle/battle_manager.h"
#include "enemies/enemy_unit.h"
#include "player/ally_unit.h"
#include "player/shield.h"
#include "support/game_test.h"

namespace spelltide {

// Spawn() writes a unit's row into the table and then places the unit relative to the mage.
// SetUp() has cleared the ratios by then, so a unit's figures follow from its row, its random size
// and whatever the test itself has changed.
class EnemyTest : public GameTest {
 protected:
  using Battle = C_Battle_Manager;
  using Enemy = C_Battle_EnemyUnit;
  using Mage = C_Battle_AllyUnit;
  using Shield = C_Battle_AllyUnit_Shield;

  // The default speed of 0 keeps an enemy where it was placed unless something pushes it.
  struct Row {
    int life = 1000, attack = 30, speed = 0, mana = 0, explosion = 20, area = 0;
    std::array<Trait, 4> traits{};
  };

  // Clear of the mage, his shield and the walls that follow him.
  static constexpr Vec2 kAway{4, 0};
  // Large enough that the hits in these tests cannot empty it, so LifeLost() gives their exact
  // sum.
  static constexpr float kMageLife = 100000;

  void SetUp() override { Enter(1); }

  void Enter(int area) {
    EnterEmptyField(area);
    // These values are shared, not owned by the fixture, so a test must change them after Enter()
    // and before the spawn that should feel them.
    DB::EnemyUnitVar_AttackRatioU = DB::EnemyUnitVar_AttackRatioD = DB::EnemyUnitVar_ExplosionArea = 0;
    DB::EnemyUnitVar_HpMaxRatioU = DB::EnemyUnitVar_HpMaxRatioD = 0;
    DB::EnemyUnitVar_HitDamageRatioU = DB::EnemyUnitVar_HitDamageRatioD = 0;
    DB::EnemyUnitVar_MoveSpeedRatioU = DB::EnemyUnitVar_MoveSpeedRatioD = 0;
    DB::EnemyUnitVar_UnitSizeRatioU = DB::EnemyUnitVar_UnitSizeRatioD = 0;
    DB::AllyUnitVar_ManaObtainRatioU = DB::AllyUnitVar_EnemyManaObtainRatio = Battle::Time_EnemyManaObtainRatio = 0;
    DB::AllyUnitGlobal_ManaStock = 0;
    // With his own routines stopped, nothing but the enemies moves the mage's life or mana.
    mage().StopAll();
    Mage::IsDivine = false;
    Mage::Unit_Hp = Mage::UnitApply_HpMax = kMageLife;
    Do("set UnitApply_HitDamageRatio 1");
  }

  void Define(int id, const Row& row) {
    rows_[id] = row;
    std::string text =
        fmt::format("ID,{},{},{},{},{},{},{},{}\n", col::kHpMax, col::kAttack, col::kMoveSpeed, col::kMana,
                    col::kExplosionId, col::kExplosionArea, col::kUnitSize, fmt::join(col::kSpecialEffects, ","));
    // The whole table is rebuilt each time. Rows from earlier calls are kept, and rows_[i] creates
    // a default row for an id not yet defined. An id above kUnblinking never reaches the table.
    for (int i = 0; i <= unit_id::kUnblinking; ++i) {
      const Row& r = rows_[i];
      text += fmt::format("{},{},{},{},{},{},{},100", i, r.life, r.attack, r.speed, r.mana, r.explosion, r.area);
      for (const Trait trait : r.traits) text += fmt::format(",{}", static_cast<int>(trait));
      text += '\n';
    }
    DB::Dictionary_UnitStat = Table("units", text);
  }

  Enemy& Spawn(int id, const Row& row, Vec2 offset = kAway, float special_a = 0) {
    Define(id, row);
    return *Find<Battle>().PlaceEnemy(id, MageAt() + offset, special_a)->Get<Enemy>();
  }

  void RaiseShield(int charges) {
    Find<Shield>().object().SetActive(true);
    Shield::IsShieldActive = true;
    Shield::ShieldNum = Shield::ShieldNumMax = charges;
  }

  // Makes `object` the next one that its pool hands out.
  static void BringToFront(Pool& pool, const Object& object) {
    // The loop below turns the pool round, front to back, until the object is first. For an object
    // not waiting there it would find no end.
    ASSERT_TRUE(Pool::IsWaiting(object));
    while (&pool[0] != &object) pool.Return(*pool.Take());
  }

  // Death comes through Unit_Damage(), so it counts as a kill, unlike the Unit_Destroy_Simple()
  // calls.
  static void Kill(Enemy& enemy) { enemy.Unit_Damage({.damage = kNoLimit}); }
  static bool IsPooled(const Component& component) { return Pool::IsWaiting(component.object()); }
  static Vec2 At(const Component& component) { return component.object().position.xy(); }
  static float LifeLost() { return kMageLife - Mage::Unit_Hp; }

  Mage& mage() { return Find<Mage>(); }
  Vec2 MageAt() { return At(mage()); }

 private:
  std::map<int, Row> rows_;
};

}  // namespace spelltide

// A firing range: an empty field where nothing collides but the attacks under test and the targets put up for them.
#pragma once

#include <set>

#include "attacks/parameters.h"
#include "battle/battle_manager.h"
#include "enemies/enemy_unit.h"
#include "player/ally_unit.h"
#include "support/game_test.h"

namespace spelltide {

class RangeTest : public GameTest {
 protected:
  using P = BattlePools;
  static constexpr float kTargetLife = 900000;

  // clang-format off
  static constexpr Pool* kAttackPools[] = {
      &P::List_BulletAlly_Empty, &P::List_BulletConstellationAlly_Empty, &P::List_BulletElectric_Empty,
      &P::List_BulletHeatBeam_Empty, &P::List_BulletTsunami_Empty, &P::List_Incinerate_Empty,
      &P::List_EnergyBullet_Empty, &P::List_SpiritBullet_Empty, &P::List_Tornado_Empty, &P::List_MeteorLand_Empty,
      &P::List_ExplosionAlly_Empty, &P::List_ExplosionAlly_Thunder_Empty, &P::List_ExplosionAlly_Meteor_Empty,
      &P::List_ExplosionAlly_Blizzard_Empty, &P::List_ExplosionAlly_Ghost_Empty, &P::List_IceNova_Empty,
      &P::List_DestroyField_Empty, &P::List_BulletHit_Empty, &P::List_BulletSmoke_Empty, &P::List_BulletFire_Empty,
  };
  // clang-format on

  void SetUp() override {
    EnterEmptyField();
    mage = &Find<C_Battle_AllyUnit>();
    mage->StopAll();  // or his passives would write over the statistics that a test sets
    for (const auto& object : scene().objects()) {
      for (const auto& component : object->components()) {
        auto* box = dynamic_cast<BoxCollider*>(component.get());
        if (box && object->live()) box->SetEnabled(false);
      }
    }
    RunFrames(2);  // a box that has only just been switched on is still tested once
    mage->UnitApply_DeathAttackRan = 0;
  }

  // An enemy that stays where it is put and outlives the test.
  C_Battle_EnemyUnit& Target(Vec2 at, int unit = 12) {
    Object& object = *Find<C_Battle_Manager>().PlaceEnemy(unit, at);
    auto& enemy = *object.Get<C_Battle_EnemyUnit>();
    enemy.StopAll();
    enemy.Unit_Hp = kTargetLife;
    object.position = AtDepth(at, object.position.z);
    object.Get<BoxCollider>()->solid = false;
    return enemy;
  }

  // One so wide that it is in the way of everything, at the depth of its kind.
  C_Battle_EnemyUnit& TargetEverywhere(int unit = 12) {
    C_Battle_EnemyUnit& enemy = Target({}, unit);
    Vec3& size = enemy.object().Get<BoxCollider>()->size;
    size.x = size.y = 100;
    return enemy;
  }

  // The life lost since this was last asked.
  static float Wounds(C_Battle_EnemyUnit& enemy) { return kTargetLife - std::exchange(enemy.Unit_Hp, kTargetLife); }

  void Cast(BulletId id, Vec2 target = {3, 0}) { mage->Bullet_Create(mage->object(), id, target, 1); }

  // Runs until every attack is over, and checks that each pool has just its own objects again, asleep and unhung.
  void RunOut() {
    const auto busy = [] { return std::ranges::any_of(kAttackPools, [](Pool* pool) { return InUse(*pool) > 0; }); };
    for (int frames = 0; busy() && frames < 60 * Time::kFramesPerSecond; ++frames) RunFrames(1);
    for (const Pool* pool : kAttackPools) {
      const std::string& name = pool->members()[0]->name();
      ASSERT_EQ(InUse(*pool), 0) << name;
      std::set<Object*> own(pool->members().begin(), pool->members().end());
      for (int i = 0; i < pool->size(); ++i) {
        Object& object = (*pool)[i];
        ASSERT_TRUE(own.erase(&object) && !object.active() && object.parent() == &scene().world()) << name;
      }
    }
  }

  // Takes all but `left` objects out of a pool for as long as it lives.
  class Drained {
   public:
    explicit Drained(Pool& pool, int left = 0) : pool_(pool) {
      while (pool.size() > left) taken_.push_back(pool.Take());
    }
    ~Drained() {
      for (Object* object : taken_) pool_.Return(*object);
    }

   private:
    Pool& pool_;
    std::vector<Object*> taken_;
  };

  C_Battle_AllyUnit* mage = nullptr;
};

}  // namespace spelltide

/*
 * Runs the Armageddon countdown and its blast on an empty field and checks their timing, what the
 * blast does to enemies, life and mana, and how it holds the enemy spawners back. The times are
 * measured by watching the front ground object switch on and off.
 */
#include "battle_test.h"
#include "engine/ui.h"

namespace spelltide {
namespace {

class Armageddon : public BattleTest {
 protected:
  void SetUp() override { EnterEmptyField(); }

  float SecondsUntilFlash(bool shown) {
    return SecondsUntil([&] { return manager().Obj_ArmageddonGround_Front->active() == shown; }, 20);
  }
};

TEST_F(Armageddon, CountsDownAndRestsThreeSecondsBetweenCounts) {
  Do("invincible on");
  Mage::UnitApply_ArmageddonPSpeed = 15;
  Mage::UnitApply_ArmageddonDelay = 60;
  manager().ArmageddonAttack();
  Run(5.5f);
  // The bar moves in whole seconds: after 5.5 s it shows 10 of 15, not 9.5.
  EXPECT_FLOAT_EQ(manager().Img_CooltimeBarF_Armageddon->fill_amount, 10 / 15.0f);
  EXPECT_NEAR(SecondsUntilFlash(true), 9.5f, 0.05f);
  const float blast = SecondsUntilFlash(false);
  EXPECT_NEAR(blast, 3.6f, 0.05f);
  // From one flash to the next is the count of 15 s plus 3 s of rest.
  EXPECT_NEAR(blast + SecondsUntilFlash(true), 18, 0.05f);

  manager().ArmageddonAttack_Stop();
  EXPECT_NEAR(SecondsUntilFlash(false), blast, 0.05f);
  // Another flash would come within 18 s, so the 20 s limit is long enough to prove that none
  // follows.
  EXPECT_EQ(SecondsUntilFlash(true), -1);
}

TEST_F(Armageddon, ClearsTheFieldHealsAndHoldsTheSpawnersBack) {
  const Object* bastion = manager().PlaceEnemy(unit_id::kBastion, {0, 8});
  manager().PlaceEnemy(unit_id::kNightwing, {10, 10});
  manager().Start(&Manager::Create_UnitEnemy);
  manager().Start(&Manager::Create_UnitEnemyVoid);
  // Stopped before the blast, so the blast must not set it going afterwards.
  manager().Stop(&Manager::Create_UnitEnemyVoid);
  // This void still waits in its pool but now lies on the field; the pool must count 15 after the
  // blast all the same.
  Manager::List_BattleUnitEnemyVoid_Empty.members().front()->position = {-8, 8, 12.2f};
  Mage::UnitApply_ArmageddonDelay = 2;
  Mage::UnitApply_ArmageddonManaObtain = 1;
  // A heal far larger than the missing half shows that life stops at its maximum.
  DB::AllyUnitVar_ArmageddonHpRatioNum = 200;
  Mage::Unit_Hp = Mage::UnitApply_HpMax / 2;

  manager().Start(&Manager::Play_ArmageddonEffect);
  Run(5.4f);
  EXPECT_EQ(Enemies(), 1);
  EXPECT_TRUE(IsAlive(bastion));
  EXPECT_EQ(Manager::List_BattleUnitEnemyVoid_Empty.size(), 15);
  EXPECT_GT(DB::AllyUnitGlobal_ManaStock, 0);
  EXPECT_EQ(Mage::Unit_Hp, Mage::UnitApply_HpMax);
  EXPECT_TRUE(manager().BoxCollider_ObjUnit->enabled());

  // The spawner returns after the 3.6 s flash and the 2 s delay, at 5.6 s: between the check at
  // 5.4 s and this one at 5.7 s.
  Run(0.3f);
  EXPECT_EQ(Enemies(), 2);
  EXPECT_FALSE(manager().IsRunning(&Manager::Create_UnitEnemyVoid));
}

TEST_F(Armageddon, BlastsThatOverlapLeaveOneSpawnerRunning) {
  Mage::UnitApply_ArmageddonDelay = 5;
  manager().EnemyCreateDelay = 0.2f;
  manager().Start(&Manager::Play_ArmageddonEffect);
  Run(4);
  manager().Start(&Manager::Play_ArmageddonEffect);
  // The second blast began at 4 s and lets go at 4 + 3.6 + 5 = 12.6 s, just before this ends at
  // 12.7 s.
  Run(8.7f);
  Do("invincible on");
  const int before = Enemies();
  Run(2);
  // One spawner makes 2 / 0.2 = 10 enemies; two would make about 20.
  EXPECT_NEAR(Enemies() - before, 10, 1);
}

}  // namespace
}  // namespace spelltide

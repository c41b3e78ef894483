/*
 * Puts each kind of carrier on a field with a plain enemy, an immune one, a void and a void zone,
 * then switches it on and checks which of them are removed or stunned. The targets are placed
 * first and the carrier wakes among them, so all contacts begin with it.
 */
#include "battle/carriers.h"
#include "battle_test.h"
#include "enemies/hazards.h"

namespace spelltide {
namespace {

class Carriers : public BattleTest {
 protected:
  void SetUp() override {
    EnterEmptyField();
    Do("invincible on");
  }
};

template <class Carrier>
void AddCarrier(Object& object) {
  // Large enough to reach the targets, which stand 6 or 7 units from the middle.
  object.Add<Carrier>().Cover({30, 30});
}

// Each carrier does its one thing to whatever starts touching it, and leaves alone what is not its business.
TEST_F(Carriers, EachDoesItsOneThingToWhatItTouches) {
  // The function pointers let one table hold carriers of different component types.
  const struct {
    const char* name;
    void (*add)(Object&);
    bool removes_plain, removes_immune, removes_voids, stuns;
  } cases[] = {
      {"plain clear", &AddCarrier<C_DestroyArea_A>, true, false, false, false},
      {"clear of all", &AddCarrier<C_DestroyArea_B>, true, true, false, false},
      {"clear with voids", &AddCarrier<C_AllDestroy>, true, false, true, false},
      {"armageddon", &AddCarrier<C_AllDestroy_Armageddon>, true, false, true, false},
      {"spring", &AddCarrier<C_AllStun_Spring>, false, false, false, true},
  };
  for (const auto& c : cases) {
    // All cases share one test, so the game is restarted by hand, and SetUp has to empty the field
    // and make the mage invincible again.
    Restart();
    SetUp();
    Object& carrier = manager().Obj_FieldBattle->NewChild("Carrier");
    c.add(carrier);
    // Kept asleep so that it touches nothing while the targets are being placed.
    carrier.SetActive(false);

    const Object* plain = manager().PlaceEnemy(unit_id::kShade, {6, 0});
    const Object* immune = manager().PlaceEnemy(unit_id::kBastion, {-6, 0});
    Pool& voids = Manager::List_BattleUnitEnemyVoid_Empty;
    Pool& zones = Manager::List_BattleUnitEnemyVoidZone_Empty;
    // Counted before anything is spawned, so an equal count later means that the void or zone went
    // back to its pool.
    const int voids_waiting = voids.size(), zones_waiting = zones.size();
    voids.Spawn<C_Battle_EnemyUnitVoid>({0, 7, 12.2f})->Start_Unit();
    zones.Spawn<C_Battle_EnemyUnitVoidZone>({0, -7, 11.1f})->Start_Unit();
    Run(0.1f);
    ASSERT_TRUE(IsAlive(plain) && IsAlive(immune)) << c.name;

    carrier.SetActive(true);
    Run(1.2f);  // a void zone can be touched only once it has opened
    EXPECT_EQ(IsAlive(plain), !c.removes_plain) << c.name;
    EXPECT_EQ(IsAlive(immune), !c.removes_immune) << c.name;
    EXPECT_EQ(voids.size() == voids_waiting, c.removes_voids) << c.name;
    EXPECT_EQ(zones.size() == zones_waiting, c.removes_voids) << c.name;
    EXPECT_EQ(plain->Get<C_Battle_EnemyUnit>()->IsStun, c.stuns) << c.name;
    // Enemies removed by a carrier do not count as kills.
    EXPECT_EQ(DB::Game_DeathMonsterNum, 0) << c.name;
  }
}

}  // namespace
}  // namespace spelltide

/*
 * Checks how the mage's figures follow from modifiers, learned combinations, life and battle time.
 * Most tests hand modifiers to Give, which rebuilds the figures, and then read the results. Those
 * about life also set Unit_Hp and call Unit_StatBar, which works out the low-life bonus and the
 * life bar again without another Give. The two large tables go through Check, which wipes the
 * modifiers and the learned list between cases. Elsewhere modifiers stay in force from one Give to
 * the next, so the order of calls within a test matters.
 */
#include "player/mage_test.h"

namespace spelltide {
namespace {

using enum Combination;

class StatsTest : public MageTest {
 protected:
  // One row of a table: what to give the mage, and the figures to expect by field name. The map
  // holds a name once, so a field listed twice in a row is checked against one of its values.
  struct Case {
    Modifiers modifiers;
    std::vector<Combination> combinations;
    std::map<std::string, float> expected;
  };

  // Each case starts from a bare mage, so these also show that a rebuild leaves nothing of the last behind.
  void Check(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      // Give leaves modifiers it isn't told about as they were, so each field in kEffects is
      // zeroed first. The learned list is emptied too, or combinations of an earlier case would
      // still count in this one.
      for (const Effect& effect : kEffects) *effect.field = 0;
      DB::List_AllyAbilityLearn.clear();
      Give(c.modifiers, c.combinations);
      for (const auto& [field, value] : c.expected) {
        // The tolerance is a share of the expected value: 0.135 for 13500, but nothing for 0, so
        // an expected zero must be met exactly. The message gives the case's index in the table,
        // counted from 0.
        EXPECT_NEAR(Value(field), value, std::abs(value) * 1e-5f) << field << " in case " << &c - cases.data();
      }
    }
  }
};

// The last case gives the bare figures that the others can be measured against. Attack starts at
// 300 and the bomb deals 7 times the attack, so the first case's 33 makes 231. Ratios of attack
// and spell multiply: 450 x 5.5 x 1.2 = 2970 for the meteor's land damage. Some reductions stop at
// a floor: 100 down on the attack still leaves 33, and 90 down on the bullet size still gives the
// bare size of 1.
TEST_F(StatsTest, ModifiersMakeTheStatistics) {
  Check({
      {{{"AttackRatioD", 100}}, {}, {{"UnitApply_Attack", 33}, {"UnitApply_BombDamage", 231}}},
      {{{"AttackRatioU", 50}, {"MeteorDamageRatioU", 20}},
       {},
       {{"UnitApply_MeteorDamage", 13500}, {"UnitApply_MeteorLandDamage", 2970}}},
      {{{"BombPSpeedRatioU", 150}}, {}, {{"UnitApply_BombPSpeed", 0.13f}}},
      {{{"ThunderPSpeedNum", 60},
        {"ThunderPSpeedRatioU", 25},
        {"ThunderPSpeedRatioD", 100},
        {"MagicCooltimeRatio", -50}},
       {},
       {{"UnitApply_ThunderPSpeed", 1.5f}, {"UnitApply_ArmageddonPSpeed", 40}}},
      {{{"MagicCountRatio", 50}, {"TsunamiNum", 1}},
       {},
       {{"UnitApply_TsunamiNum", 13}, {"UnitApply_MeteorNum", 1}, {"UnitApply_ElectricNumMax", 6}}},
      {{{"MagicBulletSizeRatioD", 90}, {"EnergyBulletSizeRatioD", 90}},
       {},
       {{"UnitApply_MagicBulletSize", 1}, {"UnitApply_EnergyBulletSize", 1}}},
      {{{"MagicAreaRatio", 50}, {"DetonateDeadAreaU", 50}, {"MeteorAreaU", 100}},
       {},
       {{"UnitApply_DetonateDeadArea", 2},
        {"UnitApply_MeteorArea", 3},
        {"UnitApply_MeteorLandSize", 3},
        {"UnitApply_FlameZoneArea", 0.69f}}},
      {{{"MagicBulletNum", 1}, {"MagicBulletShotNum", 2}, {"MagicBulletASpeedRatioU", 100}},
       {},
       {{"UnitApply_MagicBulletDSpeed", 0.125f},
        {"UnitApply_MagicBulletASpeed", 0.2f},
        {"UnitApply_MagicBulletAccuracyAim", 46}}},
      {{{"MagicBulletNum", -1}}, {}, {{"UnitApply_MagicBulletNum", 1}, {"UnitApply_MagicBulletDSpeed", 0.25f}}},
      {{{"FireBullet_P", 1}, {"TranscendenceON", 1}},
       {},
       {{"UnitBase_BulletID", 8}, {"UnitApply_FireBulletArea_A", 1.24f}}},
      {{{"SatelliteExplosionAreaNum", 30}}, {}, {{"UnitApply_SatelliteExplosionArea", 0.8f}, {"ApplyID_Satellite", 5}}},
      // Halves go to the even neighbour, also below zero.
      {{{"ItemObtainAreaU", 0.625f}}, {}, {{"UnitApply_ItemObtainArea", 2}}},
      {{{"ItemObtainAreaU", 0.875f}}, {}, {{"UnitApply_ItemObtainArea", 4}}},
      {{{"ItemObtainAreaD", 0.625f}}, {}, {{"UnitApply_ItemObtainArea", -2}}},
      {{},
       {},
       {{"UnitApply_Attack", 300},
        {"UnitApply_HpMax", 1000},
        {"UnitApply_MoveSpeed", 3.296f},
        {"UnitApply_Vision", 6.8f},
        {"UnitApply_MagicBulletDamage", 360},
        {"UnitApply_MagicBulletASpeed", 0.4f},
        {"UnitApply_MagicBulletDSpeed", 0.25f},
        {"UnitApply_MagicBulletSize", 1},
        {"UnitApply_MagicBulletMSpeed", 14.5f},
        {"UnitApply_FlameZoneArea", 0.69f},
        {"UnitApply_ArmageddonPSpeed", 80},
        {"UnitApply_ShootingRange", 15},
        {"UnitApply_MeteorLandDamage", 1650},
        {"UnitApply_MeteorLandSize", 1},
        {"UnitApply_HeatBeamTime", 0.0875f},
        {"UnitApply_SpiritASpeed", 0.78f},
        {"UnitApply_DuctilityCircleEffectNum", 0.8f},
        {"UnitApply_ShieldDTime", 0.002f},
        {"ApplyHpBallCreateRan", 14},
        {"UnitBase_BulletID", 1}}},
  });
}

// A combination can swap a spell's form as well as scale its figures: Pyroblast with Constellation
// gives bomb 56 and 1.6 times the bare 2100, which is 3360. It can also override a modifier, as
// GreatThunder does by leaving one thunder in spite of ThunderNum 2. The last case learns nothing
// and must find the plain forms 6, 13 and 4 again after 56, 39 and 7.
TEST_F(StatsTest, CombinationsChangeFormsAndFiguresInOrder) {
  Check({
      {{{"BombPierceNum", 2}},
       {Constellation, Pyroblast},
       {{"BulletID_Bomb", 56}, {"UnitApply_BombDamage", 3360}, {"UnitApply_BombPSpeed", 3.75f}}},
      {{{"ThunderNum", 2}},
       {GreatThunder},
       {{"UnitApply_ThunderArea", 1.6f}, {"UnitApply_ThunderNum", 1}, {"UnitApply_ThunderDamage", 12000}}},
      {{}, {ChainLightning, MagicBlade}, {{"BulletID_Electric", 59}, {"UnitApply_ElectricDamage", 7200}}},
      {{},
       {VoidTornado, BallLightning},
       {{"ApplyID_Tornado", 39},
        {"SoundID_TornadoCreate", 21},
        {"UnitApply_TornadoDamage", 2520},
        {"VoidRotationSpeed", 0.029f}}},
      {{{"HeatBeamSpeedRatioU", 20}},
       {Emp},
       {{"UnitApply_HeatBeamDamage", 2340}, {"BUnitApply_HeatBeamPSpeed", 0.6624f}}},
      {{},
       {MeteorShower, GreatMeteor},
       {{"BulletID_Meteor", 54}, {"UnitApply_MeteorArea", 0.666f}, {"UnitApply_MeteorLandDamage", 1650}}},
      {{{"Spirit_P", 1}, {"SpiritNum", 4}},
       {SpiritBarrage},
       {{"UnitApply_SpiritDSpeed", 0.9f / 4.2f}, {"UnitApply_SpiritASpeed", 0}}},
      {{{"Spirit_P", 1}, {"SpiritNum", 4}},
       {Familiar},
       {{"Apply_SpiritFireNum", 44}, {"UnitApply_SpiritASpeed", 2.7f}}},
      {{{"Satellite_P", 1}, {"SatelliteNum", 4}},
       {NuclearFusion},
       {{"UnitApply_SatelliteDamage", 8100}, {"ApplyID_Satellite", 7}}},
      {{}, {DestroyField}, {{"UnitApply_DestroyFieldDamage", 2700}}},
      {{},
       {},
       {{"BulletID_Bomb", 6}, {"UnitApply_BombDamage", 2100}, {"ApplyID_Tornado", 13}, {"ApplyID_Satellite", 4}}},
  });
}

TEST_F(StatsTest, AttackGrowsWithWholeMinutesUpToTwenty) {
  // Each whole minute adds 1% of 300: 59 seconds add nothing, 60 add 3, and 1200 add 60. At 3000
  // seconds, or 50 minutes, the bonus is still that of 20. Only the first element names std::pair,
  // which is enough to fix the type of the list.
  for (const auto& [seconds, attack] : {std::pair{59, 300}, {60, 303}, {1200, 360}, {3000, 360}}) {
    DB::Game_DeathTime = seconds;
    // The time has to be set before this call, because the rebuild is what turns it into attack.
    Give({{"TimeDamageON", 1}});
    EXPECT_EQ(mage().UnitApply_Attack, attack) << seconds;
  }
}

TEST_F(StatsTest, DamageBonusesAddUpAndNeverCompound) {
  // The shield comes up in the very rebuild that raises the attack: its bonus must work from the new damage.
  Give({{"AttackRatioU", 100},
        {"Shield_P", 1},
        {"ShieldNum", 1},
        {"ShieldAttackNum", 10},
        {"DeathdoorDamageRatio", 50}});
  const auto bomb_at = [&](float life) {
    mage().Unit_Hp = life;
    mage().Unit_StatBar();
    return mage().UnitApply_BombDamage;
  };
  // The attack is 600, so the bomb's own damage is 4200, and the shield adds 30% of that for 5460.
  // Life of 210 is still above the low-life limit. At 200 the other 50% joins in: 4200 x 1.8 =
  // 7560, where compounding would give 8190.
  EXPECT_EQ(bomb_at(210), 5460);
  EXPECT_EQ(bomb_at(200), 7560);
  // The same life a second time must not add the bonus again.
  EXPECT_EQ(bomb_at(200), 7560);
  EXPECT_TRUE(mage().Obj_StateBar_DeathdoorAttack->live());

  // Life is still 200 and the first Give's modifiers still hold, so what goes is the low-life
  // share alone.
  Give({{"DeathdoorDamageRatio", 0}});
  EXPECT_EQ(mage().UnitApply_BombDamage, 5460);
  EXPECT_FALSE(mage().Obj_StateBar_DeathdoorAttack->live());
}

TEST_F(StatsTest, TheLifeBarFollowsTheShareAndABonusRoundsHalvesToEven) {
  Give({{"DeathdoorDamageRatio", 50}});
  ASSERT_EQ(mage().UnitApply_HpMax, 1000);
  // Sets the unrounded BUnitApply figures by hand, since Unit_StatBar derives the UnitApply ones
  // from them. Small numbers make the rounding visible.
  const auto bar = [&](float life) {
    mage().Unit_Hp = life;
    mage().BUnitApply_BombDamage = 5;
    mage().BUnitApply_ThunderDamage = 3;
    mage().Unit_StatBar();
  };

  bar(1000);
  EXPECT_EQ(mage().Img_UnitHpBar_Front->fill_amount, 1);
  EXPECT_EQ(mage().Img_UnitHpBar_Front->color, (Color{0, 1, 0, 1}));
  EXPECT_EQ(mage().ApplyHurtAlpha, -0.5f);
  EXPECT_EQ(mage().UnitApply_BombDamage, 5);

  // At a fifth of the life the 50% bonus applies. Both products end in a half and go to the even
  // neighbour, one up and one down.
  bar(200);  // 7.5 and 4.5
  EXPECT_EQ(mage().UnitApply_BombDamage, 8);
  EXPECT_EQ(mage().UnitApply_ThunderDamage, 4);
  EXPECT_TRUE(mage().Obj_StateBar_DeathdoorAttack->live());
  EXPECT_EQ(mage().Obj_StateBar_DeathdoorAttack->position, (Vec3{307, 490, 0}));

  // No life left means death rather than low life, so the bonus and its marker are gone again.
  bar(0);
  EXPECT_EQ(mage().Img_UnitHpBar_Front->fill_amount, 0);
  EXPECT_EQ(mage().Img_UnitHpBar_Front->color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(mage().ApplyHurtAlpha, 0.5f);
  EXPECT_FALSE(C_Battle_AllyUnit::Unit_IsLive);
  EXPECT_EQ(mage().UnitApply_BombDamage, 5);
  EXPECT_FALSE(mage().Obj_StateBar_DeathdoorAttack->live());
}

TEST_F(StatsTest, AQueuedHealIsPaidOnceAndWithinTheMaximum) {
  mage().Unit_Hp = 500;
  mage().Unit_HpRecovery = 200;
  Give({});
  // The second rebuild would bring the life to 900 if the queued 200 were not used up by the
  // first.
  Give({});
  EXPECT_EQ(mage().Unit_Hp, 700);
  // Halving the maximum of 1000 cuts the life of 700 down to the new limit.
  Give({{"HpMaxRatioD", 50}});
  EXPECT_EQ(mage().Unit_Hp, 500);
}

TEST_F(StatsTest, CooldownBarsFormAColumnWithNoGaps) {
  Give({{"Ghost_P", 1}, {"SpringCoolTime", 900}});
  // The first place is at height 485 and each further one is 98 lower.
  EXPECT_EQ(mage().Obj_CooltimeBar_Ghost->position, (Vec3{-303, 485, 0}));
  EXPECT_EQ(mage().Obj_CooltimeBar_Spring->position.y, 387);
  Give({{"Armageddon_P", 1}});
  // Armageddon takes the first place and pushes Ghost down to the second. Divine stands in the
  // fourth, at 485 - 3 x 98 = 191.
  EXPECT_EQ(mage().Obj_CooltimeBar_Armageddon->position.y, 485);
  EXPECT_EQ(mage().Obj_CooltimeBar_Ghost->position.y, 387);
  EXPECT_EQ(mage().Obj_CooltimeBar_Divine->position.y, 191);
}

}  // namespace
}  // namespace spelltide

// The spells that aim at the nearest enemy, and hold their fire until there is one.
// Like all spell routines they read each statistic as they use it, so a rebuild tells from the next shot or wait.
#include "battle/battle_manager.h"
#include "player/aiming.h"
#include "player/ally_unit.h"
#include "player/pacing.h"

namespace spelltide {
namespace {

constexpr float kTornadoRange = 25;
constexpr float kThunderRange = 18;

}  // namespace

Routine C_Battle_AllyUnit::Play_Bomb() {
  for (;;) {
    const Object* target;
    while (!(target = NearestEnemy(object(), UnitApply_ShootingRange))) co_await Wait(kSearchAgain);
    PlayFireSound(BulletID_Bomb);
    for (int shot = 0; shot < UnitApply_BombNum; ++shot) {
      Bullet_Create(object(), BulletID_Bomb, target->position.xy());
      co_await Wait(UnitApply_BombDelay);
    }
    co_await Wait(UnitApply_BombPSpeed);
    ChargeSatan();
  }
}

Routine C_Battle_AllyUnit::Play_EnergyBullet() {
  for (;;) {
    Countdown burst(UnitApply_EnergyBulletFireNum);
    co_await Wait(UnitApply_EnergyBulletPSpeed);
    for (;;) {
      const Object* target;
      while (!(target = NearestEnemy(object(), UnitApply_ShootingRange))) co_await Wait(kSearchAgain);
      PlayFireSound(BulletID_EnergyBullet);
      Bullet_Create(object(), BulletID_EnergyBullet, target->position.xy());
      if (burst.Spend()) break;
      co_await Wait(UnitApply_EnergyBulletDSpeed);
    }
  }
}

Routine C_Battle_AllyUnit::Play_Tornado() {
  for (;;) {
    Countdown burst(UnitApply_TornadoNum);
    co_await Wait(UnitApply_TornadoPSpeed);
    for (;;) {
      const Object* target;
      while (!(target = NearestEnemy(object(), kTornadoRange))) co_await Wait(kSearchAgain);
      PlaySound(Sound::Etc, SoundID_TornadoCreate);
      Bullet_Create(object(), ApplyID_Tornado, target->position.xy());
      if (burst.Spend()) break;
      co_await Wait(UnitApply_TornadoDelay);
    }
  }
}

Routine C_Battle_AllyUnit::Play_MagicBlade() {
  for (;;) {
    Countdown burst(DrawBoltCount());
    co_await Wait(UnitApply_ElectricPSpeed);
    for (;;) {
      const Object* target;
      while (!(target = NearestEnemy(object(), kAnyRange))) co_await Wait(0.25f);
      PlayFireSound(BulletID_Electric);
      Bullet_Create(object(), BulletID_Electric, target->position.xy());
      if (burst.Spend()) break;
      co_await Wait(0.25f);
    }
  }
}

Routine C_Battle_AllyUnit::Play_ThunderA() {
  for (;;) {
    co_await Wait(UnitApply_ThunderPSpeed);
    while (C_Battle_Manager::List_BattleUnitEnemy.empty()) co_await Wait(kSearchAgain);
    if (!StrikeNearestEnemies()) co_await Wait(kSearchAgain);
  }
}

// Nearest first, and round again when there are more strikes than enemies. False if it came to one out of range.
bool C_Battle_AllyUnit::StrikeNearestEnemies() {
  constexpr float kStruck = 99999;
  const auto enemy_at = [](std::size_t index) -> const Object& {
    return *C_Battle_Manager::List_Transform_ObjEGUnit[C_Battle_Manager::List_BattleUnitEnemy[index]];
  };
  const Vec2 here = object().position.xy();
  std::vector<float>& measures = List_EGUnit_Distance;
  measures.resize(C_Battle_Manager::List_BattleUnitEnemy.size());
  for (std::size_t i = 0; i < measures.size(); ++i) measures[i] = TargetingMeasure(here, enemy_at(i));

  for (int strike = 0; strike < UnitApply_ThunderNum; ++strike) {
    const auto nearest = std::ranges::min_element(measures);
    *nearest += kStruck;
    const Object& enemy = enemy_at(nearest - measures.begin());
    if (TargetingMeasure(here, enemy) > kThunderRange) return false;
    if (strike == 0) PlaySound(Sound::Explosion, Number(BulletID_Thunder));
    Bullet_Create(object(), BulletID_Thunder, enemy.position.xy());
  }
  return true;
}

}  // namespace spelltide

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
constexpr float kBladePause = 0.25f;  // between a blade's bolts, and between looks for a target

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

// Bursts of count() shots at the nearest enemy within `range`, `gap` apart, each burst after a rest. It holds its fire
// until there is an enemy, looking again every `search`. The references are statistics, read as they are used.
template <class Count, class Shoot>
Routine C_Battle_AllyUnit::AimedBursts(Count count, const float& rest, const float& range, const float& search,
                                       const float& gap, Shoot shoot) {
  for (;;) {
    Countdown burst(count());
    co_await Wait(rest);
    for (;;) {
      const Object* target;
      while (!(target = NearestEnemy(object(), range))) co_await Wait(search);
      shoot(target->position.xy());
      if (burst.Spend()) break;
      co_await Wait(gap);
    }
  }
}

Routine C_Battle_AllyUnit::Play_EnergyBullet() {
  return AimedBursts([this] { return UnitApply_EnergyBulletFireNum; }, UnitApply_EnergyBulletPSpeed,
                     UnitApply_ShootingRange, kSearchAgain, UnitApply_EnergyBulletDSpeed,
                     [this](Vec2 target) {
                       PlayFireSound(BulletID_EnergyBullet);
                       Bullet_Create(object(), BulletID_EnergyBullet, target);
                     });
}

Routine C_Battle_AllyUnit::Play_Tornado() {
  return AimedBursts([this] { return UnitApply_TornadoNum; }, UnitApply_TornadoPSpeed, kTornadoRange, kSearchAgain,
                     UnitApply_TornadoDelay,
                     [this](Vec2 target) {
                       PlaySound(Sound::Etc, SoundID_TornadoCreate);
                       Bullet_Create(object(), ApplyID_Tornado, target);
                     });
}

Routine C_Battle_AllyUnit::Play_MagicBlade() {
  return AimedBursts([this] { return DrawBoltCount(); }, UnitApply_ElectricPSpeed, kAnyRange, kBladePause, kBladePause,
                     [this](Vec2 target) {
                       PlayFireSound(BulletID_Electric);
                       Bullet_Create(object(), BulletID_Electric, target);
                     });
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

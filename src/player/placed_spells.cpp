// The spells that work out their own places around the mage: the scatter of bombs, the waves, and Pandora's lucky dip.
#include "engine/random.h"
#include "player/aiming.h"
#include "player/ally_unit.h"

namespace spelltide {
namespace {

Vec2 PointAround(const Object& mage) { return mage.position.xy() + PointInSideStrip(2.625f, 1.2f); }

// Waves that roll in from the top left: how far along the diagonal each may start, and the seconds between them.
struct Surf {
  float shift;
  float gap, gap_less, gap_more;
};
constexpr Surf kPlainSurf{1.28f, 0.123f, -0.03f, 0.06f};
constexpr Surf kGreatSurf{2.2f, 0.095f, -0.03f, 0.03f};

}  // namespace

void C_Battle_AllyUnit::ChargeSatan() {
  if (ApplySatanCondition <= 0 || ++SatanConditionNum < ApplySatanCondition) return;
  SatanConditionNum = 0;
  Start(&Self::Play_Satan);
}

Routine C_Battle_AllyUnit::Play_Satan() {
  for (int bomb = 1; bomb <= 20; ++bomb) {
    const Vec2 target = PointAround(object());
    if (bomb % 2 == 0) PlayFireSound(BulletID_Bomb);
    Bullet_Create(object(), BulletID_Bomb, target);
    co_await Wait(0.022f);
  }
}

Routine C_Battle_AllyUnit::Play_Tsunami() {
  for (;;) {
    co_await Wait(UnitApply_TsunamiPSpeed);
    co_await SendWaves();
  }
}

// They are heard before they come, and sweep the place where he stood then.
Routine C_Battle_AllyUnit::SendWaves() {
  const Vec2 centre = object().position.xy();
  PlayFireSound(BulletID_Tsunami);
  co_await Wait(0.8f);
  for (int wave = 0; wave < UnitApply_TsunamiNum; ++wave) {
    if (BulletID_Tsunami == BulletId::FrostWave) {
      const int side = Random::Int(kFrostWaveSources.kFirst, kFrostWaveSources.kLast + 1);
      Bullet_Create(object(), BulletID_Tsunami, centre + kFrostWaveSources[side] * Random::Range(0.5f, 1.5f), side);
      co_await Wait(0.04f + Random::Range(-0.01f, 0.01f));
    } else {
      const Surf surf = BulletID_Tsunami == BulletId::GreatWave ? kGreatSurf : kPlainSurf;
      const float shift = Random::Range(-surf.shift, surf.shift);
      Bullet_Create(object(), BulletID_Tsunami, centre + kWaveSource + Vec2{shift, shift});
      co_await Wait(surf.gap + Random::Range(surf.gap_less, surf.gap_more));
    }
  }
}

Routine C_Battle_AllyUnit::ScatterTornadoes() {
  for (int tornado = 0; tornado < UnitApply_TornadoNum; ++tornado) {
    const Vec2 target = PointAround(object());
    PlaySound(Sound::Etc, SoundID_TornadoCreate);
    Bullet_Create(object(), ApplyID_Tornado, target);
    co_await Wait(UnitApply_TornadoDelay);
  }
}

Routine C_Battle_AllyUnit::Play_Pandora() {
  static constexpr std::array kGifts{&Self::ScatterTornadoes, &Self::DropMeteors, &Self::SendWaves};
  for (;;) {
    co_await Wait(ApplyPandoraCoolTime);
    const Spell gift = Random::Pick(kGifts);
    co_await (this->*gift)();
  }
}

}  // namespace spelltide

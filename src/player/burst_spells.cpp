// The spells that look for no enemy: they fire in bursts, and each attack is placed by the rule of its kind.
#include "engine/random.h"
#include "player/ally_unit.h"
#include "player/pacing.h"
#include "sound_controls/joystick.h"

namespace spelltide {

// Random::Int leaves out its upper bound, hence the added 1: a minimum of 1 and a maximum of 4
// give 1 to 4 bolts.
int C_Battle_AllyUnit::DrawBoltCount() const {
  return Random::Int(UnitApply_ElectricNumMin, UnitApply_ElectricNumMax + 1);
}

// The statistics are read again on each pass, so a rebuild changes the pace and the bolts without
// restarting the routine. The volleys of a burst are 0.25 s apart.
Routine C_Battle_AllyUnit::Play_Electric() {
  for (;;) {
    Countdown burst(UnitApply_ElectricAttackNum);
    co_await Wait(UnitApply_ElectricPSpeed);
    for (;;) {
      PlayFireSound(BulletID_Electric);
      for (int bolts = DrawBoltCount(); bolts > 0; --bolts) Bullet_Create(object(), BulletID_Electric);
      if (burst.Spend()) break;
      co_await Wait(0.25f);
    }
  }
}

Routine C_Battle_AllyUnit::Play_ChainLightning_Sound() {
  // The number serves as a lock: a call made while an earlier one is still in its 0.1 s ends here,
  // silently. It is set before the wait so that calls in the same frame are caught too.
  if (SpecialValue_ChainLightningSoundNum > 0) co_return;
  SpecialValue_ChainLightningSoundNum = 1;
  PlayFireSound(BulletId::ChainLightning);
  co_await Wait(0.1f);
  SpecialValue_ChainLightningSoundNum = 0;
}

Routine C_Battle_AllyUnit::Play_Flare() {
  for (;;) {
    co_await Wait(UnitApply_EnergyBulletPSpeed);
    PlayFireSound(BulletID_EnergyBullet);
    for (int ball = 0; ball < UnitApply_EnergyBulletFireNum; ++ball) Bullet_Create(object(), BulletID_EnergyBullet);
  }
}

Routine C_Battle_AllyUnit::Play_Void() {
  for (;;) {
    co_await Wait(UnitApply_TornadoPSpeed);
    PlaySound(Sound::Etc, SoundID_TornadoCreate);
    for (int tornado = 0; tornado < UnitApply_TornadoNum; ++tornado) Bullet_Create(object(), ApplyID_Tornado);
  }
}

// By chance a burst is repeated almost at once, but never twice running.
template <class Shot>
Routine C_Battle_AllyUnit::HeatBeamBursts(Shot shot) {
  // `repeat` remembers whether the burst now due is a quick one. Even if the chance succeeds every
  // time, the waits run 4.8, 0.33, 4.8, because a quick burst cannot lead to another.
  for (bool repeat = false;;) {
    Countdown burst(UnitApply_HeatBeamAttackNum);
    co_await Wait(repeat ? 0.33f : UnitApply_HeatBeamPSpeed);
    for (;;) {
      shot();
      if (burst.Spend()) break;
      co_await Wait(0.25f);
    }
    repeat = Random::Chance(UnitApply_HeatBeamPSpeedResetRan) && !repeat;
  }
}

Routine C_Battle_AllyUnit::Play_HeatBeam() {
  // The lambda is passed by value and so lives in the routine's own frame; this function returns
  // long before the first shot.
  return HeatBeamBursts([this] {
    PlayFireSound(BulletID_HeatBeam);
    Bullet_Create(object(), BulletID_HeatBeam);
  });
}

Routine C_Battle_AllyUnit::Play_HeatBeam_EMP() {
  return HeatBeamBursts([this] {
    // One to three beams, as the upper bound is left out, with a single sound for them all.
    for (int beams = Random::Int(1, 4); beams > 0; --beams) Bullet_Create(object(), BulletID_HeatBeam);
    PlayFireSound(BulletID_HeatBeam);
  });
}

Routine C_Battle_AllyUnit::Play_IceNova() {
  for (;;) {
    co_await Wait(UnitApply_IceNovaPSpeed);
    // The id is checked on every pass, so the spell can change its form while this loop runs.
    if (BulletID_IceNova != BulletId::RippleNova) {
      Bullet_Create(object(), BulletID_IceNova);
      continue;
    }
    IceNovaAreaNum = 0;
    // Taken once, so all four rings spread from where he stood at the first, even if he walks on.
    const Vec2 centre = object().position.xy();
    for (int ripple = 0; ripple < 4; ++ripple) {
      Bullet_Create(object(), BulletId::RippleNova, centre);
      co_await Wait(0.33f);
    }
  }
}

// The flames go the way he walks, or last walked.
Routine C_Battle_AllyUnit::Play_Incinerate() {
  using Stick = V_JoyStickController;
  for (;;) {
    Apply_IncinerateNum = 0;
    co_await Wait(UnitApply_IncineratePSpeed);
    PlayFireSound(BulletId::Incinerate);
    for (int flame = 0; flame < UnitApply_IncinerateFireNum; ++flame) {
      // Raised before the flame is created, so the first flame of a burst is number 1.
      ++Apply_IncinerateNum;
      // Read for each flame, so the stream turns with him during the burst. With the stick at rest
      // the last direction is used; a zero heading would aim at his own position.
      const Vec2 heading = Stick::_moveVector == Vec2{} ? Stick::_moveVectorLast : Stick::_moveVector;
      Bullet_Create(object(), BulletID_Incinerate, object().position.xy() + heading);
      co_await Wait(UnitApply_IncinerateASpeed);
    }
  }
}

// The first pause stands outside the loop because each later one must come between a volley and
// its ChargeSatan call.
Routine C_Battle_AllyUnit::Play_IsConstellation() {
  co_await Wait(UnitApply_BombPSpeed);
  for (;;) {
    PlayFireSound(BulletID_Bomb);
    for (int shot = 0; shot < UnitApply_BombNum; ++shot) {
      Bullet_Create(object(), BulletID_Bomb);
      co_await Wait(0.05f);
    }
    co_await Wait(UnitApply_BombPSpeed);
    ChargeSatan();
  }
}

Routine C_Battle_AllyUnit::Play_Pyroblast() {
  for (;;) {
    co_await Wait(UnitApply_BombPSpeed);
    // ChargeSatan is called after each salvo, so one cast charges twelve times where a
    // constellation volley charges once.
    for (int salvo = 0; salvo < 12; ++salvo) {
      for (int shot = 0; shot < UnitApply_BombNum; ++shot) {
        Bullet_Create(object(), BulletID_Bomb);
        co_await Wait(0.035f);
        // Thins out the sound: with one shot a salvo it plays on salvos 0, 3, 6 and 9, four times
        // in twelve.
        if ((salvo + shot) % 3 == 0) PlayFireSound(BulletID_Bomb);
      }
      ChargeSatan();
    }
  }
}

Routine C_Battle_AllyUnit::Play_Meteor() {
  for (;;) {
    co_await Wait(UnitApply_MeteorPSpeed);
    // The drop is awaited, so the next cooldown starts 0.25 s after the last meteor is sent.
    co_await DropMeteors();
  }
}

Routine C_Battle_AllyUnit::DropMeteors() {
  for (int meteor = 0; meteor < UnitApply_MeteorNum; ++meteor) {
    PlaySound(Sound::Etc, 3);
    Bullet_Create(object(), BulletID_Meteor);
    co_await Wait(0.25f);
  }
}

// The cooldown starts only when the lava has cooled.
Routine C_Battle_AllyUnit::Play_Lava() {
  co_await Wait(UnitApply_MeteorPSpeed);
  for (;;) {
    for (int pool = 0; pool < UnitApply_MeteorNum; ++pool) {
      Bullet_Create(object(), BulletID_Meteor);
      co_await Wait(0.33f);
    }
    // With the base figures this is 3.5 + 1.33 + 0.5, or 5.33 s after the last pool's own 0.33 s.
    co_await Wait(UnitApply_MeteorPSpeed + UnitApply_MeteorLandTime + 0.5f);
  }
}

Routine C_Battle_AllyUnit::Play_ThunderC() {
  for (;;) {
    co_await Wait(UnitApply_ThunderPSpeed);
    for (int strike = 0; strike < UnitApply_ThunderNum; ++strike) {
      Bullet_Create(object(), BulletID_Thunder);
      co_await Wait(0.16f);
    }
  }
}

// `sound` is a reference, read again at each shard, so what it refers to must outlive the routine.
// The pacer stands outside the loop, and its count carries over from one burst to the next.
Routine C_Battle_AllyUnit::BlizzardBursts(Sound category, const int& sound, int shards_per_sound) {
  for (SoundPacer pacer(shards_per_sound);;) {
    co_await Wait(UnitApply_BlizzardPSpeed);
    for (int shard = 0; shard < UnitApply_BlizzardNum; ++shard) {
      if (pacer.Due()) PlaySound(category, sound);
      Bullet_Create(object(), BulletID_Blizzard);
      co_await Wait(UnitApply_BlizzardASpeed);
    }
  }
}

Routine C_Battle_AllyUnit::Play_Blizzard() { return BlizzardBursts(Sound::Etc, SoundID_BlizzardFall, 1); }

Routine C_Battle_AllyUnit::Play_Blaze() {
  // Static because BlizzardBursts keeps a reference to it; a plain local would be gone once this
  // function returned.
  static constexpr int kSound = Number(BulletId::Blaze);
  return BlizzardBursts(Sound::Explosion, kSound, 2);
}

}  // namespace spelltide

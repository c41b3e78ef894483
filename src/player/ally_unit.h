// The player's mage. He has no per-frame logic: the stick moves him, each spell he owns is a routine that loops on him,
// and a rebuild after every choice works out his statistics and brings those routines into line with what he owns.
// His attacks come from the battle's pools and look after themselves once created.
#pragma once

#include <vector>

#include "database/assets.h"
#include "player/parts.h"
#include "player/stats.h"

namespace spelltide {

class Hazard;

class C_Battle_AllyUnit : public Behaviour, public AllyStats, public AllyUnitParts {
 public:
  enum class DamageType { Contact = 0, Explosion = 1 };

  static constexpr int SoundEffect_Death = 1;
  static constexpr float UnitDeathMotionDelay = 0.15f;

  static inline bool Unit_IsLive = false, IsDivine = false, IsGhostProgress = false;
  static inline int Unit_IsArise = 0;   // 1 once he has risen in this battle
  static inline int ShieldFirstON = 0;  // 1 once the shield has been raised in this run
  static inline float Unit_Hp = 0;
  static inline float Unit_HpRecovery = 0;  // a heal for the next rebuild to add
  static inline float ApplyShieldHpRegenPlus = 0;

  float Unit_RemainHpRatio = 0, ApplyHurtAlpha = 0, ApplyUnitSpriteAlpha = 1;
  float DivineTime = 0;      // seconds of protection left
  int Unit_CoolTimeNum = 0;  // cooldown bars shown, not counting the divine one
  bool IsFirstInformation = false, IsDeathDoor = false, IsBombDivineCoolTime = false;

  // Which routines have been started. A spell's flag stays set when a combination replaces its routine.
  bool IsMagicBullet_P = false, IsBomb_P = false, IsThunderA_P = false, IsElectric_P = false, IsIceNova_P = false;
  bool IsTornado_P = false, IsTsunami_P = false, IsMeteor_P = false, IsIncinerate_P = false, IsEnergyBullet_P = false;
  bool IsBlizzard_P = false, IsHeatBeam_P = false, IsDuctilityCircle_P = false, IsFlameZone_P = false;
  bool IsArmageddon_P = false, IsGhost_P = false, IsShield_P = false;
  bool IsEnemyDeathTime_P = false, IsPandora_P = false, IsSpring_P = false;
  bool IsFlare_P = false, IsEMP_P = false, IsThunderC_P = false, IsConstellation_P = false, IsDoppelganger_P = false;
  bool IsPyroblast_P = false, IsBlaze_P = false, IsMagicBlade_P = false, IsVoid_P = false, IsLava_P = false;
  bool IsFireRing_P = false, IsFamiliar_P = false, IsNuclearFusion_P = false;
  Family<bool, 1, kSpirits> IsSpirit_P;
  Family<bool, 1, 2 * kSatellitesInRing> IsSatellite_P;

  int SatanConditionNum = 0;    // bomb volleys since the last scatter of bombs
  int Apply_IncinerateNum = 0;  // the flame's number in its burst
  float IceNovaAreaNum = 0;     // the ripple's number in its burst
  int SpecialValue_ChainLightningSoundNum = 0;

  void OnStart() override { StartInformation(); }
  void OnTouching(Object& other) override;

  // The rebuild. The modifiers must have been summed first.
  void StartInformation();

  // Creates the attack, if `BulletID` has one and its pool is not empty. Each kind has its own rule for what it makes
  // of `from` and `target`; only the frost wave reads `special`, as its direction.
  void Bullet_Create(Object& from, BulletId BulletID, Vec2 target = {}, float special = 0);
  // The sound of a bolt jumping on, at most once in a tenth of a second.
  void ChainLightning_Sound() { Start(&C_Battle_AllyUnit::Play_ChainLightning_Sound); }

  // The hazard on something that he or his shield has touched; null if there is none, or if he is a ghost to it.
  static Hazard* HazardOn(const Object& other);
  void Unit_Damage(float damage, DamageType type = DamageType::Contact);
  void Heal(float life);
  // To be called after every change of life: redraws the bar and sees to death and to the damage bonus.
  void Unit_StatBar();
  void Unit_StatBuff();
  void Unit_RevivalON();

  // Each adds its own span of divine protection.
  void Unit_AbilityDivine();
  void Unit_ShieldDivine();
  void Unit_ItemDivine();

 private:
  using Self = C_Battle_AllyUnit;
  using Spell = Routine (C_Battle_AllyUnit::*)();

  void PlaySound(Sound category, int number);
  void PlayFireSound(BulletId id) { PlaySound(Sound::BulletFire, Number(id)); }

  // rebuild.cpp
  void ShapeBody();
  void WearLook();
  void BeginLife();
  void ControlSpells();
  void ControlFlameZone();
  void ControlArmageddon();
  void ControlGhost();
  void ControlShield();
  void ControlTimedBoons();
  void ArrangeCooldownBars();
  bool KeepRunning(float owned, bool& running, Spell routine);

  // combinations.cpp
  void ApplyCombinations();
  bool Replace(bool& replaced, Spell plain, Spell combined);
  void BecomeEmp();
  void BecomePyroblast();
  void BecomeGreatThunder();
  void BecomeVoidTornado();

  // spirits.cpp
  void ControlSpirits();
  void BecomeFamiliar();
  void ShowSpirits(int count);
  void ShowSpiritFiring(int spirit);
  Routine Play_Spirit_Motion(int spirit);
  Routine Play_Spirit_Attack();
  Routine Play_Familiar_Attack();

  // orbits.cpp
  void ControlSatellites();
  void BecomeNuclearFusion();
  void ShowSatellite(int satellite, bool shown);
  void FormRing(int first, float radius, Spell rotation);
  Routine Play_SatelliteMid_Rotation();
  Routine Play_SatelliteMid_RotationBack();
  Routine Play_SatelliteMid_Rotation_NuclearFusion();
  Routine Play_VoidMid_Rotation();
  Routine Play_HeatBeamMid_Rotation();

  // main_weapon.cpp
  void SummonDoppelgangers();
  Routine Unit_DistanceAttack();
  Routine Play_Doppelganger_Attack(int clone);
  Routine Play_Doppelganger_Motion(int clone);
  Routine Play_Doppelganger_MotionAll();
  Routine FireVolleys(Object& shooter, const float& rest);
  Routine FireShot(Object& shooter, const Object& target);

  // targeted_spells.cpp
  Routine Play_Bomb();
  Routine Play_EnergyBullet();
  Routine Play_Tornado();
  Routine Play_MagicBlade();
  Routine Play_ThunderA();
  template <class Count, class Shoot>
  Routine AimedBursts(Count count, const float& rest, const float& range, const float& search, const float& gap,
                      Shoot shoot);
  bool StrikeNearestEnemies();

  // burst_spells.cpp
  Routine Play_Electric();
  Routine Play_ChainLightning_Sound();
  Routine Play_Flare();
  Routine Play_Void();
  Routine Play_HeatBeam();
  Routine Play_HeatBeam_EMP();
  Routine Play_IceNova();
  Routine Play_Incinerate();
  Routine Play_IsConstellation();
  Routine Play_Pyroblast();
  Routine Play_Meteor();
  Routine Play_Lava();
  Routine Play_ThunderC();
  Routine Play_Blizzard();
  Routine Play_Blaze();
  template <class Shot>
  Routine HeatBeamBursts(Shot shot);
  Routine BlizzardBursts(Sound category, const int& sound, int shards_per_sound);
  Routine DropMeteors();
  int DrawBoltCount() const;

  // placed_spells.cpp
  void ChargeSatan();
  Routine Play_Satan();
  Routine Play_Tsunami();
  Routine Play_Pandora();
  Routine SendWaves();
  Routine ScatterTornadoes();

  // life.cpp
  void ShowFigure(Shader shader);
  void AddDivineTime(float seconds);
  void Unit_AriseDivine();
  void Unit_BombDivine();
  Routine Play_Unit_Divine();
  Routine Play_Unit_BombDivine_CoolTime();
  Routine Unit_HitEffect();
  Routine Unit_HitEffectGround();

  // death.cpp
  void Unit_Death();
  void Unit_DeathON();
  Routine Play_Unit_Death();
  Routine Play_RevivalON();
  Routine Play_Arise();

  // passives.cpp
  Routine Play_Regen();
  Routine Play_TimeRecovery();
  Routine Play_HurtGround();
  Routine Play_Shield();
  Routine Play_Ghost();
  Routine Play_GhostEffect();
  Routine Play_DuctilityCircle();
  Routine Play_DuctilityCircleEffectA();
  Routine Play_DuctilityCircleEffectB();
  Routine Play_Spring();
  Routine Play_SpringEffect();
  Routine Play_EnemyDeathTime();
  void HideDuctilityCircle();

  Frames death_frames_;
  int spirit_look_ = 1;
  std::vector<float> List_EGUnit_Distance;  // the thunder's working list, kept for its memory
};

}  // namespace spelltide

// The controller of the battle scene.
#pragma once

#include <vector>

#include "battle/field.h"
#include "battle/pools.h"
#include "database/database.h"

namespace spelltide {

class C_Battle_Manager : public Behaviour, public BattlePools {
 public:
  static inline std::vector<int> List_BattleUnitEnemy;          // the slots of the enemies on the field
  static inline std::vector<Object*> List_Transform_ObjEGUnit;  // every enemy, by slot
  static inline std::vector<int> List_AbilityFunction_ApplyID, List_AbilityFunction_MasterID;
  static inline bool Battle_IsPlay = false;
  static inline int IsRewardAdShow = 0;  // 1 once the revival has been used or given up
  static inline int UnitEnemy22Num = 0, UnitEnemy24Num = 0, UnitEnemy26LiveNum = 0;
  static inline float Time_EnemyManaObtainRatio = 0;
  static inline float Kill_RewardPoint = 0, Kill_RewardPointInc = 0;
  static inline float VoidZoneTimeBonus = 0;

  // Clips now sounding; the sound manager keeps these.
  static inline int SoundEffectLimitNum_BulletFire = 0, SoundEffectLimitNum_BulletHit = 0;
  static inline int SoundEffectLimitNum_Explosion = 0, SoundEffectLimitNum_Death = 0;
  static inline int SoundEffectLimitNum_Blood = 0, SoundEffectLimitNum_Etc = 0;

  TextGroup Array_TextLanguage_BattleInterface{}, Array_TextLanguage_BattleInformation{}, Array_TextLanguage_Exit{};
  bool StartStopGame = false;  // pausing is allowed

  // Puts one enemy from the pool that its unit id belongs to on the field; null when that pool is empty.
  Object* PlaceEnemy(int /*unit_id*/, Vec2 /*at*/, float /*special_a*/ = 0, float /*special_b*/ = 0) { return nullptr; }
  void Create_UnitEnemy_Minion(int /*PMinionID*/, int /*PCreateNum*/, Vec2 /*at*/) {}
  void ArmageddonAttack() {}
  void ArmageddonAttack_Stop() {}
  void StartAutoSave() {}
  void Instant_StopExit() {}
  void End_Battle() {}
};

}  // namespace spelltide

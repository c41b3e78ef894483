// Turns mana into levels and levels into abilities.
#pragma once

#include "engine/behaviour.h"

namespace spelltide {

class V_Ability_Manager : public Behaviour {
 public:
  static inline int Ability_ChA_ID = 0, Ability_ChB_ID = 0, Ability_ChC_ID = 0;
  static inline int AbilityFunction_DelayNum = 0, Armageddon_LevelON = 0;

  enum class ApplyType { RecomputeOnly = 0, BattleStart = 1, AfterChoice = 2 };

  Object* Obj_CanvasAbility = nullptr;
  Object* Obj_CanvasArtifact = nullptr;

  void ManaGain(float /*ManaNum*/) {}
  void Create_Ability() {}
  void Start_Ability() {}
  void SceneMove_BattleField() {}
  void AbilityStatApply(ApplyType) {}
};

}  // namespace spelltide

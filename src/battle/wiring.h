// What the battle manager is handed by its scene. The manager never reassigns any of it.
#pragma once

#include "database/database.h"
#include "engine/object.h"

namespace spelltide {

class BoxCollider;
class C_Battle_AllyUnit;
class V_Ability_Manager;
class V_AbilityShow;
class V_Artifact_Manager;
class V_ArtifactShow;
class V_SoundManager;
class Z_GPGSManager;

struct BattleWiring {
  V_SoundManager* Script_SoundManager = nullptr;
  Z_GPGSManager* Script_GPGSManager = nullptr;
  V_Ability_Manager* Script_AbilityManager = nullptr;
  V_Artifact_Manager* Script_ArtifactManager = nullptr;
  V_AbilityShow* Script_AbilityShow = nullptr;
  V_ArtifactShow* Script_ArtifactShow = nullptr;
  C_Battle_AllyUnit* Script_AllyUnit = nullptr;

  // The field.
  Object* Obj_UnitAlly = nullptr;
  Object* Obj_FieldBattle = nullptr;
  Object* Obj_FieldEnemyUnit = nullptr;
  Object* Obj_FieldItem = nullptr;
  Object* Obj_FieldLandDeco = nullptr;
  Object* Obj_Land = nullptr;
  Template Obj_LandDecoGroup, Obj_LandDeco;
  SpriteRenderer* SpriteRenderer_Weather = nullptr;

  // Armageddon. The two colliders are the mage's and his shield's, which nothing touches during the blast.
  Object* Obj_Armageddon = nullptr;
  Object* Obj_ArmageddonLand = nullptr;
  Object* Obj_ArmageddonGround_Back = nullptr;
  Object* Obj_ArmageddonGround_Front = nullptr;
  Object* Obj_ArmageddonGround_Destroy = nullptr;
  SpriteRenderer* SpriteRenderer_Armageddon = nullptr;
  SpriteRenderer* SpriteRenderer_ArmageddonLand = nullptr;
  SpriteRenderer* SpriteRenderer_ArmageddonGround_Back = nullptr;
  Image* Img_ArmageddonGround_Front = nullptr;
  Image* Img_CooltimeBarF_Armageddon = nullptr;
  BoxCollider* BoxCollider_ObjUnit = nullptr;
  BoxCollider* BoxCollider_ObjShield = nullptr;

  // The interface.
  TextGroup Array_TextLanguage_BattleInterface{}, Array_TextLanguage_BattleInformation{};
  Text* Text_Time = nullptr;
  Object* Obj_ItemCellObtain = nullptr;
  Text* Text_ItemCellObtain = nullptr;
  Object* Obj_Fade = nullptr;  // the battle comes out of it, and the result screen stands on it
  Image* Img_Fade = nullptr;

  // The pause panel.
  Object* Obj_FieldStop = nullptr;
  Text* Text_Stop_CharacterLevel = nullptr;
  Text* Text_Stop_Time = nullptr;
  Text* Text_Stop_DeathCount = nullptr;
  Object* Obj_ButtonStopExit = nullptr;
  Object* Obj_ButtonStopGiveUp = nullptr;
  Object* Obj_FadeStop = nullptr;
  Image* Img_FadeStop = nullptr;
  Object* Obj_ButtonGameExit_IN = nullptr;
};

}  // namespace spelltide

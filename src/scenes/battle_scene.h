// The battle scene is built in several sources, one for each subject. This is the frame that they share: the components
// of which there is one, and the places to put things. All of it exists, not yet awake, before the first of them runs.
#pragma once

#include "engine/scene.h"

namespace spelltide {

class C_Battle_AllyUnit;
class C_Battle_AllyUnit_Shield;
class C_Battle_Manager;
class V_Ability_Manager;
class V_AbilityShow;
class V_Artifact_Manager;
class V_ArtifactShow;
class V_SoundManager;
class Z_GPGSManager;

// Only pointers, so templates keep a copy.
struct BattleScene {
  Object* camera;  // carries the managers
  Object* field;   // Obj_FieldBattle, the root of the battlefield; hidden until the battle has been built

  V_SoundManager* sound;
  Z_GPGSManager* saves;
  C_Battle_Manager* manager;
  V_Ability_Manager* abilities;
  V_Artifact_Manager* artifacts;
  V_AbilityShow* ability_show;
  V_ArtifactShow* artifact_show;
  C_Battle_AllyUnit* player;         // on "1000", under the field; hidden until the opening shows it
  C_Battle_AllyUnit_Shield* shield;  // on Obj_Shield, under the player; hidden

  // The canvas, back to front.
  Object* overlays;  // flashes and tints over the field
  Object* stick;
  Object* hud;
  Object* choices;  // level-ups, combinations and chests
  Object* pause;
  Object* results;
  Object* views;   // learned abilities and equipped artifacts
  Object* covers;  // the quit dialog and the fades
};

// In the order they run.
void BuildPlayer(const BattleScene& battle);
void BuildJoystick(const BattleScene& battle);
void BuildEnemyTemplates(const BattleScene& battle);
void BuildAttackTemplates(const BattleScene& battle);
void BuildChoices(const BattleScene& battle);
void BuildBattlefield(const BattleScene& battle);
void BuildBattleInterface(const BattleScene& battle);
void BuildResults(const BattleScene& battle);
void BuildAdvertising(const BattleScene& battle);

// Parts of the player and the ground that belong to the attacks and the enemies.
void BuildFlameZone(const BattleScene& battle, Object& zone);
void BuildHarmfulDecoration(const BattleScene& battle, Object& decoration);
// Part of the choices: the artifact choice, and the views of what is learned and equipped.
void BuildInventoryScreens(const BattleScene& battle);

}  // namespace spelltide

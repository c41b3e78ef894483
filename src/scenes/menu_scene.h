// The frame that the menu scene's sources share. All of it exists, not yet awake, before the first of them runs.
#pragma once

#include "engine/scene.h"

namespace spelltide {

class A_MainMenuInformation;
class V_Ability_Manager;
class V_Artifact_Manager;
class V_ArtifactShow;
class V_SoundManager;
class Z_GPGSManager;

// Only pointers, so templates keep a copy.
struct MenuScene {
  Object* camera;  // carries the managers

  V_SoundManager* sound;
  Z_GPGSManager* saves;
  A_MainMenuInformation* menu;
  V_Ability_Manager* abilities;
  V_Artifact_Manager* artifacts;
  V_ArtifactShow* artifact_show;

  // The canvas, back to front.
  Object* title;
  Object* panels;
  Object* services;  // the cloud's dialogs and the leaderboards
  Object* covers;    // the intro, the quit dialog and the fades
};

void BuildMenuScreens(const MenuScene& menu);
void BuildServiceScreens(const MenuScene& menu);

}  // namespace spelltide

// Turns mana into levels and levels into abilities. It runs the level-up, characteristic and combination choices, each
// of which holds the battle still, and rebuilds the player's modifiers when one ends. The menu has one too, only to
// learn what a run starts with and to fade into the battle.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "engine/numbers.h"
#include "engine/text.h"
#include "engine/ui.h"

namespace spelltide {

class C_Battle_AllyUnit;
class V_Artifact_Manager;
class V_SoundManager;
class X_Select_AbilityFunction;

class V_Ability_Manager : public Behaviour {
 public:
  static constexpr int kMostOffers = 4;
  static constexpr int kLastLevel = 130;  // from here on only the heal is offered
  static constexpr int kFirstIngredient = 16, kLastIngredient = 33;

  enum class ApplyType { RecomputeOnly = 0, BattleStart = 1, AfterChoice = 2 };

  static inline bool Ability_SelectON = false;  // an offer or the skip button may be pressed
  // The spell whose characteristic level the last pick reached: the next choice is among its options.
  static inline int Ability_ChA_ID = 0, Ability_ChB_ID = 0, Ability_ChC_ID = 0;
  static inline int AbilityFunction_DelayNum = 0;  // levels until the combination is offered again
  static inline int Armageddon_LevelON = 0;        // 1 once Armageddon has joined the offer pool

  // Set by the scene.
  V_SoundManager* Script_SoundManager = nullptr;
  C_Battle_AllyUnit* Script_AllyUnit = nullptr;
  V_Artifact_Manager* Script_ArtifactManager = nullptr;
  Image* Img_Fade = nullptr;
  Image* Img_ManaBar_Front = nullptr;
  const Sprite* Sprite_ManaBar_Max = nullptr;
  Object* Obj_CanvasArtifact = nullptr;
  Object* Obj_FieldArifactShow = nullptr;

  Object* Obj_CanvasAbility = nullptr;
  Object* Obj_FieldAbility = nullptr;
  Object* Obj_ButtonAbilityExit = nullptr;
  Object* Obj_AbilityTitle = nullptr;
  Object* Obj_AbilityChTitle = nullptr;
  Image* Img_LimitGround = nullptr;
  Text* Text_AbilityTitle = nullptr;
  Text* Text_CharacterLevel = nullptr;
  Text* Text_AbilityExit = nullptr;
  Text* Text_AbilityChExplain = nullptr;

  Object* Obj_CanvasAbilityFunction = nullptr;
  Family<Object*, 1, 3> Field_AbilityFunction;  // before any pick, after the first, after the second
  Family<X_Select_AbilityFunction*, kFirstIngredient, kLastIngredient> Array_ButtonAbilityFunction;
  Object* Obj_ButtonAbilityFunction_Decision = nullptr;
  Object* Obj_ButtonAbilityFunction_OUT = nullptr;
  Text* Text_AbilityFunction02_Name = nullptr;
  Text* Text_AbilityFunction03_Name = nullptr;
  Text* Text_AbilityFunction03_Explain = nullptr;
  Text* Text_AbilityFunction03_Effect = nullptr;
  Image* Img_AbilityFunction02_Portrait = nullptr;
  Image* Img_AbilityFunction03_Portrait = nullptr;
  std::array<Image*, 2> Img_AbilityFunction03_Ingredient{};

  Family<int, 1, kMostOffers> AbilityReturn_ID;  // what was last skipped, to be left out of the next draw
  int AbilityFunction_SelectID_1 = 0, AbilityFunction_SelectID_2 = 0;
  int AbilityFunction_ApplyID = 0;  // what those two make

  // Gives at most one level a call, and none while a choice is open: the mana then waits in the stock.
  void ManaGain(float ManaNum);
  void RaiseLevel();

  // Opens the characteristic choice if one is pending, else the level-up choice if one is due.
  void Create_Ability();
  // Skips a level-up choice for part of its mana.
  void Button_AbilityExit();
  // Every choice ends here, also an artifact's.
  void End_Ability();
  static void ClearPendingCharacteristic() { Ability_ChA_ID = Ability_ChB_ID = Ability_ChC_ID = 0; }

  // Rebuilds every modifier from what is learned and equipped, then goes on as `type` says.
  void AbilityStatApply(ApplyType type);

  void Start_AbilityFunction();
  void Button_AbilityFunction(int PAbilityID);
  void Button_AbilityFunction_Decision();
  void Button_AbilityFunction_Exit();
  // Notes a spell that has reached its last level, and the combinations which that opens.
  static void RecordMastery(int spell);

  // Learns what the vessel, the research and the class start with, and leaves for the battle. For a continued battle it
  // only applies what has been restored.
  void Start_Ability();
  void SceneMove_BattleField();

 private:
  static void UpdateManaCost();
  void ShowMana();

  void OpenCharacteristicChoice(int spell);
  void OpenLevelUpChoice();
  void CloseChoice();
  Routine Play_LimitGround();

  void AfterChoice();
  void OfferWhatIsOwed();
  void ResumePlay();

  void OfferPartners();
  void ShowCombination();
  void ShowCombinationPanel(int panel);

  Routine Fade_OUT(std::string Scene_PresentName, std::string Scene_PresentAddName);

  std::vector<Object*> List_ObjAbility;  // the sheets of the open choice
};

}  // namespace spelltide

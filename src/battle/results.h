// The battle manager's state and screens after the last death. They come in this order: a page for each journal entry
// completed, the ending if the last of the journey was among them, the result screen, science, a page for each class
// won, and practice.
#pragma once

#include <vector>

#include "engine/routine.h"
#include "engine/text.h"
#include "engine/ui.h"

namespace spelltide {

struct BattleResults {
  int RewardPoint = 0;                                      // all the points of this battle
  int RewardPoint_Practice = 0;                             // in percent; 0 again once it has been counted up on screen
  int RewardLevelUp = 0;                                    // how often the science bar was filled
  int SciencePointNum_Past = 0, PracticePointNum_Past = 0;  // before this battle
  int EndingNum = 0;                                        // sheets of the ending turned so far
  float ExplainColor_R = 0, ExplainColor_G = 0, ExplainColor_B = 0;
  std::vector<int> List_ApplyJournalID;             // completed, and not yet shown
  std::vector<int> List_ApplyAbilityClassReward;    // won, and not yet shown
  std::vector<int> List_ApplyAbilityClassPossible;  // still to be won

  // The rest is set by the scene. A journal page:
  Object *Obj_FadeJournal_Back = nullptr, *Obj_FieldJournal = nullptr, *Obj_JournalExplain = nullptr;
  Text *Text_JournalName = nullptr, *Text_JournalExplain = nullptr, *Text_JournalEffect = nullptr;
  Image* Img_JournalPortrait = nullptr;
  Object* Obj_FadeJournal_Front = nullptr;
  Image* Img_FadeJournal_Front = nullptr;

  // The ending.
  Object *Obj_FadeEnding_Back_Black = nullptr, *Obj_FadeEnding_Back_White = nullptr, *Obj_EndingSheet = nullptr;
  Image *Img_FadeEnding_Back_White = nullptr, *Img_EndingSheet = nullptr;
  Object* Obj_EndingHint = nullptr;      // shown while a tap would turn the sheet
  Object* Obj_EndingPortrait = nullptr;  // stands in for the death title

  // The result screen, which fades as a whole by its Opacity.
  Object* Obj_FieldDeath = nullptr;
  Text *Text_DeathTitle = nullptr, *Text_DeathExplain = nullptr;
  Object* Obj_DeathExplainSlip = nullptr;  // paper, for an explanation written in black
  Text *Text_DeathCharacterLv = nullptr, *Text_DeathTime = nullptr, *Text_DeathCount = nullptr;
  Text *Text_DeathPoint = nullptr, *Text_DeathCellPoint = nullptr, *Text_AreaBestScore = nullptr;
  Object *Obj_ButtonEnd = nullptr, *Obj_ButtonAbilityShow_IN = nullptr, *Obj_ButtonArtifactShow_IN = nullptr;

  // Science.
  Object *Obj_FieldScienceClass = nullptr, *Obj_Fade_ScienceClass = nullptr;
  Image *Img_ScienceBar_Front = nullptr, *Img_Fade_ScienceClass = nullptr;
  Text *Text_SciencePoint = nullptr, *Text_ScienceLevelNum = nullptr, *Text_RewardPoint_Science = nullptr;

  // A class won.
  Object* Obj_FieldRewardClass = nullptr;
  Image* Img_RewardClassPortrait = nullptr;
  Text *Text_RewardClassName = nullptr, *Text_RewardClassExplain = nullptr;

  // Practice.
  Object* Obj_FieldPracticeClass = nullptr;
  Image *Img_PracticeClassPortrait = nullptr, *Img_PracticeBar_Front = nullptr;
  Text *Text_PracticeClassName = nullptr, *Text_PracticePoint = nullptr;

  // What leads from one of the last three to the next.
  Object *Obj_Button_RewardClass = nullptr, *Obj_Fade_RewardClass = nullptr;
  Image* Img_Fade_RewardClass = nullptr;

 protected:
  bool ending_due_ = false;
};

}  // namespace spelltide

// The controller of the menu scene: the intro, the title screen and every panel that opens from it.
//
// Nothing happens until the save files have been read; Z_GPGSManager then calls Start_Intro or MainMenuInformation.
// Panels are independent objects, and whatever spends points or changes a setting is saved at once.
#pragma once

#include <vector>

#include "battle/areas.h"
#include "engine/behaviour.h"
#include "menu/exit_dialog.h"
#include "menu/panels.h"

namespace spelltide {

class V_Ability_Manager;
class V_ArtifactShow;
class V_Select_Class;
class V_SoundManager;
class Z_GPGSManager;

class A_MainMenuInformation : public Behaviour,
                              public TitleScreen,
                              public IntroScreen,
                              public ClassPanel,
                              public AreaPanel,
                              public AutoSavePanel,
                              public ResearchPanel,
                              public ExperimentPanel,
                              public JournalPanel,
                              public BookPanel,
                              public OptionPanel,
                              public RankPanel,
                              public ExitDialog {
 public:
  static constexpr int kSpecialArea = area_id::kCrucible;
  static constexpr int kSpecialAreaFee = 1000;

  V_SoundManager* Script_SoundManager = nullptr;
  Z_GPGSManager* Script_GPGSManager = nullptr;
  V_Ability_Manager* Script_AbilityManager = nullptr;
  V_ArtifactShow* Script_ArtifactShow = nullptr;

  // What is selected; 0 for nothing.
  int SelectClassID = 0, Select_ResearchID = 0, Select_ExperimentID = 0;
  int Select_ResearchCost = 0;
  int IntroNum = 0;                         // pages turned
  std::vector<Object*> List_ObjClassSheet;  // in class order

  // main_menu.cpp
  void MainMenuInformation();
  void Update() override;
  void Button_GameExit_IN();
  void Button_GameExit_OUT();
  void Button_GameExit_ON();
  void Button_FieldRank_IN();
  void Button_FieldRank_OUT();

  // intro.cpp
  void Start_Intro();
  void ButtonClick_Intro();

  // classes.cpp
  void Create_Class();
  // Selecting the selected class deselects it.
  void Select_Class(int PSelectClassID);
  void ButtonClick_StartGame();
  void Button_Class_OUT();

  // areas.cpp
  void Area_Information(int PAreaID);
  void Button_FieldArea_IN();
  void Button_FieldArea_OUT();
  void Button_AreaMoveL();
  void Button_AreaMoveR();
  void Button_AreaStart();
  void Button_AreaSpecialSheet_Start();
  void Button_AreaSpecialSheet_OUT();
  void Button_AutoSave_IN();
  void Button_AutoSave_OUT();

  // research.cpp
  void Button_Research_IN();
  void Button_Research_OUT();
  void Button_Research(int Button_Tagint);
  void Button_ResearchBackGround();
  void Button_Research_Select();
  void Button_Research_Cancel();
  void Button_ResearchPurchase_IN();
  void Button_ResearchPurchase_OUT();
  void Button_ResearchPurchase_Select();

  // experiments.cpp
  void Button_FieldExperiment_IN();
  void Button_FieldExperiment_OUT();
  void Button_Experiment(int Button_Tagint);
  void Button_Experiment_Sale();
  void Button_Experiment_Select();

  // journal.cpp

  void Journal_Information(int JournalNum);
  void Button_FieldJournal_IN();
  void Button_FieldJournal_OUT();
  void Button_JournalASelect();
  void Button_JournalBSelect();
  void Button_JournalShow(Object* PObjJournal, int PJournalID);
  void Button_JournalShow_OUT();

  // book.cpp
  void Book_Information();
  void BookInf(int PJournalID);
  void Button_Book_IN();
  void Button_Book_OUT();
  void Button_Book(BookTab tab);

  // options.cpp
  void Button_Option_IN();
  void Button_Option_OUT();
  void Button_Language_Korea() { ChangeLanguage(kKorean); }
  void Button_Language_English() { ChangeLanguage(kEnglish); }
  void Button_SoundON();
  void Button_SoundOFF();
  void Button_JoyStickFixON();
  void Button_JoyStickFixOFF();
  void Button_JoyStickSize(int size);
  void Button_JoyStickLocation(int location);

 private:
  // Clicks the button, and shows or hides the panel.
  void Open(Object* panel, Object* button);
  void Close(Object* panel, Object* button);
  void PlayTap();
  void Save();
  void ShowTexts();
  void ShowPoints();
  void ApplyEnglishLayout();
  void GoBack();
  Routine Fade_IN();

  Routine Play_IntroPage(int page);
  Routine Play_IntroEnd();
  Routine Play_TitleImgFront();
  Routine Play_TitleImgBack();

  // The class itself, or its mastered form.
  static int BattleFormOf(int class_id);
  V_Select_Class& SheetOf(int class_id) const;
  void ShowSelectedClass();

  void Areas_Information();
  void MoveArea(Object* button, int step);
  void OpenSpecialSheet();
  void StartBattle(Object* button);

  void Research_Information();
  void PaintNode(int node);
  void ShowSelectedNode();
  void SelectNode(int node);
  void MoveResearchPoint(Object* button, int placed);
  void ShowResearchOffer();

  void ShowSubjects();
  void ShowSelectedSubject();
  Routine Play_Experiment();

  void ShowJournalTab(bool first);

  void FillSheetTab(BookTab tab, const std::vector<int>& ids);
  void FillArtifactTab();

  void ChangeLanguage(int language);
  void Show_LanguageOption();
  void Show_SoundOption();
  void Show_JoyStickFixOption();
  void Show_JoyStickLocationOption();
  void Show_JoyStickSizeOption();

  bool leaving_ = false;  // the screen is fading to a battle
};

}  // namespace spelltide

// Entering the menu, the back key and leaving the game.
#include "menu/main_menu.h"

#include "database/gpgs_manager.h"
#include "database/journal.h"
#include "database/texts.h"
#include "engine/application.h"
#include "menu/display.h"
#include "sound_controls/sound_manager.h"

namespace spelltide {
namespace {

constexpr int kMenuMusic = 10;

}  // namespace

// The music starts near the end because Show_SoundOption has by then set the volumes from the
// stored setting. Four of the five option calls also save, so merely entering the menu writes the
// save data.
void A_MainMenuInformation::MainMenuInformation() {
  ShowTexts();
  DB::Scene_Present = view_name::kMainMenu;
  Start(&A_MainMenuInformation::Fade_IN);
  if (DB::Game_IsAutoSave) Obj_FieldAutoSave->SetActive(true);

  Img_TitleBack->color = Color::Bytes(80, 255, 200);
  Start(&A_MainMenuInformation::Play_TitleImgFront);
  Start(&A_MainMenuInformation::Play_TitleImgBack);

  Show_LanguageOption();
  Show_SoundOption();
  Show_JoyStickFixOption();
  Show_JoyStickLocationOption();
  Show_JoyStickSizeOption();

  ShowPoints();
  Research_Information();
  ShowSubjects();
  Start(&A_MainMenuInformation::Play_Experiment);
  for (const int first : kJournalParts) {
    for (const int id : JournalIds(first)) Journal_Information(id);
  }
  ShowJournalTab(true);
  Book_Information();
  Areas_Information();
  Script_SoundManager->PlaySound(Sound::BGM, kMenuMusic);

  // After a battle the next one is a single tap away.
  if (std::exchange(DB::Game_IsStartBattle, false)) {
    Obj_FieldClass->SetActive(true);
    Obj_FieldArea->SetActive(true);
  }
  Create_Class();
}

void A_MainMenuInformation::ShowTexts() {
  DB::ShowLabels(Array_TextLanguage_MainMenu, col::kMainMenu);
  DB::ShowLabels(Array_TextLanguage_AutoSave, col::kAutoSave);
  DB::ShowLabels(Array_TextLanguage_Class, col::kClassChoice);
  DB::ShowLabels(Array_TextLanguage_Area, col::kAreaChoice);
  DB::ShowLabels(Array_TextLanguage_Research, col::kResearch);
  DB::ShowLabels(Array_TextLanguage_Expleriment, col::kExperiment);
  DB::ShowLabels(Array_TextLanguage_Option, col::kOption);
  DB::ShowLabels(Array_TextLanguage_GoogleCloud, col::kCloud);
  DB::ShowLabels(Array_TextLanguage_Book, col::kBook);
  DB::ShowLabels(Array_TextLanguage_Journal, col::kJournal);
  DB::ShowLabels(Array_TextLanguage_Exit, col::kExit);
  if (!DB::IsKorean()) ApplyEnglishLayout();
}

// The balance appears in four places at once, so whoever changes DB::Game_Point calls this
// afterwards, or the panels would disagree.
void A_MainMenuInformation::ShowPoints() {
  for (Text* text : {Text_Point, Text_Point_ResearchPurchase, Text_Point_Experiment, Text_Point_AreaSpecialSheet}) {
    text->text = menu::PointsText(DB::Game_Point);
  }
}

Routine A_MainMenuInformation::Fade_IN() {
  co_await FadeOut(*Img_Fade, 20);
  // The routine resumes here only when FadeOut has finished, so the overlay stays active for the
  // whole fade.
  Obj_Fade->SetActive(false);
}

void A_MainMenuInformation::Open(Object* panel, Object* button) {
  Script_SoundManager->Click(button);
  panel->SetActive(true);
}

void A_MainMenuInformation::Close(Object* panel, Object* button) {
  Script_SoundManager->Click(button);
  panel->SetActive(false);
}

void A_MainMenuInformation::PlayTap() { Script_SoundManager->PlaySound(Sound::UI, 1); }

void A_MainMenuInformation::Save() { Script_GPGSManager->SaveLocalData(); }

void A_MainMenuInformation::Update() {
  // While leaving_ is set the screen is fading to a battle, and a back press then must neither
  // close a panel nor raise the exit dialog.
  if (host().device.is_android && Application::BackKeyPressed() && !leaving_) GoBack();
}

// One press closes one thing: the first active panel in the order checked here. With the class and
// area panels both open, the first press closes the area panel, the second the class panel, and a
// third, with nothing else open, raises the exit dialog.
void A_MainMenuInformation::GoBack() {
  if (Obj_CanvasGameExit->active()) return Obj_CanvasGameExit->SetActive(false);

  using Menu = A_MainMenuInformation;
  // The order matters: a panel that opens over another stands before it, as the purchase sheet
  // does before research and an opened entry before the journal. Each is paired with its own close
  // button's handler, so the back key does the same tidying up; Button_Research_OUT, for one, also
  // drops the selection and saves.
  const std::pair<Object*, void (Menu::*)()> panels[] = {
      {Obj_FieldArea, &Menu::Button_FieldArea_OUT},
      {Obj_FieldClass, &Menu::Button_Class_OUT},
      {Obj_FieldResearchPurchase, &Menu::Button_ResearchPurchase_OUT},
      {Obj_FieldResearch, &Menu::Button_Research_OUT},
      {Obj_FieldBook, &Menu::Button_Book_OUT},
      {Obj_FieldExperiment, &Menu::Button_FieldExperiment_OUT},
      {Obj_FieldJournalShow, &Menu::Button_JournalShow_OUT},
      {Obj_FieldJournal, &Menu::Button_FieldJournal_OUT},
  };
  for (const auto& [panel, close] : panels) {
    if (panel->active()) return (this->*close)();
  }

  Z_GPGSManager& cloud = *Script_GPGSManager;
  if (cloud.Obj_FieldLeaderboards->active()) {
    cloud.Button_Leaderboards_OUT();
  } else if (cloud.Obj_FieldCloudSaveWarning->active()) {
    // During a cloud wait the press is swallowed. This branch has already been taken, so it does
    // not fall through to the options or the exit dialog.
    if (!cloud.Obj_FieldCloudWait->active()) cloud.Button_CloudSave_Exit();
  } else if (cloud.Obj_FieldCloudLoadWarning->active()) {
    if (!cloud.Obj_FieldCloudWait->active()) cloud.Button_CloudLoad_Exit();
  } else if (Obj_FieldOption->active()) {
    Button_Option_OUT();
  } else {
    // Shown directly and not through Open, since no button was pressed that could be clicked.
    Obj_CanvasGameExit->SetActive(true);
  }
}

void A_MainMenuInformation::Button_GameExit_IN() { Open(Obj_CanvasGameExit, Obj_ButtonGameExit_IN); }

void A_MainMenuInformation::Button_GameExit_OUT() { Close(Obj_CanvasGameExit, Obj_ButtonGameExit_OUT); }

void A_MainMenuInformation::Button_GameExit_ON() {
  Script_SoundManager->Click(Obj_ButtonGameExit_ON);
  Application::Quit();
}

void A_MainMenuInformation::Button_FieldRank_IN() {
  // Areas count from 1, in the texts as in the scores. The records are written at each opening,
  // before the panel shows.
  for (int area = 1; area <= row::kAreas; ++area) {
    Text_RankBestScore[area]->text = RecordText(DB::Array_AreaBestScoreNum[area]);
  }
  Open(Obj_FieldRank, Obj_ButtonFieldRank_IN);
}

void A_MainMenuInformation::Button_FieldRank_OUT() { Close(Obj_FieldRank, Obj_ButtonFieldRank_OUT); }

}  // namespace spelltide

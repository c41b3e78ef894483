// The parts of the menu scene that its controller reads and writes, panel by panel. The scene sets every one of them.
#pragma once

#include <array>

#include "database/database.h"
#include "engine/text.h"
#include "engine/ui.h"

namespace spelltide {

// The controller inherits these structs, so it uses their members as its own. The buttons that
// open panels are kept here, while the matching OUT button lies with the panel it closes.
struct TitleScreen {
  Image *Img_TitleBack = nullptr, *Img_TitleFront = nullptr;
  // One of the four texts that ShowPoints keeps equal to DB::Game_Point; the others are in the
  // area, research and experiment panels.
  Text* Text_Point = nullptr;
  Object *Obj_ButtonFieldClass_IN = nullptr, *Obj_ButtonFieldResearch_IN = nullptr;
  Object *Obj_ButtonFieldExperiment_IN = nullptr, *Obj_ButtonFieldOption_IN = nullptr;
  Object *Obj_ButtonBook_IN = nullptr, *Obj_ButtonFieldJournal_IN = nullptr;
  Object *Obj_ButtonFieldRank_IN = nullptr, *Obj_ButtonGameExit_IN = nullptr;
  TextGroup Array_TextLanguage_MainMenu{};

  // The object is switched off once Img_Fade has faded out.
  Object* Obj_Fade = nullptr;
  Image* Img_Fade = nullptr;
};

struct IntroScreen {
  Object *Obj_ButtonIntro = nullptr, *Obj_FadeIntro_Back = nullptr;
  Image* Img_Intro = nullptr;
};

// After a battle this panel and the area panel are both activated on entering the menu. The back
// key closes the area panel first and so returns to this one.
struct ClassPanel {
  Object *Obj_FieldClass = nullptr, *Obj_ButtonFieldClass_OUT = nullptr, *Obj_ButtonFieldArea_IN = nullptr;
  Template Obj_ClassSheet;
  Text *Text_ClassName = nullptr, *Text_ClassEffect = nullptr, *Text_ClassPractice = nullptr;
  Text* Text_BattleStart = nullptr;
  TextGroup Array_TextLanguage_Class{};
};

struct AreaPanel {
  Object *Obj_FieldArea = nullptr, *Obj_ButtonFieldArea_OUT = nullptr, *Obj_ButtonAreaStart = nullptr;
  Object *Obj_ButtonAreaMoveL = nullptr, *Obj_ButtonAreaMoveR = nullptr;
  Object* Obj_AreaBestScore = nullptr;
  Image *Img_AreaPortrait = nullptr, *Img_AreaProgressBar_A = nullptr, *Img_AreaProgressBar_B = nullptr;
  Text *Text_AreaName = nullptr, *Text_AreaBestScore = nullptr, *Text_AreaExplain = nullptr;
  Text *Text_AreaPointBonus = nullptr, *Text_AreaEffect = nullptr;
  // Both bounds of a Family are valid indexes, so this one holds three texts, [1] to [3].
  Family<Text*, 1, 3> Text_AreaProgressBar;  // the marks at the start and at the two goals
  TextGroup Array_TextLanguage_Area{};

  // The sheet that asks for the special area's fee.
  Object* Obj_FieldAreaSpecialSheet = nullptr;
  Object *Obj_ButtonFieldAreaSpecialSheet_Start = nullptr, *Obj_ButtonFieldAreaSpecialSheet_OUT = nullptr;
  Text *Text_AreaSpecialSheet_Explain = nullptr, *Text_AreaSpecialSheet_Start = nullptr;
  Text *Text_AreaSpecialSheet_Cost = nullptr, *Text_Point_AreaSpecialSheet = nullptr;
};

// Obj_FieldAutoSave is shown on entering the menu when DB::Game_IsAutoSave is set.
struct AutoSavePanel {
  Object *Obj_FieldAutoSave = nullptr, *Obj_ButtonAutoSave_IN = nullptr, *Obj_ButtonAutoSave_OUT = nullptr;
  TextGroup Array_TextLanguage_AutoSave{};
};

// Nodes are numbered from 1 in both families, the same number that indexes
// DB::Array_Research_Level. That leaves 0 free to mean that no node is selected.
struct ResearchPanel {
  Object *Obj_FieldResearch = nullptr, *Obj_ButtonFieldResearch_OUT = nullptr;
  Family<Image*, 1, row::kResearchNodes> Array_ReseachPortrait;
  // Takes the portrait's colour. For a node that is neither learned nor selected its alpha is 0,
  // so it is active but invisible.
  Family<Image*, 1, row::kResearchNodes> Array_ResearchFrame;
  Text *Text_ResearchName = nullptr, *Text_ResearchLevel = nullptr, *Text_ResearchEffect = nullptr;
  Text* Text_ResearchPoint = nullptr;
  // Select places a research point on the selected node and Cancel takes one back. Both are active
  // only while a node is selected; otherwise Obj_ButtonResearchPurchase_IN is active instead.
  Object *Obj_ButtonResearch_Select = nullptr, *Obj_ButtonResearch_Cancel = nullptr;
  Text *Text_ButtonResearch_Select = nullptr, *Text_ButtonResearch_Cancel = nullptr;
  Object* Obj_ButtonResearchPurchase_IN = nullptr;
  Text* Text_ButtonResearchPurchase_IN = nullptr;
  TextGroup Array_TextLanguage_Research{};

  // The sheet that sells research points.
  Object* Obj_FieldResearchPurchase = nullptr;
  Object *Obj_ButtonResearchPurchase_Select = nullptr, *Obj_ButtonResearchPurchase_OUT = nullptr;
  // P shows the present research level and U the next, such as 4 and 5. At the highest level U and
  // the arrow are hidden and P is moved to a place of its own.
  Object *Obj_ResearchPurchase_Level_P = nullptr, *Obj_ResearchPurchase_Level_U = nullptr;
  Object* Obj_ResearchPurchase_Display = nullptr;  // the arrow between the two levels
  Text *Text_ResearchPurchase_Level_P = nullptr, *Text_ResearchPurchase_Level_U = nullptr;
  Text *Text_ResearchPurchase_Explain = nullptr, *Text_ResearchPurchase_Cost = nullptr;
  Text* Text_Point_ResearchPurchase = nullptr;
};

// The three families have the same bounds, 1 to row::kSubjects, so a subject has one number in all
// of them.
struct ExperimentPanel {
  Object *Obj_FieldExperiment = nullptr, *Obj_ButtonFieldExperiment_OUT = nullptr;
  Family<Image*, 1, row::kSubjects> Array_Experiment_Motion;
  Family<Image*, 1, row::kSubjects> Array_Experiment_Shadow;
  Family<Object*, 1, row::kSubjects> Array_Experiment_Lock;
  Object *Obj_ExperimentInf = nullptr, *Obj_ButtonExperiment_Sale = nullptr, *Obj_ButtonExperiment_Select = nullptr;
  Text *Text_ExperimentName = nullptr, *Text_ExperimentExplain = nullptr, *Text_ExperimentEffect = nullptr;
  Text *Text_ExperimentCost = nullptr, *Text_ExperimentSelect = nullptr, *Text_Point_Experiment = nullptr;
  TextGroup Array_TextLanguage_Expleriment{};
};

// The list with its two parts, and one entry opened over it. The back key looks at the opened
// entry first, so it closes before the list does.
struct JournalPanel {
  Object *Obj_FieldJournal = nullptr, *Obj_ButtonFieldJournal_OUT = nullptr;
  Object *Obj_FieldJournalA = nullptr, *Obj_FieldJournalB = nullptr;
  Object *Obj_ButtonJournalASelect = nullptr, *Obj_ButtonJournalBSelect = nullptr;
  // By journal id. The children of each are its picture, its name and its cover.
  std::array<Object*, 80> Array_JournalButton{};
  TextGroup Array_TextLanguage_Journal{};

  // One entry, opened.
  Object *Obj_FieldJournalShow = nullptr, *Obj_ButtonFieldJournalShow_OUT = nullptr, *Obj_JournalExplain = nullptr;
  Text *Text_JournalName = nullptr, *Text_JournalExplain = nullptr, *Text_JournalEffect = nullptr;
  Image* Img_JournalPortrait = nullptr;
};

// Starts at 1 so that a tab can index the families of BookPanel directly: kBookArtifacts is 4,
// their last index. Another tab needs wider bounds there too.
enum BookTab { kBookItems = 1, kBookAbilities, kBookMagic, kBookArtifacts };

struct BookPanel {
  Object *Obj_FieldBook = nullptr, *Obj_ButtonBook_OUT = nullptr;
  // By BookTab.
  Family<Object*, 1, 4> Obj_ButtonBook;
  // For each tab the page, its content and the parent of its entries are separate objects under
  // the same index.
  Family<Object*, 1, 4> Obj_FieldGroundBook;    // the page, a scroll area
  Family<Object*, 1, 4> Obj_FieldBook_Content;  // what slides behind it
  Family<Object*, 1, 4> Obj_FieldBook_Entries;  // the entries' parent, in the content
  Object* Obj_FieldBook_ArtifactZeroExplain = nullptr;
  Text *Text_BookArifactNum = nullptr, *Text_ArtifactDetail_Effect = nullptr;
  Template Obj_Ability, Obj_Artifact;
  TextGroup Array_TextLanguage_Book{};
};

// Each choice has its own text, and the chosen one is lit while the rest of its row is dimmed. A
// row's texts are told apart by pointer, so no text may stand twice in a row.
struct OptionPanel {
  Object *Obj_FieldOption = nullptr, *Obj_ButtonFieldOption_OUT = nullptr;
  Text *Text_Language_Korea = nullptr, *Text_Language_English = nullptr;
  Text *Text_SoundON = nullptr, *Text_SoundOFF = nullptr;
  Text *Text_JoyStickFixON = nullptr, *Text_JoyStickFixOFF = nullptr;
  // The index equals the stored setting, 1 to 3. The members behind it count from 0, so size 2 is
  // members[1].
  Family<Text*, 1, 3> Text_JoyStickSize;
  Family<Text*, 1, 3> Text_JoyStickLocation;
  Object* Obj_JoyStickFixLimitGround = nullptr;  // over the locations, which only a fixed stick has
  Object* Obj_LimitGround = nullptr;             // over everything, while the language changes
  TextGroup Array_TextLanguage_Option{};
  TextGroup Array_TextLanguage_GoogleCloud{};
};

// The texts are indexed by area number and rewritten each time the panel is opened by its button,
// so they need no update when a record changes.
struct RankPanel {
  Object *Obj_FieldRank = nullptr, *Obj_ButtonFieldRank_OUT = nullptr;
  Family<Text*, 1, row::kAreas> Text_RankBestScore;
};

}  // namespace spelltide

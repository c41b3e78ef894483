// The journal: two tabs of entries, each covered until battles have reached its goal.

#include "database/journal.h"
#include "menu/display.h"
#include "menu/main_menu.h"

namespace spelltide {

// Relies on the order of the entry's children: 0 is the portrait, 1 the name and 2 the cover. An
// entry that is not reached stays covered and disabled, and returns before its picture and name
// are filled in.
void A_MainMenuInformation::Journal_Information(int JournalNum) {
  Object* entry = Array_JournalButton.at(JournalNum);
  const bool reached = IsJournalComplete(JournalNum);
  SetPressable(entry, reached);
  entry->child(2).SetActive(!reached);
  if (!reached) return;
  entry->child(0).Get<Image>()->sprite = DB::SpriteList_JournalPortrait[JournalNum];
  entry->child(1).Get<Text>()->text = DB::Dictionary_Explain.Text(JournalNum, col::kJournalName);
}

// Each page is switched along with its tab, so exactly one of the two is open.
void A_MainMenuInformation::ShowJournalTab(bool first) {
  menu::ShowTab(Obj_ButtonJournalASelect, first);
  menu::ShowTab(Obj_ButtonJournalBSelect, !first);
  Obj_FieldJournalA->SetActive(first);
  Obj_FieldJournalB->SetActive(!first);
}

void A_MainMenuInformation::Button_JournalASelect() {
  PlayTap();
  ShowJournalTab(true);
}

void A_MainMenuInformation::Button_JournalBSelect() {
  PlayTap();
  ShowJournalTab(false);
}

void A_MainMenuInformation::Button_FieldJournal_IN() { Open(Obj_FieldJournal, Obj_ButtonFieldJournal_IN); }

void A_MainMenuInformation::Button_FieldJournal_OUT() { Close(Obj_FieldJournal, Obj_ButtonFieldJournal_OUT); }

// Fills in the whole page before opening it, so the entry shown last does not appear. The pressed
// entry is handed to Open in the place where the other panels pass their opening button.
void A_MainMenuInformation::Button_JournalShow(Object* PObjJournal, int PJournalID) {
  const bool opens_second_area = DB::Dictionary_Explain.Int(PJournalID, col::kJournalRewardArea) == 1;
  Text_JournalName->text = DB::Dictionary_Explain.Text(PJournalID, col::kJournalName);
  Text_JournalExplain->text = DB::Dictionary_Explain.Lines(PJournalID, col::kJournalLines);
  Text_JournalEffect->text = JournalRewardText(PJournalID, opens_second_area ? " " : "");
  // The place of the text depends on the entry, so it is set anew each time.
  Obj_JournalExplain->position = JournalTextPlace(PJournalID);
  Img_JournalPortrait->sprite = DB::SpriteList_JournalPortrait[PJournalID];
  Open(Obj_FieldJournalShow, PObjJournal);
}

// Closes only the entry's page; the journal itself stays as it was.
void A_MainMenuInformation::Button_JournalShow_OUT() { Close(Obj_FieldJournalShow, Obj_ButtonFieldJournalShow_OUT); }

}  // namespace spelltide

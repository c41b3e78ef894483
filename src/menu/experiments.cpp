// The experiment subjects: bodies for the player, bought once and applied one at a time.
#include "database/texts.h"
#include "menu/display.h"
#include "menu/main_menu.h"
#include "sound_controls/sound_manager.h"

namespace spelltide {
namespace {

constexpr Color kSelectedShadow = White(225 / 255.0f);
constexpr Color kAppliedShadow{1, 0, 0, 155 / 255.0f};
constexpr Color kPlainShadow = Black(50 / 255.0f);

// Subjects share the ability table, in rows starting after kSubjectOffset, and their price is in
// the column that holds the required level for abilities.
int PriceOf(int subject) { return DB::Dictionary_Ability.Int(row::kSubjectOffset + subject, col::kRequiredLevel); }

// Applied is the body in use, selected the one being looked at; this label tells whether they are
// the same.
std::string SelectLabel(int subject) {
  const bool applied = subject == DB::Game_ApplyExperimentID;
  return Colored(applied ? "FF7D7D" : "FFFFFF", DB::Label(col::kExperiment, applied ? 4 : 3)) + " ";
}

}  // namespace

void A_MainMenuInformation::ShowSubjects() {
  for (int subject = 1; subject <= row::kSubjects; ++subject) {
    const Color resting = subject == DB::Game_ApplyExperimentID ? kAppliedShadow : kPlainShadow;
    // The selected subject's shadow hides the applied one's, which comes back when the selection
    // moves on.
    Array_Experiment_Shadow[subject]->color = subject == Select_ExperimentID ? kSelectedShadow : resting;
    Array_Experiment_Lock[subject]->SetActive(!DB::Array_ExperimentON[subject]);
  }
  Obj_ExperimentInf->SetActive(Select_ExperimentID != 0);
  if (Select_ExperimentID != 0) ShowSelectedSubject();
}

// Needs a selected subject: with 0 it would read the row before the first one.
void A_MainMenuInformation::ShowSelectedSubject() {
  const int subject = Select_ExperimentID;
  const auto text = [&](col::Name column) {
    return DB::Dictionary_Ability.Text(row::kSubjectOffset + subject, column);
  };
  Text_ExperimentName->text = text(col::kName);
  Text_ExperimentSelect->text = SelectLabel(subject);
  Text_ExperimentExplain->text = text(col::kLines[0]) + "\n" + text(col::kLines[1]);
  Text_ExperimentEffect->text = text(col::kLines[2]);

  const bool affordable = DB::Game_Point >= PriceOf(subject);
  Text_ExperimentCost->text = menu::PointsText(PriceOf(subject));
  Text_ExperimentCost->color = affordable ? Color{0, 1, 1} : Color{0, 0.6f, 0.6f};
  SetPressable(Obj_ButtonExperiment_Sale, affordable);
  // Exactly one of the two buttons is active: buying before the subject is owned, applying after.
  Obj_ButtonExperiment_Sale->SetActive(!DB::Array_ExperimentON[subject]);
  Obj_ButtonExperiment_Select->SetActive(DB::Array_ExperimentON[subject]);
}

Routine A_MainMenuInformation::Play_Experiment() {
  // Runs through frames 1, 2, 3 and back to 1, as 3 % 3 + 1 is 1. It has no end of its own, and
  // all subjects move in step.
  for (int frame = 1;; frame = frame % 3 + 1) {
    for (int subject = 1; subject <= row::kSubjects; ++subject) {
      Array_Experiment_Motion[subject]->sprite = DB::Dictionary_UnitAllyMotion[subject][0][frame];
    }
    co_await Wait(0.1f);
  }
}

void A_MainMenuInformation::Button_FieldExperiment_IN() {
  ShowPoints();
  Open(Obj_FieldExperiment, Obj_ButtonFieldExperiment_IN);
}

void A_MainMenuInformation::Button_FieldExperiment_OUT() {
  // Clears the selection before closing, so that the panel opens without a subject's details next
  // time.
  Select_ExperimentID = 0;
  ShowSubjects();
  Close(Obj_FieldExperiment, Obj_ButtonFieldExperiment_OUT);
  Save();
}

void A_MainMenuInformation::Button_Experiment(int Button_Tagint) {
  PlayTap();
  // A second tap on the same subject closes its details.
  Select_ExperimentID = Button_Tagint == Select_ExperimentID ? 0 : Button_Tagint;
  ShowSubjects();
}

void A_MainMenuInformation::Button_Experiment_Sale() {
  const int subject = Select_ExperimentID;
  // An owned subject is not charged for again, and the price is compared with the points of this
  // moment, so they cannot fall below zero.
  if (DB::Array_ExperimentON[subject] || DB::Game_Point < PriceOf(subject)) return;
  DB::Game_Point -= PriceOf(subject);
  DB::Array_ExperimentON[subject] = true;
  ShowPoints();
  Script_SoundManager->Click(Obj_ButtonExperiment_Sale);
  // After the purchase is recorded, this removes the lock and puts the apply button in place of
  // the buying one.
  ShowSubjects();
  Save();
}

// Relies on ShowSelectedSubject, which shows this button only for a subject that has been bought.
void A_MainMenuInformation::Button_Experiment_Select() {
  if (Select_ExperimentID != DB::Game_ApplyExperimentID) {
    DB::Game_ApplyExperimentID = Select_ExperimentID;
    ShowSubjects();
    Script_SoundManager->Click(Obj_ButtonExperiment_Select);
  }
  Save();
}

}  // namespace spelltide

/*
 * Create_Artifact turns the pending artifact type into a drawn id, stops time and shows the screen
 * with no slot chosen. Presses on the slots then set chosen_slot_ or open a detail. Taking,
 * leaving and an empty draw all go through EndChoice, which hands over to the ability manager.
 * Abandoning empties a slot at once but leaves the choice open.
 */
#include "abilities/artifact_manager.h"

#include "abilities/ability_manager.h"
#include "abilities/ability_rows.h"
#include "abilities/artifact_show.h"
#include "database/database.h"
#include "engine/random.h"
#include "sound_controls/sound_manager.h"

namespace spelltide {
namespace {

// The highest roll of 1 to 100 that gives each grade; the rolls above give grade A.
struct ChestOdds {
  int type, grade_c, grade_b;
};
constexpr ChestOdds kChestOdds[] = {
    {artifact_type::kPlainChest, 60, 99},
    {artifact_type::kFineChest, 25, 95},
    {artifact_type::kGrandChest, 0, 50},
};

// Returns a copy, because the caller strikes the equipped artifacts from it. An unknown type gives
// an empty list, which ends the choice.
std::vector<int> DrawGrade(int type) {
  if (type == artifact_type::kStartCommon) return DB::List_ArtifactGrade_C;
  if (type == artifact_type::kStartRare) return DB::List_ArtifactGrade_B;
  for (const ChestOdds& chest : kChestOdds) {
    if (chest.type != type) continue;
    // The upper bound is exclusive. A fine chest gives grade C on 1 to 25, B on 26 to 95 and A on
    // 96 to 100; a grand chest has 0 for C, which no roll reaches.
    const int roll = Random::Int(1, 101);
    if (roll <= chest.grade_c) return DB::List_ArtifactGrade_C;
    return roll <= chest.grade_b ? DB::List_ArtifactGrade_B : DB::List_ArtifactGrade_A;
  }
  return {};
}

}  // namespace

void V_Artifact_Manager::Create_Artifact() {
  // Reading the type also clears it, so one chest is drawn only once.
  std::vector<int> candidates = DrawGrade(std::exchange(DB::ArtifactType, 0));
  for (const int equipped : DB::ArtifactID_Equip) RemoveFirst(candidates, equipped);
  if (candidates.empty()) return EndChoice();

  DB::Scene_PresentAdd = choice_name::kArtifact;
  Time::scale = 0;
  ArtifactID_Obtain = Random::Pick(candidates);
  if (!Contains(DB::List_Book_Artifact, ArtifactID_Obtain)) DB::List_Book_Artifact.push_back(ArtifactID_Obtain);

  ShowEquipment(Obj_Artifact_Equip);
  ChooseSlot(0);
  ArtifactObtain.Show_ArtifactDetail(ArtifactID_Obtain);
}

void V_Artifact_Manager::Button_ArtifactSheetSelect(int EquipID) {
  ArtifactID_SelectEquip = EquipID;
  if (!IsSlot(EquipID)) return;
  const int held = DB::ArtifactID_Equip[EquipID];
  held != 0 ? ArtifactDetailA.Show_ArtifactDetail(held) : ChooseSlot(EquipID);
}

void V_Artifact_Manager::ChooseSlot(int slot) {
  chosen_slot_ = slot;
  // Slot 0 matches no equipment sheet, so it unmarks them all and disables the select button.
  for (X_Select_Artifact* sheet : Obj_Artifact_Equip) sheet->SetChosen(sheet->SheetTagInt == slot);
  SetPressable(Obj_Button_ArtifactSelect, slot != 0);
}

void V_Artifact_Manager::Button_ArtifactSelect() {
  Script_SoundManager->Click(Obj_Button_ArtifactSelect);
  if (chosen_slot_ != 0) DB::ArtifactID_Equip[chosen_slot_] = ArtifactID_Obtain;
  // Must come before EndChoice, as the rebuild at the end of the choice pays the healing out.
  QueueHealForMaxLife(ArtifactID_Obtain);
  EndChoice();
}

void V_Artifact_Manager::Button_ArtifactIgnore() {
  Script_SoundManager->Click(Obj_Button_ArtifactIgnore);
  EndChoice();
}

void V_Artifact_Manager::EndChoice() {
  // Set here too, since an empty draw gets here before Create_Artifact has set it.
  DB::Scene_PresentAdd = choice_name::kArtifact;
  Script_AbilityManager->End_Ability();
}

void V_Artifact_Manager::Button_ArtifactDetail_OUT() {
  Script_SoundManager->Click(Obj_Button_ArtifactDetailA_OUT);
  ArtifactDetailA.Hide();
}

void V_Artifact_Manager::Button_ArtifactDetail_Abandon() {
  // The emptied slot is not chosen by this; it takes another press to receive the artifact.
  if (IsSlot(ArtifactID_SelectEquip)) DB::ArtifactID_Equip[ArtifactID_SelectEquip] = 0;
  // Both, because the view can be opened over a chest.
  ShowEquipment(Obj_Artifact_Equip);
  ShowEquipment(Script_ArtifactShow->Obj_Artifact_Equip);
  Script_SoundManager->Click(Obj_Button_ArtifactDetailA_Abandon);
  ArtifactDetailA.Hide();
}

}  // namespace spelltide

// The class panel.
#include <fmt/format.h>

#include "abilities/ability_rows.h"
#include "battle/rewards.h"
#include "database/texts.h"
#include "menu/entries.h"
#include "sound_controls/sound_manager.h"

namespace spelltide {
namespace {

constexpr Color kSelected{1, 1, 0.65f};
constexpr int kColumns = 4;
constexpr int kMostLines = 3;

// The array starts at the first class, so its index is the id less kFirstClass; at() throws for an
// id outside it.
int Practice(int class_id) { return DB::Array_AbilityClassPractice.at(class_id - row::kFirstClass); }
bool IsMastered(int class_id) { return Practice(class_id) >= kMasteredPractice; }

// OpenEffectLine leaves its colour tag open. Each further line therefore closes the one before it,
// after the comma, and the last is closed at the end. With no lines the result is empty, without
// even the line break.
std::string EffectText(int id) {
  const int lines = std::min(DB::Dictionary_Ability.Int(id, col::kLineCount), kMostLines);
  if (lines < 1) return "";
  std::string text = "\n" + OpenEffectLine(id, 1);
  for (int line = 2; line <= lines; ++line) text += ",  </color>" + OpenEffectLine(id, line);
  return text + "</color>";
}

}  // namespace

// Redraws the whole sheet from the database, so it can be called after any change. For the
// portrait's tint, being selected counts before being mastered.
void V_Select_Class::Show(bool selected) {
  const int id = object().number();
  const bool obtained = Contains(DB::List_AbilityClassObtain, id);
  object().SetScale(selected ? 0.58f : kRestingScale);
  SetPressable(&object(), obtained);
  Img_Portrait->sprite = DB::SpriteList_AbilityPortrait[id];
  Img_Portrait->color = selected ? kSelected : IsMastered(id) ? kMasteredClassTint : White();
  Text_Name->text = AbilityName(id);
  Obj_Lock->SetActive(!obtained);
  Obj_Selected->SetActive(selected);
}

void V_Select_Class::Button_SelectClass() {
  menu_.Script_SoundManager->PlaySound(Sound::UI, 1);
  menu_.Select_Class(object().number());
}

int A_MainMenuInformation::BattleFormOf(int class_id) {
  return IsMastered(class_id) ? class_id + row::kMasteredClassOffset : class_id;
}

// Relies on List_ObjClassSheet being in id order without gaps, as Create_Class fills it.
V_Select_Class& A_MainMenuInformation::SheetOf(int class_id) const {
  return *List_ObjClassSheet.at(class_id - row::kFirstClass)->Get<V_Select_Class>();
}

void A_MainMenuInformation::Create_Class() {
  // Empties the list along with the old sheets, so the method can be called again.
  for (Object* sheet : std::exchange(List_ObjClassSheet, {})) sheet->Destroy();
  for (int id = row::kFirstClass; id <= row::kLastClass; ++id) {
    const int column = (id - row::kFirstClass) % kColumns, line = (id - row::kFirstClass) / kColumns;
    Object& sheet = Obj_FieldClass->Instantiate(Obj_ClassSheet, {130.0f * column - 195, 245 - 138.0f * line, 0});
    sheet.SetName(id);
    // Has to come before SheetOf, which looks the sheet up in this list.
    List_ObjClassSheet.push_back(&sheet);
    SheetOf(id).Show(false);
  }

  // A reference, so the mastered form is turned back into the plain class in the database itself.
  int& last = DB::Game_BattleClassID;
  if (last >= row::kFirstClass + row::kMasteredClassOffset) last -= row::kMasteredClassOffset;
  // Select_Class treats a repeated choice as a deselection, so the old selection has to be cleared
  // before the last class is chosen again.
  SelectClassID = 0;
  Select_Class(last >= row::kFirstClass && last <= row::kLastClass ? last : 0);
}

// Choosing the selected class again clears the choice, and 0 clears it in any case. The old sheet
// is redrawn first, while SelectClassID still names it.
void A_MainMenuInformation::Select_Class(int PSelectClassID) {
  if (SelectClassID != 0) SheetOf(SelectClassID).Show(false);
  SelectClassID = PSelectClassID == SelectClassID ? 0 : PSelectClassID;

  const bool any = SelectClassID != 0;
  SetPressable(Obj_ButtonFieldArea_IN, any);
  Text_BattleStart->color = any ? Color{1, 0.5f, 0.25f} : Grey(0.4f);
  if (any) return ShowSelectedClass();
  Text_ClassName->text = Colored("FFFFFF", DB::Label(col::kClassChoice, 1));
  Text_ClassEffect->text = Colored("FFFFFF", DB::Label(col::kClassChoice, 2));
  Text_ClassPractice->text = "";
}

void A_MainMenuInformation::ShowSelectedClass() {
  const int id = SelectClassID;
  SheetOf(id).Show(true);
  Text_ClassName->text = AbilityName(id);
  Text_ClassName->color = kSelected;
  if (IsMastered(id)) {
    Text_ClassPractice->text = DB::Label(col::kClassChoice, 5);
    Text_ClassPractice->color = kMasteredColor;
  } else {
    Text_ClassPractice->text = fmt::format("{} : {}%", DB::Label(col::kClassChoice, 4), Practice(id));
    Text_ClassPractice->color = Color::Bytes(255, 135, 0);
  }
  // Name and practice belong to the plain class, but the effects shown are those of the form that
  // will fight.
  Text_ClassEffect->text = EffectText(BattleFormOf(id));
}

void A_MainMenuInformation::ButtonClick_StartGame() { Open(Obj_FieldClass, Obj_ButtonFieldClass_IN); }

void A_MainMenuInformation::Button_Class_OUT() {
  Close(Obj_FieldClass, Obj_ButtonFieldClass_OUT);
  // Also disables the way to the area panel, which needs a class.
  Select_Class(0);
}

}  // namespace spelltide

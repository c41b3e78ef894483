// The combination screen: two mastered spells are picked, and make one combined ability.
#include "abilities/ability_manager.h"
#include "abilities/ability_rows.h"
#include "abilities/ingredient_button.h"
#include "battle/battle_manager.h"
#include "sound_controls/sound_manager.h"

namespace spelltide {
namespace {

constexpr Color kPlainTint{1, 1, 1};
constexpr Color kSpentTint{1, 0.75f, 0.75f};
constexpr Color kFirstPickTint{1, 1, 0.55f};
constexpr Color kSecondPickTint{0.75f, 1, 0.75f};

std::vector<int>& masters = C_Battle_Manager::List_AbilityFunction_MasterID;
std::vector<int>& obtainable = C_Battle_Manager::List_AbilityFunction_ApplyID;

// Combination rows are consecutive, so row kFirstCombination + 2 finds its ingredients at index 2
// of both lists; at() throws on an id outside them.
int FirstIngredient(int combination) { return DB::List_AbilityFunction01.at(combination - row::kFirstCombination); }
int SecondIngredient(int combination) { return DB::List_AbilityFunction02.at(combination - row::kFirstCombination); }
std::vector<int> AllCombinations() { return DB::AbilityRows(row::kFirstCombination, row::kCombinationCount); }

// Rebuilds the whole list from the masters, so it has to run after each change to them. A
// combination counts only while both of its ingredients are there.
void FindObtainable() {
  obtainable.clear();
  for (const int id : AllCombinations()) {
    if (Contains(masters, FirstIngredient(id)) && Contains(masters, SecondIngredient(id))) obtainable.push_back(id);
  }
}

}  // namespace

void V_Ability_Manager::RecordMastery(int spell) {
  const auto before = obtainable.size();
  masters.push_back(spell);
  FindObtainable();
  // A longer list means that this spell completed a pair, so the delay is dropped and the next
  // level-up can offer the combination.
  if (obtainable.size() > before) AbilityFunction_DelayNum = 0;
}

void V_Ability_Manager::Start_AbilityFunction() {
  AbilityFunction_SelectID_1 = AbilityFunction_SelectID_2 = 0;
  for (X_Select_AbilityFunction* button : Array_ButtonAbilityFunction) {
    button->SetTint(kPlainTint);
    button->SetInteractable(false);
  }
  // Only first ingredients can open a pair; OfferPartners then enables the second ones. A spell
  // that serves just as a second ingredient stays dimmed here.
  for (const int id : obtainable) Array_ButtonAbilityFunction[FirstIngredient(id)]->SetInteractable(true);
  for (const int id : AllCombinations()) {
    if (!DB::HasLearned(id)) continue;
    Array_ButtonAbilityFunction[FirstIngredient(id)]->SetTint(kSpentTint);
    Array_ButtonAbilityFunction[SecondIngredient(id)]->SetTint(kSpentTint);
  }
  ShowCombinationPanel(1);
  Obj_CanvasAbilityFunction->SetActive(true);
}

// Pressing a pick again takes it back.
void V_Ability_Manager::Button_AbilityFunction(int PAbilityID) {
  int& first = AbilityFunction_SelectID_1;
  int& second = AbilityFunction_SelectID_2;
  // Taking back the first pick drops the second with it, since the partners depend on the first.
  if (PAbilityID == first) return Start_AbilityFunction();
  if (first == 0) {
    first = PAbilityID;
    Array_ButtonAbilityFunction[first]->SetTint(kFirstPickTint);
    return OfferPartners();
  }

  // With 5 as the second pick, pressing 5 again clears it and returns to the partners, while
  // pressing 7 puts 7 in its place and shows the new result.
  if (second != 0) Array_ButtonAbilityFunction[second]->SetTint(kPlainTint);
  second = PAbilityID == second ? 0 : PAbilityID;
  if (second == 0) return OfferPartners();
  Array_ButtonAbilityFunction[second]->SetTint(kSecondPickTint);
  ShowCombination();
}

void V_Ability_Manager::OfferPartners() {
  const int first = AbilityFunction_SelectID_1;
  for (int spell = kFirstIngredient; spell <= kLastIngredient; ++spell) {
    const bool partner = std::ranges::any_of(
        obtainable, [&](int id) { return FirstIngredient(id) == first && SecondIngredient(id) == spell; });
    // The first pick stays pressable so that it can be taken back.
    Array_ButtonAbilityFunction[spell]->SetInteractable(partner || spell == first);
  }
  Text_AbilityFunction02_Name->text = AbilityName(first);
  Img_AbilityFunction02_Portrait->sprite = DB::SpriteList_AbilityPortrait[first];
  ShowCombinationPanel(2);
}

void V_Ability_Manager::ShowCombination() {
  // OfferPartners enables only spells that complete an obtainable pair, so a match is found here;
  // without one the previous id would remain in use.
  for (const int id : obtainable) {
    if (FirstIngredient(id) == AbilityFunction_SelectID_1 && SecondIngredient(id) == AbilityFunction_SelectID_2) {
      AbilityFunction_ApplyID = id;
    }
  }
  Text_AbilityFunction03_Name->text = AbilityName(AbilityFunction_ApplyID);
  Text_AbilityFunction03_Explain->text =
      AbilityName(AbilityFunction_SelectID_2) + " " + DB::Label(col::kBattleInformation, 21);
  // The reference is to the text on the panel itself, so the lines appended below appear there
  // directly.
  std::string& effect = Text_AbilityFunction03_Effect->text = EffectLine(AbilityFunction_ApplyID, 1);
  for (int line = 2; line <= std::ssize(col::kLines); ++line)
    effect += "\n" + EffectLine(AbilityFunction_ApplyID, line);
  Img_AbilityFunction03_Portrait->sprite = DB::SpriteList_AbilityPortrait[AbilityFunction_ApplyID];
  Img_AbilityFunction03_Ingredient[0]->sprite = DB::SpriteList_AbilityPortrait[AbilityFunction_SelectID_1];
  Img_AbilityFunction03_Ingredient[1]->sprite = DB::SpriteList_AbilityPortrait[AbilityFunction_SelectID_2];
  ShowCombinationPanel(3);
}

void V_Ability_Manager::ShowCombinationPanel(int panel) {
  for (Object* field : Field_AbilityFunction) field->SetActive(field == Field_AbilityFunction[panel]);
  SetPressable(Obj_ButtonAbilityFunction_Decision, panel == 3);
}

void V_Ability_Manager::Button_AbilityFunction_Decision() {
  DB::List_AllyAbilityLearn.push_back(AbilityFunction_ApplyID);
  // One entry of each ingredient is spent, so the obtainable list has to be rebuilt before the
  // next offer is drawn.
  RemoveFirst(masters, AbilityFunction_SelectID_1);
  RemoveFirst(masters, AbilityFunction_SelectID_2);
  FindObtainable();
  Script_SoundManager->Click(Obj_ButtonAbilityFunction_Decision);
  // The level goes up before End_Ability, which leads to the next mana cost being worked out from
  // it.
  RaiseLevel();
  End_Ability();
}

void V_Ability_Manager::Button_AbilityFunction_Exit() {
  Script_SoundManager->Click(Obj_ButtonAbilityFunction_OUT);
  // The choice underneath is still open, so its buttons have to react again.
  Ability_SelectON = true;
  Obj_CanvasAbilityFunction->SetActive(false);
}

}  // namespace spelltide

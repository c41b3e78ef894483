/*
 * Fills a sheet from one table row and carries out its pick. OnEnable settles the id, the level
 * and the maximum first, because the texts, the portrait and the pick read them. ShowEffectLines
 * also finds out whether the level is a characteristic one, and the pick later relies on that. A
 * pick changes static state in DB and the manager, then hands control to the manager, which opens
 * the combination choice or ends this one.
 */
#include "abilities/ability_sheet.h"

#include "abilities/ability_manager.h"
#include "abilities/ability_rows.h"
#include "database/database.h"
#include "database/texts.h"
#include "player/ally_unit.h"
#include "sound_controls/sound_manager.h"

namespace spelltide {
namespace {

constexpr std::string_view kGreen = "00FF00";
constexpr int kMostLines = 3;
constexpr float kHealShare = 0.25f;

// What stands in place of a level on the rows that have none.
struct KindMark {
  int first, last;
  const char* mark;
};
constexpr KindMark kKindMarks[] = {
    {row::kHealOffer, row::kHealOffer, ""}, {row::kFirstCombination, 260, "P"},
    {261, 300, "<color=#FFA096>R</color>"}, {row::kFirstCore, 350, "<color=#50C8C8>U</color>"},
    {row::kFirstBookItem, 400, ""},
};

constexpr Family<Color, 1, 6> kOptionTints{{
    Color::Bytes(255, 121, 108),  // damage
    Color::Bytes(255, 147, 255),  // count
    Color::Bytes(129, 255, 101),  // sustain
    Color::Bytes(109, 248, 252),  // speed
    Color::Bytes(255, 211, 50),   // size
    Color::Bytes(151, 138, 255),  // duration and the rest
}};
constexpr Color kCompleteOptionTint = Color::Bytes(182, 182, 182);

// By col::kCharacteristicLevels.
constexpr int* kPendingCharacteristics[] = {&V_Ability_Manager::Ability_ChA_ID, &V_Ability_Manager::Ability_ChB_ID,
                                            &V_Ability_Manager::Ability_ChC_ID};

int BaseOf(int id) { return DB::Dictionary_Ability.Int(id, col::kBaseAbility); }

// An option counts as a level of its spell.
int LevelsLearned(int id) {
  // A spell entered twice, plus one entry of an option based on it, gives 3.
  return static_cast<int>(std::ranges::count_if(DB::List_AllyAbilityLearn,
                                                [id](int learned) { return learned == id || BaseOf(learned) == id; }));
}

// An index outside the list gives 0, on which OnEnable hides the sheet, so slots without an offer
// disappear.
int EntryOrNone(const std::vector<int>& list, int index) {
  return index >= 0 && index < std::ssize(list) ? list[index] : 0;
}

// Two taken of three gives "● ● ○".
std::string Pips(int taken, int most) {
  std::string pips;
  for (int i = 1; i <= most; ++i) pips.append(i > 1 ? " " : "").append(i <= taken ? "●" : "○");
  return pips;
}

}  // namespace

bool X_Select_Ability::IsOption() const { return Apply_AbilityID >= row::kFirstOption; }

void X_Select_Ability::OnEnable() {
  const Use use = DB::Scene_Present == view_name::kLearnedAbilities ? Use::Learned
                  : DB::Scene_Present == view_name::kMainMenu       ? Use::Book
                                                                    : Use::Offer;
  const int number = object().number();
  const int id = Apply_AbilityID =
      use == Use::Book ? number
                       : EntryOrNone(use == Use::Learned ? DB::List_AllyAbilityLearn : DB::List_AbilitySelect, number);
  if (id == 0) return object().SetActive(false);

  // With two entries learned, the learned view shows level 2 and an offer level 3. An option that
  // allows 3 and has all 3 thus reaches 4, and being above the maximum is what marks it as
  // complete. The maximum must therefore be read before anything below asks IsCompleteOption.
  Apply_AbilityLevel = LevelsLearned(id) + (use == Use::Learned ? 0 : 1);
  AbilityLevelMax = DB::Dictionary_Ability.Int(id, col::kMaxLevel);

  object().SetScale(1);
  Button& button = *object().Get<Button>();
  // A complete option stays visible among the offers but cannot be pressed.
  button.interactable = use == Use::Offer && !IsCompleteOption();
  button.shows_state = use == Use::Offer;
  Obj_AbilityEffect->SetActive(!IsCompleteOption());
  if (Obj_AbilityEffect_Master) Obj_AbilityEffect_Master->SetActive(IsCompleteOption());
  if (Obj_RareFrame) Obj_RareFrame->SetActive(id >= row::kFirstCore && id <= row::kCombinationOffer);

  Text_AbilityName->text = AbilityName(id);
  Text_AbilityLevel->text = LevelMarks(use);
  ShowEffectLines(use);
  ShowPortrait();
}

std::string X_Select_Ability::LevelMarks(Use use) const {
  if (IsOption()) {
    // The level is the one a pick would reach, so one less is filled: a sheet at level 3 of 5
    // shows two full pips.
    return Colored(IsCompleteOption() ? "FFFFFF" : "FFFFC8", Pips(Apply_AbilityLevel - 1, AbilityLevelMax));
  }
  for (const KindMark& kind : kKindMarks) {
    if (Apply_AbilityID >= kind.first && Apply_AbilityID <= kind.last) return kind.mark;
  }
  if (use == Use::Book) return Colored(kGreen, "最大级别" + std::to_string(AbilityLevelMax));
  const std::string level = std::to_string(Apply_AbilityLevel);
  return Apply_AbilityLevel < AbilityLevelMax ? "Lv " + level : Colored(kGreen, "级别 " + level);
}

void X_Select_Ability::ShowEffectLines(Use use) {
  const Table& table = DB::Dictionary_Ability;
  const int id = Apply_AbilityID;
  // The line after the listed ones tells what a further level adds. The bolt's effects count from its first level.
  const bool tells_gain = use != Use::Learned && ((!IsOption() && Apply_AbilityLevel >= 2) || id == row::kMagicBullet);
  // A spell with two listed lines shows two when offered at level 1 and three when offered at
  // level 2.
  const int lines = table.Int(id, col::kLineCount) + (tells_gain ? 1 : 0);

  // Cleared on each filling, since the same sheet may have shown another row before; a leftover
  // pointer would make the next pick open a characteristic choice. The first column that matches
  // the level decides which pending id is used, and a row without lines is not looked up.
  characteristic_ = nullptr;
  for (int i = 0; i < std::ssize(col::kCharacteristicLevels) && !characteristic_ && lines != 0; ++i) {
    if (table.Int(id, col::kCharacteristicLevels[i]) == Apply_AbilityLevel)
      characteristic_ = kPendingCharacteristics[i];
  }

  std::string& text = Text_AbilityEffect->text = lines >= 1 ? EffectLine(id, 1) : "";
  for (int line = 2; line <= std::min(lines, kMostLines); ++line) {
    const bool announces = characteristic_ && line == lines;
    text += "\n" + (announces ? Colored(kGreen, DB::Label(col::kBattleInformation, 19)) : EffectLine(id, line));
  }
}

void X_Select_Ability::ShowPortrait() {
  const int id = Apply_AbilityID;
  int pictured = id;
  // A reference into the image, so each assignment below tints the portrait at once, and the
  // accents can read the result back. An option of a kind outside 1 to 6 keeps the tint that the
  // image already has.
  Color& tint = Img_AbilityPortrait->color;
  if (IsOption()) {
    // An option appears as its spell's portrait, told apart by the tint of its kind.
    pictured = BaseOf(id);
    const int kind = DB::Dictionary_Ability.Int(id, col::kCharacteristicId);
    if (IsCompleteOption()) {
      tint = kCompleteOptionTint;
    } else if (kind >= kOptionTints.kFirst && kind <= kOptionTints.kLast) {
      tint = kOptionTints[kind];
    }
  } else if (id >= row::kFirstClass + row::kMasteredClassOffset && id < row::kFirstArtifact - 1) {
    pictured = id - row::kMasteredClassOffset;
    tint = kMasteredClassTint;
  } else {
    tint = White();
  }
  Img_AbilityPortrait->sprite = DB::SpriteList_AbilityPortrait[pictured];

  const Color hue = IsOption() ? tint : AbilityHue(id);
  // Each accent keeps its own transparency and takes only the hue.
  for (Image* accent : Img_Accent) accent->color = hue.WithAlpha(accent->color.a);
}

void X_Select_Ability::Button_SelectAbility() {
  // The first press clears the flag, so a second one, on this sheet or another, does nothing until
  // the flag is set again.
  if (!std::exchange(V_Ability_Manager::Ability_SelectON, false)) return;
  V_Ability_Manager& manager = *Script_AbilityManager;
  const int id = Apply_AbilityID;
  manager.Script_SoundManager->Click(&object());
  if (id == row::kCombinationOffer) return manager.Start_AbilityFunction();

  if (id == row::kHealOffer) {
    // With a maximum life of 200 this heals 50. The heal is not learned and raises no level.
    manager.Script_AllyUnit->Heal(Round(C_Battle_AllyUnit::UnitApply_HpMax * kHealShare));
  } else {
    Learn();
  }
  QueueHealForMaxLife(id);

  if (IsOption()) {
    // An option follows a spell's pick, which has already raised the level, so here only the
    // pending ids are dropped. Left standing, they would bring up the same choice again.
    manager.ClearPendingCharacteristic();
  } else if (id != row::kHealOffer) {
    manager.RaiseLevel();
    // Only picks that raise the level count down the delay, which stops at 0.
    manager.AbilityFunction_DelayNum = std::max(manager.AbilityFunction_DelayNum - 1, 0);
  }

  if (characteristic_) {
    *characteristic_ = id;
    DB::Scene_PresentAdd = choice_name::kCharacteristic;
  } else if (DB::Scene_PresentAdd != choice_name::kCharacteristic) {
    DB::Scene_PresentAdd = choice_name::kLevelUp;
  }
  manager.End_Ability();
}

void X_Select_Ability::Learn() {
  const int id = Apply_AbilityID;
  // At a characteristic level, the option that is picked next is learned in the spell's place.
  const bool first_bolt = id == row::kMagicBullet && Apply_AbilityLevel == 1;
  // The option that is entered instead has this spell as its base, so LevelsLearned still counts
  // the level. The bolt's first pick is entered in any case.
  if (!characteristic_ || first_bolt) DB::List_AllyAbilityLearn.push_back(id);
  // Compares the level shown, not the entries in the list, so mastery is also noted when the last
  // level is a characteristic one.
  if (Apply_AbilityLevel == AbilityLevelMax && IsSpell(id)) V_Ability_Manager::RecordMastery(id);
  RemoveFirst(DB::List_AllyAbilityPossible, id);
  RemoveFirst(DB::List_AllyAbilityCorePossible, id);
}

}  // namespace spelltide

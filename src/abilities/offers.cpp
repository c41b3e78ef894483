// Opening, skipping and closing a choice: what is offered, and where its sheets lie.
#include <fmt/format.h>

#include <span>

#include "abilities/ability_manager.h"
#include "abilities/ability_rows.h"
#include "battle/battle_manager.h"
#include "database/texts.h"
#include "engine/random.h"
#include "player/ally_unit.h"
#include "sound_controls/sound_manager.h"

namespace spelltide {
namespace {

constexpr int kMostOffers = V_Ability_Manager::kMostOffers;
constexpr int kLastLevelWithoutHeal = 20;
constexpr int kFewestCandidatesToShape = 5;  // below this the draw neither avoids nor favours anything
constexpr int kExtraCopiesOfLearnedSpell = 5;
constexpr float kCoreChance = 7;
constexpr int kCombinationDelay = 5;

struct ChoiceLayout {
  float field_y, skip_y;
  Vec2 sheets[kMostOffers];
};

// By the number of offers, from one.
constexpr ChoiceLayout kLevelUpLayouts[] = {
    {0, -117.5f, {{0, 50}}},
    {0, -328.75f, {{0, 61.25f}, {0, -161.25f}}},
    {0, -430, {{0, 182.5f}, {0, -40}, {0, -262.5f}}},
    {100, -642, {{0, 182.5f}, {0, -40}, {0, -262.5f}, {0, -485}}},
};
constexpr ChoiceLayout kCharacteristicLayout{0, -430, {{-151, 102}, {151, 102}, {-151, -312}, {151, -312}}};

// Gives the first spell still waiting, in the order A, B, C. Several are served one at a time, as
// End_Ability opens a choice again while one is left.
int PendingCharacteristic() {
  using Manager = V_Ability_Manager;
  for (const int spell : {Manager::Ability_ChA_ID, Manager::Ability_ChB_ID, Manager::Ability_ChC_ID}) {
    if (spell != 0) return spell;
  }
  return 0;
}

void AdmitArmageddon() {
  const Table& table = DB::Dictionary_Ability;
  // Armageddon_LevelON marks the copies as added, so that later calls do not add them again.
  if (V_Ability_Manager::Armageddon_LevelON != 0) return;
  if (DB::AllyUnitGlobal_Level < table.Int(row::kArmageddon, col::kRequiredLevel)) return;
  V_Ability_Manager::Armageddon_LevelON = 1;
  const int levels = table.Int(row::kArmageddon, col::kMaxLevel);
  // One copy goes in for each level still to learn: with a maximum of 5 and 1 already learned,
  // that makes four.
  for (auto level = std::ranges::count(DB::List_AllyAbilityLearn, row::kArmageddon); level < levels; ++level) {
    DB::List_AllyAbilityPossible.push_back(row::kArmageddon);
  }
}

void NoteInBook(int id) {
  if (!Contains(DB::List_Book_CoreAbility, id)) DB::List_Book_CoreAbility.push_back(id);
}

// The core ability or the combination offer that takes the first slot, or 0.
int DrawSpecialOffer() {
  int offer = 0;
  const std::vector<int> cores = Distinct(DB::List_AllyAbilityCorePossible);
  if (Random::Chance(kCoreChance) && !cores.empty() && DB::AllyUnitGlobal_Level >= 2) {
    offer = Random::Pick(cores);
    NoteInBook(offer);
  }
  // A combination that is due takes the place of a core drawn above.
  if (!C_Battle_Manager::List_AbilityFunction_ApplyID.empty() && V_Ability_Manager::AbilityFunction_DelayNum <= 0) {
    offer = row::kCombinationOffer;
    V_Ability_Manager::AbilityFunction_DelayNum = kCombinationDelay;
    NoteInBook(offer);
  }
  return offer;
}

// Leaves out what was just skipped, and weights the draw towards the spells already learned.
void ShapeCandidates(std::vector<int>& candidates, std::span<int> skipped) {
  if (std::ssize(candidates) < kFewestCandidatesToShape) return;
  // The exchange clears the remembered id, so a skipped ability is left out of one draw only. A
  // short list returns above and leaves the ids remembered.
  for (int& id : skipped) RemoveFirst(candidates, std::exchange(id, 0));
  // Goes through a copy, because insert may move the elements under the loop. With five
  // candidates, one of them a learned spell, six of the ten entries are then that spell.
  for (const int id : std::vector(candidates)) {
    if (DB::HasLearned(id) && IsSpell(id)) candidates.insert(candidates.end(), kExtraCopiesOfLearnedSpell, id);
  }
}

// Shows a sheet for each id in List_AbilitySelect. A sheet finds its id by its name, when it is activated.
void PlaceSheets(V_Ability_Manager& manager, const Pool& sheets, const ChoiceLayout& layout,
                 std::vector<Object*>& placed) {
  manager.Obj_FieldAbility->position = {0, layout.field_y, 0};
  manager.Obj_ButtonAbilityExit->position = {0, layout.skip_y, 0};
  for (int slot = 0; slot < std::ssize(DB::List_AbilitySelect); ++slot) {
    Object& sheet = sheets[slot];
    sheet.position = AtDepth(layout.sheets[slot], 0);
    sheet.SetParent(*manager.Obj_FieldAbility);
    sheet.SetName(slot);
    placed.push_back(&sheet);
    sheet.SetActive(true);
  }
}

std::string BattleLabel(int row) { return DB::Label(col::kBattleInformation, row); }

}  // namespace

void V_Ability_Manager::Create_Ability() {
  AdmitArmageddon();
  const int spell = PendingCharacteristic();
  if (DB::AbilityActiveNum != 0 || !C_Battle_AllyUnit::Unit_IsLive) return;
  if (spell == 0 && !DB::IsAbilityLevelUp) return;

  // Marks a choice as open until CloseChoice, which keeps this function and ManaGain from opening
  // another over it.
  DB::AbilityActiveNum = 1;
  DB::List_AbilitySelect.clear();
  Obj_CanvasAbility->SetActive(true);
  Obj_ButtonAbilityExit->SetActive(spell == 0);
  Obj_AbilityTitle->SetActive(spell == 0);
  Obj_AbilityChTitle->SetActive(spell != 0);
  Start(&V_Ability_Manager::Play_LimitGround);
  Time::scale = 0;
  spell != 0 ? OpenCharacteristicChoice(spell) : OpenLevelUpChoice();
}

void V_Ability_Manager::OpenCharacteristicChoice(int spell) {
  DB::Scene_PresentAdd = choice_name::kCharacteristic;
  Text_AbilityTitle->text = Colored("00FF00", BattleLabel(8));
  Text_CharacterLevel->text.clear();
  Text_AbilityChExplain->text = AbilityName(spell);

  const std::vector<int>& bases = DB::List_UnitAbilityCh;
  // The spell's first position in the list gives its first option: position 4 offers kFirstOption
  // + 4 to kFirstOption + 7. The spell has to be in the list, or the options would start at the
  // list's length.
  const int first = row::kFirstOption + static_cast<int>(std::ranges::find(bases, spell) - bases.begin());
  for (int slot = 0; slot < kMostOffers; ++slot) DB::List_AbilitySelect.push_back(first + slot);
  PlaceSheets(*this, C_Battle_Manager::List_AbilityChSheet_Empty, kCharacteristicLayout, List_ObjAbility);
}

void V_Ability_Manager::OpenLevelUpChoice() {
  const int level = DB::AllyUnitGlobal_Level;
  DB::Scene_PresentAdd = choice_name::kLevelUp;
  DB::IsAbilityLevelUp = false;
  Text_AbilityTitle->text = Colored("5EFFE4", BattleLabel(5));
  Text_CharacterLevel->text = fmt::format("{} : {}", DB::Label(col::kBattleInterface, 1), level);
  Text_AbilityExit->text = fmt::format("{} {}% {}", BattleLabel(6), DB::AllyUnitVar_ManaRepayNum, BattleLabel(7));

  std::vector<int> candidates = Distinct(DB::List_AllyAbilityPossible);
  if (level <= kLastLevelWithoutHeal) RemoveFirst(candidates, row::kHealOffer);
  // Counted before ShapeCandidates, whose extra copies would inflate the size. A base of 3 and a
  // bonus of 1.5 give 4, but only 2 when there are two candidates.
  int count = std::clamp(DB::ApplyAbilityNum + FloorToInt(DB::AllyUnitVar_AbilitySelectNum), 0,
                         std::min(static_cast<int>(candidates.size()), kMostOffers));
  ShapeCandidates(candidates, AbilityReturn_ID.members);

  std::vector<int>& offers = DB::List_AbilitySelect;
  const int special = DrawSpecialOffer();
  if (level >= kLastLevel) {
    count = 1;
    candidates = {row::kHealOffer};
  } else if (special != 0) {
    // A special offer raises the count to four, however few were earned, and takes the first slot
    // itself.
    count = kMostOffers;
    offers.push_back(special);
  }
  while (std::ssize(offers) < count && !candidates.empty()) {
    offers.push_back(Random::Pick(candidates));
    // Drops every copy of the picked ability, so it cannot appear on two sheets.
    std::erase(candidates, offers.back());
  }
  PlaceSheets(*this, C_Battle_Manager::List_AbilitySheet_Empty, kLevelUpLayouts[std::max(count, 1) - 1],
              List_ObjAbility);
}

// The finger that was steering must not pick a sheet by accident.
Routine V_Ability_Manager::Play_LimitGround() {
  Img_LimitGround->object().SetActive(true);
  Ability_SelectON = false;
  // Waits in real time, since game time is stopped while a choice is open. Ten steps of 0.0225 s
  // keep selection off for about 0.225 s.
  co_await Steps(10, WaitRealtime(0.0225f), [this](int k) { Img_LimitGround->color = White(0.05f - 0.005f * k); });
  Img_LimitGround->object().SetActive(false);
  Ability_SelectON = true;
}

void V_Ability_Manager::Button_AbilityExit() {
  // Tests and clears the flag in one step, so a second press gets no second refund, and a press
  // while the cover is up does nothing.
  if (!std::exchange(Ability_SelectON, false)) return;

  // With a cost of 100, a stock of 80 and 25 percent back, the stock becomes 105: 100 pays for
  // another level-up and 5 remain. The count goes from 0 to 2, and OfferWhatIsOwed takes one off
  // and opens that choice.
  DB::AllyUnitGlobal_ManaStock += DB::AllyUnitGlobal_ManaCost * DB::AllyUnitVar_ManaRepayNum * 0.01f;
  if (DB::AllyUnitGlobal_ManaCost <= DB::AllyUnitGlobal_ManaStock) {
    DB::AllyUnitGlobal_ManaStock -= DB::AllyUnitGlobal_ManaCost;
    // The count includes the choice that is ending, which an ordinary level-up never entered in it.
    DB::ApplyStartAbilityNum = AtLeast(DB::ApplyStartAbilityNum, 1) + 1;
  }

  AbilityReturn_ID = {};
  // Has to run before End_Ability, which leads to the list being emptied. Ids above kLastBasic are
  // stored as 0, so the next draw does not avoid them.
  for (int slot = 1; const int id : DB::List_AbilitySelect) AbilityReturn_ID[slot++] = id <= row::kLastBasic ? id : 0;
  ShowMana();
  Script_SoundManager->Click(Obj_ButtonAbilityExit);
  End_Ability();
}

void V_Ability_Manager::End_Ability() {
  // With nothing waiting, this rebuilds the modifiers and closes the choice. Otherwise the next
  // choice opens straight away, and the rebuild waits until the last one is made.
  if (PendingCharacteristic() == 0 || Obj_FieldArifactShow->active()) return AbilityStatApply(ApplyType::AfterChoice);
  CloseChoice();
  Create_Ability();
}

void V_Ability_Manager::CloseChoice() {
  Obj_CanvasAbility->SetActive(false);
  Obj_CanvasAbilityFunction->SetActive(false);
  Obj_ButtonAbilityExit->SetActive(false);
  for (Object* sheet : List_ObjAbility) sheet->SetActive(false);
  List_ObjAbility.clear();
  DB::List_AbilitySelect.clear();
  DB::AbilityActiveNum = 0;
}

}  // namespace spelltide

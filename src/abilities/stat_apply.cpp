// Rebuilding the player's modifiers, and what follows it: the next choice that is owed, or play.
#include "abilities/ability_manager.h"
#include "abilities/artifact_manager.h"
#include "database/database.h"
#include "player/ally_unit.h"

namespace spelltide {
namespace {

constexpr float kSkipRefundPercent = 25;

// The ownership effects whose first level only unlocks the spell. The bolt's, the spirits' and the satellites' are
// plain sums instead.
constexpr int kUnlockEffects[] = {150, 160, 190, 210, 230, 280, 320, 350, 370, 390, 420, 440, 460, 480, 510, 530, 550};

void AddEffects(int id) {
  const Table& table = DB::Dictionary_Ability;
  for (int pair = 0; pair < std::ssize(col::kEffectIds); ++pair) {
    const Effect* effect = FindEffect(table.Int(id, col::kEffectIds[pair]));
    if (!effect) continue;
    float& field = *effect->field;
    const float value = table.Int(id, col::kEffectValues[pair]);
    // From 0, a value of 1 unlocks the spell by setting the field to 1, and the rest of the row is
    // skipped. If the next copy brings -10, the field becomes -9 and the other pairs count too.
    if (Contains(kUnlockEffects, effect->id)) {
      const bool unlocks = value > 0 && field == 0;
      field = Clamp(field + value, -100, 1);
      if (unlocks) return;
    } else {
      field += value;
    }
  }
}

void RebuildModifiers() {
  // Starts from zero each time, so rebuilding twice adds nothing twice. An ability that is in the
  // learned list three times counts three times.
  for (const Effect& effect : kEffects) *effect.field = 0;
  DB::AllyUnitVar_ManaRepayNum = kSkipRefundPercent;
  for (const int id : DB::List_AllyAbilityLearn) AddEffects(id);
  for (const int id : DB::ArtifactID_Equip) {
    if (id != 0) AddEffects(id);
  }
}

}  // namespace

void V_Ability_Manager::AbilityStatApply(ApplyType type) {
  RebuildModifiers();
  if (type == ApplyType::AfterChoice) return AfterChoice();
  if (type != ApplyType::BattleStart) return;

  if (DB::Game_IsLoadAutoSave) {
    Script_AllyUnit->object().SetActive(true);
    ShowMana();
  } else {
    // OfferWhatIsOwed counts these copies down, while the values they come from stay as they are.
    DB::ApplyStartAbilityNum = DB::AllyUnitGlobal_StartAbilityNum;
    DB::ApplyStartArtifactLevel = DB::AllyUnitVar_StartArtifactLevel;
    SceneMove_BattleField();
  }
}

void V_Ability_Manager::AfterChoice() {
  Script_AllyUnit->StartInformation();
  // Comes after the level has risen and before ShowMana, which divides by the cost. Level 3 costs
  // 100 * 1.152 * 1.152, about 132.7.
  UpdateManaCost();
  ShowMana();

  if (Obj_FieldArifactShow->active()) {
    Obj_FieldArifactShow->SetActive(false);
  } else if (DB::Scene_PresentAdd == choice_name::kLevelUp || DB::Scene_PresentAdd == choice_name::kCharacteristic) {
    CloseChoice();
    // Cleared before the next choice opens, because Create_Ability leads to a new name being
    // written, which a later clear would wipe.
    DB::Scene_PresentAdd.clear();
    OfferWhatIsOwed();
  } else if (DB::Scene_PresentAdd == choice_name::kArtifact) {
    Obj_CanvasArtifact->SetActive(false);
    DB::Scene_PresentAdd.clear();
    if (!Obj_CanvasAbility->active()) ResumePlay();
  }
}

void V_Ability_Manager::OfferWhatIsOwed() {
  // The choice that just ended is in the count: 3 becomes 2 and another opens, while 1 becomes 0
  // and the artifact is next.
  DB::ApplyStartAbilityNum = AtLeast(DB::ApplyStartAbilityNum - 1, 0);
  if (DB::ApplyStartAbilityNum > 0) {
    DB::IsAbilityLevelUp = true;
    return Create_Ability();
  }

  // Taken and zeroed at once, so that the starting artifact is offered a single time.
  const float grade = std::exchange(DB::ApplyStartArtifactLevel, 0);
  if (grade == 1 || grade == 2) {
    DB::ArtifactType = grade == 1 ? artifact_type::kStartCommon : artifact_type::kStartRare;
    Script_ArtifactManager->Create_Artifact();
  } else if (!Obj_CanvasArtifact->active()) {
    ResumePlay();
  }
}

void V_Ability_Manager::ResumePlay() {
  Time::scale = DB::BattleTimeScale();
  Script_AllyUnit->Unit_AbilityDivine();
}

}  // namespace spelltide

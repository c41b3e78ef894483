#include "battle/item.h"

#include "abilities/ability_manager.h"
#include "abilities/artifact_manager.h"
#include "battle/battle_manager.h"
#include "player/ally_unit.h"
#include "sound_controls/sound_manager.h"

namespace spelltide {
namespace {

using Mage = C_Battle_AllyUnit;

}  // namespace

void C_Battle_Item::OnTouch(Object& other) {
  // Items still fall behind the result screens. A chest opened there would stop the time that those screens run on.
  if (!C_Battle_Manager::Battle_IsPlay) return;
  if (other.number() == object_name::kPickUp && Apply(object().number())) DestroyItem();
}

bool C_Battle_Item::Apply(int kind) {
  using namespace item_kind;
  V_SoundManager& sound = *manager_.Script_SoundManager;
  switch (kind) {
    case kSmallMana: return GiveMana(0.01f, 15);
    case kMediumMana: return GiveMana(0.1f, 40);
    case kLargeMana: return GiveMana(0.2f, 80);
    case kChest: return OpenChest(artifact_type::kPlainChest);
    case kFineChest: return OpenChest(artifact_type::kFineChest);
    case kGrandChest: return OpenChest(artifact_type::kGrandChest);
    case kHeal: {
      sound.PlaySound(Sound::Etc, 5);
      const float recovery = DB::AllyUnitVar_HpRecoveryRatioU + 100 - DB::AllyUnitVar_HpRecoveryRatioD;
      manager_.Script_AllyUnit->Heal(Round(Mage::UnitApply_HpMax * AtLeast(recovery * 12 * 0.01f * 0.01f, 0)));
      return true;
    }
    case kDivine:
      sound.PlaySound(Sound::Etc, 12);
      manager_.Script_AllyUnit->Unit_ItemDivine();
      return true;
    case kSmallCell:
    case kMediumCell:
    case kLargeCell:
      sound.PlaySound(Sound::Etc, 18);
      manager_.ItemCellObtain(kind - kSmallCell + 1);
      return true;
    default: return false;
  }
}

// A ball and a chest can be touched in one step. Whichever comes second stays, so that two choices never open at once.
bool C_Battle_Item::GiveMana(float share_of_level, float flat) {
  if (manager_.Script_AbilityManager->Obj_CanvasArtifact->active()) return false;
  manager_.Script_SoundManager->PlaySound(Sound::Etc, 6);
  const float level_factor = Clamp((100 - 0.62f * DB::AllyUnitGlobal_Level) * 0.01f, 0, 1);
  const float base = level_factor * (DB::AllyUnitGlobal_ManaCost * share_of_level + flat);
  manager_.Script_AbilityManager->ManaGain(
      base * (1 + (DB::AllyUnitVar_ManaObtainRatioU + Mage::SpecialValue_GhostManaRatio) * 0.01f) *
      (1 - DB::AllyUnitVar_ManaObtainRatioD * 0.01f) * (1 + DB::AllyUnitVar_ManaBallObtainRatio * 0.01f));
  manager_.Script_AllyUnit->Heal(Round(Mage::UnitApply_HpMax * DB::AllyUnitVar_ManaBallHpNum * 0.0001f));
  return true;
}

bool C_Battle_Item::OpenChest(int type) {
  // A second chest touched in the same step would replace the first one's offer.
  const V_Ability_Manager& choices = *manager_.Script_AbilityManager;
  if (choices.Obj_CanvasAbility->active() || choices.Obj_CanvasArtifact->active()) return false;
  DB::ArtifactType = type;
  manager_.Script_SoundManager->PlaySound(Sound::Etc, 11);
  manager_.Script_ArtifactManager->Create_Artifact();
  return true;
}

void C_Battle_Item::DestroyItem() {
  const bool chest = item_kind::IsChest(object().number());
  object().SetActive(false);
  RemoveFirst(chest ? manager_.List_ItemArtifact_Apply : manager_.List_Item_Apply, &object());
  (chest ? manager_.List_ItemArtifact_Empty : manager_.List_Item_Empty).Return(object());
}

}  // namespace spelltide

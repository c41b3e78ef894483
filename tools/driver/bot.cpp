#include "driver/bot.h"

#include "abilities/ability_manager.h"
#include "battle/battle_manager.h"
#include "player/ally_unit.h"

namespace spelltide {

void Bot::Play(float seconds) {
  const float until = DB::Game_DeathTime + seconds;
  int frame = 0;
  game_.RunUntil("the battle clock", 600 + seconds * 4, [&] {
    if (!C_Battle_Manager::Battle_IsPlay || DB::Game_DeathTime >= until) return true;
    if (!TakeChoice() && frame++ % 6 == 0) game_.HoldStick(Steer());
    return false;
  });
  game_.HoldStick({});
}

bool Bot::TakeChoice() {
  const V_Ability_Manager& abilities = game_.The<V_Ability_Manager>();
  if (Time::scale != 0) return false;
  if (game_.TryPress("Obj_ButtonStopExit")) return true;
  if (abilities.Obj_CanvasArtifact && abilities.Obj_CanvasArtifact->live()) {
    return game_.TryPress("Obj_Button_ArtifactSelect") || game_.TryPress("Obj_Button_ArtifactIgnore");
  }
  if (!abilities.Obj_CanvasAbility || !abilities.Obj_CanvasAbility->live()) return false;
  for (std::size_t slot = 0; slot < DB::List_AbilitySelect.size(); ++slot) {
    if (DB::List_AbilitySelect[slot] != row::kCombinationOffer &&
        game_.TryPress("Obj_FieldAbility/" + std::to_string(slot)))
      return true;
  }
  game_.TryPress("Obj_ButtonAbilityExit");
  return true;
}

Vec2 Bot::Steer() {
  const Vec2 here = game_.The<C_Battle_AllyUnit>().object().position.xy();
  Vec2 push;
  for (const int slot : C_Battle_Manager::List_BattleUnitEnemy) {
    const Vec2 away = here - C_Battle_Manager::List_Transform_ObjEGUnit[slot]->position.xy();
    const float squared = Dot(away, away) + 0.01f;
    push += away * (1 / (squared * squared));
  }
  return push;
}

}  // namespace spelltide

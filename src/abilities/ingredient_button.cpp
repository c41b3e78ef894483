/*
 * Colours one spell button, makes it pressable or dim, and passes its press to the ability manager
 * with the object's number as the spell id. SetTint keeps each alpha, so it does not undo the
 * dimming, whichever of the two is called first.
 */
#include "abilities/ingredient_button.h"

#include "abilities/ability_manager.h"
#include "sound_controls/sound_manager.h"

namespace spelltide {

void X_Select_AbilityFunction::SetTint(Color tint) {
  for (Color* color : {&Img_Portrait->color, &Img_Ring->color, &Img_Halo->color, &Text_Name->color}) {
    *color = tint.WithAlpha(color->a);
  }
}

void X_Select_AbilityFunction::SetInteractable(bool interactable) {
  SetPressable(&object(), interactable);
  Img_Portrait->color.a = Text_Name->color.a = interactable ? 1 : 0.4f;
  Img_Ring->color.a = interactable ? 1 : 0.22f;
  Img_Halo->object().SetActive(interactable);
}

void X_Select_AbilityFunction::Button_Select() {
  Script_AbilityManager->Button_AbilityFunction(object().number());
  Script_AbilityManager->Script_SoundManager->Click(&object(),
                                                    {.pressed = 0.442f, .seconds = 0.15f, .rest = kRestScale});
}

}  // namespace spelltide

// Plays the scene's music and effects by category and number. Requests are fire-and-forget: an effect is dropped when
// its category already has its limit of clips sounding.
#pragma once

#include "database/assets.h"
#include "engine/audio.h"
#include "engine/behaviour.h"

namespace spelltide {

// How a pressed button dips and comes back.
struct ClickDip {
  float pressed = 0.95f;
  float seconds = 0.2f;
  float rest = 1;
};

class V_SoundManager : public Behaviour {
 public:
  AudioSource* Audio_BGM = nullptr;
  Family<AudioSource*, 1, 7> Audio_Effect;  // by Sound

  void PlaySound(Sound SoundType, int SoundNum);
  void SetVolumes(float music, float effects);

  // The click and dip of every button. It runs here so that it finishes even when the press hides the button.
  void Click(Object* button, ClickDip dip = {}) { Start(&V_SoundManager::ButtonClickEffect, button, dip); }

 private:
  Routine PlaySound_Effect(Sound category, const Clip* clip);
  Routine ButtonClickEffect(Object* Transform_Button, ClickDip dip);
};

}  // namespace spelltide

/*
 * Adds the ad components to the camera object. Both rewarded ones get the same player, and the
 * AdMob one takes the Facebook one as its fallback.
 */
#include "ads/closing_video.h"
#include "ads/interstitial.h"
#include "ads/rewarded.h"
#include "scenes/battle_scene.h"

namespace spelltide {

void BuildAdvertising(const BattleScene& battle) {
  battle.camera->Add<W_AdMobAD_Interstitial>();
  auto& first = battle.camera->Add<W_AdMobAD_Reward>();
  auto& second = battle.camera->Add<W_FacebookAD_Reward>();
  first.Script_AllyUnit = second.Script_AllyUnit = battle.player;
  first.fallback = &second;
  battle.camera->Add<W_TessoAdsHelper>();
}

}  // namespace spelltide

// The first network's full-screen advertisement, which leads back to the main menu. It is requested as a battle
// starts, but the battle never shows it.
#pragma once

#include "engine/ad_clients.h"
#include "engine/behaviour.h"

namespace spelltide {

class W_AdMobAD_Interstitial : public Behaviour {
 public:
  void OnStart() override;

  // The menu opens when the advertisement is closed, or at once if none is loaded.
  void ShowInterstitial();

 private:
  void RequestInterstitial();
  void HandleOnAdClosed();

  std::unique_ptr<Ad> interstitial;
};

}  // namespace spelltide

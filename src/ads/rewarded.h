// Rewarded videos that revive the player: the first network's, and the second's for when the first has none. They are
// requested as a battle starts, but the battle never shows them, because its one revival is free.
#pragma once

#include "engine/ad_clients.h"
#include "engine/behaviour.h"

namespace spelltide {

class C_Battle_AllyUnit;

// Loads one video, so a battle can show it at most once.
class W_FacebookAD_Reward : public Behaviour {
 public:
  ~W_FacebookAD_Reward() override;

  C_Battle_AllyUnit* Script_AllyUnit = nullptr;

  void OnEnable() override;
  void ShowRewardedVideo();

 private:
  void LoadRewardedVideo();
  void HandleLoaded();
  void HandleClosed();
  void HandleActivityDestroyed() const;

  std::unique_ptr<Ad> rewardedVideoAd;
  bool isLoaded = false;  // and not yet shown
  bool didClose = false;
};

class W_AdMobAD_Reward : public Behaviour {
 public:
  C_Battle_AllyUnit* Script_AllyUnit = nullptr;
  W_FacebookAD_Reward* fallback = nullptr;

  void OnStart() override;
  void ShowRewardedAd();

 private:
  void RequestRewardedAd();
  void HandleUserEarnedReward(double amount, std::string_view type);
  void HandleRewardedAdClosed();

  std::unique_ptr<Ad> rewardedAd;
};

}  // namespace spelltide

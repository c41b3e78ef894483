// The third network's videos, which pay no reward and lead back to the main menu. Nothing is bound to them.
#pragma once

#include "engine/ad_clients.h"
#include "engine/behaviour.h"

namespace spelltide {

class W_TessoAdsHelper : public Behaviour {
 public:
  void OnStart() override { Initialize(); }

  // The menu opens when the video is over, or at once if none is ready.
  void ShowRewardedAd_Skip() { Show("video"); }
  void ShowRewardedAd_NoSkip() { Show("rewardedVideo"); }

 private:
  static void Initialize();
  static void Show(std::string_view placement);
  static void HandleShowResult(ShowResult result);
};

}  // namespace spelltide

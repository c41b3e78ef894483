/*
 * Loads rewarded videos from two networks and revives the player when one is earned.
 * W_AdMobAD_Reward is asked first; without a loaded video it requests another and passes the call
 * on to W_FacebookAD_Reward. The first requests a new video after each close, while the second
 * loads one in OnEnable and does not reload. Results arrive through handlers that capture their
 * object, so each object must live as long as its ad can call back.
 */
#include "ads/rewarded.h"

#include <fmt/format.h>

#include "ads/log_handlers.h"
#include "config.h"
#include "engine/host.h"
#include "player/ally_unit.h"

namespace spelltide {

void W_AdMobAD_Reward::OnStart() {
  host().ads->first->Initialize(config::kAdApp);
  RequestRewardedAd();
}

void W_AdMobAD_Reward::RequestRewardedAd() {
  const RewardedHandlers handlers{
      .loaded = Logs("HandleRewardedAdLoaded event received"),
      .failed_to_load = LogsWithMessage("HandleRewardedAdFailedToLoad event received with message: "),
      .opened = Logs("HandleRewardedAdOpening event received"),
      .failed_to_show = LogsWithMessage("HandleRewardedAdFailedToShow event received with message: "),
      .earned_reward = [this](double amount, std::string_view type) { HandleUserEarnedReward(amount, type); },
      .closed = [this] { HandleRewardedAdClosed(); },
  };
  rewardedAd = host().ads->first->NewRewarded(config::kAdReward, handlers);
  rewardedAd->Load();
}

void W_AdMobAD_Reward::ShowRewardedAd() {
  if (rewardedAd && rewardedAd->IsLoaded()) return rewardedAd->Show();
  Log("NOT Loaded Interstitial");
  // Nothing was ready, perhaps because the earlier request failed, so a new one is made for a
  // later call.
  RequestRewardedAd();
  fallback->ShowRewardedVideo();
}

void W_AdMobAD_Reward::HandleUserEarnedReward(double amount, std::string_view type) {
  Log(fmt::format("HandleRewardedAdRewarded event received for {} {}", amount, type));
  // The revival hangs on this event and not on the closing, so a video closed before the reward
  // gives none.
  Script_AllyUnit->Unit_RevivalON();
}

void W_AdMobAD_Reward::HandleRewardedAdClosed() {
  Log("HandleRewardedAdClosed event received");
  RequestRewardedAd();
}

W_FacebookAD_Reward::~W_FacebookAD_Reward() {
  rewardedVideoAd.reset();
  Log("RewardedVideoAdTest was destroyed!");
}

// The camera is never switched off, so this runs once, as the scene opens.
void W_FacebookAD_Reward::OnEnable() {
  host().ads->second->Initialize();
  host().ads->second->ApplyStoredSettings();
  LoadRewardedVideo();
}

void W_FacebookAD_Reward::LoadRewardedVideo() {
  const VideoHandlers handlers{
      .loaded = [this] { HandleLoaded(); },
      .failed_to_load = LogsWithMessage("RewardedVideo ad failed to load with error: "),
      .impression_logged = Logs("RewardedVideo ad logged impression."),
      .clicked = Logs("RewardedVideo ad clicked."),
      .reward_validated = Logs("Rewarded video ad validated by server"),
      .reward_not_validated = Logs("Rewarded video ad not validated, or no response from server"),
      .closed = [this] { HandleClosed(); },
      .completed = [this] { Script_AllyUnit->Unit_RevivalON(); },
      .activity_destroyed = [this] { HandleActivityDestroyed(); },
  };
  rewardedVideoAd = host().ads->second->NewRewardedVideo(config::kAdSecondReward, handlers);
  rewardedVideoAd->Load();
}

void W_FacebookAD_Reward::ShowRewardedVideo() {
  // isLoaded is true from the load until the first showing, so a second call ends here with a log
  // line.
  if (!isLoaded || !rewardedVideoAd) return Log("Ad not loaded. Click load to request an ad.");
  rewardedVideoAd->Show();
  isLoaded = false;
}

void W_FacebookAD_Reward::HandleLoaded() {
  Log("RewardedVideo ad loaded.");
  isLoaded = true;
  didClose = false;
}

void W_FacebookAD_Reward::HandleClosed() {
  Log("Rewarded video ad did close.");
  // Set before the ad is released, so that HandleActivityDestroyed, if it comes afterwards, does
  // not report an unclosed video.
  didClose = true;
  rewardedVideoAd.reset();
}

void W_FacebookAD_Reward::HandleActivityDestroyed() const {
  if (didClose) return;
  Log("Rewarded video activity destroyed without being closed first.");
  Log("Game should resume. User should not get a reward.");
}

}  // namespace spelltide

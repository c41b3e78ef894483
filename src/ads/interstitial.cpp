/*
 * Keeps one full-screen ad requested ahead and opens the main menu after it. OnStart makes the
 * first request; closing the ad, or finding none loaded, makes the next one and moves on to the
 * menu.
 */
#include "ads/interstitial.h"

#include "ads/log_handlers.h"
#include "config.h"
#include "database/database.h"
#include "engine/host.h"

namespace spelltide {

void W_AdMobAD_Interstitial::OnStart() {
  host().ads->first->Initialize(config::kAdApp);
  RequestInterstitial();
}

void W_AdMobAD_Interstitial::RequestInterstitial() {
  const InterstitialHandlers handlers{
      .loaded = Logs("HandleAdLoaded event received"),
      .failed_to_load = LogsWithMessage("interstitial Failed : "),
      .opened = Logs("HandleAdOpened event received"),
      .closed = [this] { HandleOnAdClosed(); },
      .leaving_application = Logs("HandleAdLeavingApplication event received"),
  };
  // One of the handlers captures this object, which therefore has to stay alive for as long as the
  // ad can call back.
  interstitial = host().ads->first->NewInterstitial(config::kAdInterstitial, handlers);
  interstitial->Load();
}

void W_AdMobAD_Interstitial::ShowInterstitial() {
  if (interstitial && interstitial->IsLoaded()) return interstitial->Show();
  Log("NOT Loaded Interstitial");
  RequestInterstitial();
  DB::Scene_Moving(scene_name::kMainMenu);
}

void W_AdMobAD_Interstitial::HandleOnAdClosed() {
  Log("HandleAdClosed event received");
  RequestInterstitial();
  DB::Scene_Moving(scene_name::kMainMenu);
}

}  // namespace spelltide

/*
 * Starts the third ad network, plays a video for a placement and then opens the main menu. The
 * menu follows at once when no video is ready, and otherwise through HandleShowResult, whichever
 * of its three outcomes is reported.
 */
#include "ads/closing_video.h"

#include "config.h"
#include "database/database.h"
#include "engine/host.h"
#include "engine/log.h"

namespace spelltide {

void W_TessoAdsHelper::Initialize() { host().ads->third->Initialize(config::kAdThirdApp); }

void W_TessoAdsHelper::Show(std::string_view placement) {
  ThirdAdNetwork& network = *host().ads->third;
  if (!network.IsReady(placement)) return DB::Scene_Moving(scene_name::kMainMenu);
  network.Show(placement, HandleShowResult);
}

void W_TessoAdsHelper::HandleShowResult(ShowResult result) {
  switch (result) {
    case ShowResult::Failed: Log("The ad failed to be shown."); break;
    case ShowResult::Skipped: Log("The ad was skipped before reaching the end."); break;
    case ShowResult::Finished: Log("The ad was successfully shown."); break;
    // Any other value leaves the scene as it is.
    default: return;
  }
  DB::Scene_Moving(scene_name::kMainMenu);
}

}  // namespace spelltide

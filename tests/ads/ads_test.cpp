/*
 * Plays out the advertising of a battle against scripted networks. The game asks them for ads and
 * gets objects that merely note `load`, `show` and `release`, while the handlers it passes in are
 * kept for a test to fire in any order. The checks look at the calls and log lines this brings
 * about, and at whether the mage was revived or the menu asked for. `TakeCalls` and `TakeLog`
 * empty what they read, so a check made through them covers what came since the one before.
 */
#include "ads/closing_video.h"
#include "ads/interstitial.h"
#include "ads/rewarded.h"
#include "config.h"
#include "database/database.h"
#include "player/ally_unit.h"
#include "support/game_test.h"

namespace spelltide {
namespace {

using Lines = std::vector<std::string>;

// All three networks. It notes what it is asked, and keeps the latest handlers for a test to call.
class ScriptedNetworks : public FirstAdNetwork, public SecondAdNetwork, public ThirdAdNetwork {
 public:
  Lines calls;
  // One switch for all three: the ad objects answer with it in `IsLoaded`, the third network in
  // `IsReady`.
  bool ready = false;
  // Overwritten whenever the game makes a new ad of the kind, so a test that goes on past a
  // renewal works on a copy.
  InterstitialHandlers interstitial;
  RewardedHandlers rewarded;
  VideoHandlers video;
  std::function<void(ShowResult)> show_result;
  AdClients clients{this, this, this};

 private:
  struct ScriptedAd final : Ad {
    ScriptedAd(ScriptedNetworks& networks, std::string_view id) : networks(networks), id(id) {}
    // Makes ownership visible: the game gives up an ad by destroying it, and that shows as a
    // `release` in the calls.
    ~ScriptedAd() override { networks.Note("release ", id); }
    void Load() override { networks.Note("load ", id); }
    bool IsLoaded() const override { return networks.ready; }
    void Show() override { networks.Note("show ", id); }

    ScriptedNetworks& networks;
    std::string id;
  };

  void Note(std::string call, std::string_view id = "") { calls.push_back(call.append(id)); }

  // Overrides this signature for every base that declares it, so the id in the note is what tells
  // the networks apart.
  void Initialize(std::string_view id) override { Note("initialize ", id); }
  void Initialize() override { Note("initialize"); }
  void ApplyStoredSettings() override { Note("settings"); }
  std::unique_ptr<Ad> NewInterstitial(std::string_view id, InterstitialHandlers handlers) override {
    interstitial = handlers;
    return std::make_unique<ScriptedAd>(*this, id);
  }
  std::unique_ptr<Ad> NewRewarded(std::string_view id, RewardedHandlers handlers) override {
    rewarded = handlers;
    return std::make_unique<ScriptedAd>(*this, id);
  }
  std::unique_ptr<Ad> NewRewardedVideo(std::string_view id, VideoHandlers handlers) override {
    video = handlers;
    return std::make_unique<ScriptedAd>(*this, id);
  }
  bool IsReady(std::string_view) const override { return ready; }
  // The outcome is not reported at once, which leaves the ad open until a test calls
  // `show_result`.
  void Show(std::string_view placement, std::function<void(ShowResult)> done) override {
    Note("show ", placement);
    show_result = done;
  }
};

// A base of its own, so that the networks outlive the game.
struct Networks {
  ScriptedNetworks ads;
};

std::string Call(std::string verb, std::string_view id) { return verb.append(" ").append(id); }

// `Networks` has to stay the first base: bases are destroyed in reverse order, and ads still held
// by the game write their release into `ads` as they go.
class Advertising : protected Networks, public GameTest {
 protected:
  void SetUp() override {
    options.draws = false;
    // Has to be set before the field is entered, since the game asks for its ads during that;
    // those requests are then put aside in `opening_calls`.
    options.adjust_host = [this](Host& host) { host.ads = &ads.clients; };
    EnterEmptyField();
    opening_calls = TakeCalls();
    log.clear();
    C_Battle_AllyUnit::Unit_Hp = 1;
  }

  Lines TakeCalls() { return std::exchange(ads.calls, {}); }
  Lines TakeLog() { return std::exchange(log, {}); }
  static bool Revived() { return C_Battle_AllyUnit::Unit_Hp > 1; }
  // Whether the move has been asked for since the last call; the scene itself changes only when a frame runs.
  static bool LeftForMenu() { return std::exchange(DB::Scene_Present, "Battle") == scene_name::kMainMenu; }

  Lines opening_calls;
};

TEST_F(Advertising, ABattleRequestsEverythingAndShowsNothing) {
  // The app of the first network is initialized twice, once ahead of the interstitial and once
  // ahead of the reward.
  EXPECT_EQ(opening_calls,
            (Lines{"initialize", "settings", Call("load", config::kAdSecondReward), Call("initialize", config::kAdApp),
                   Call("load", config::kAdInterstitial), Call("initialize", config::kAdApp),
                   Call("load", config::kAdReward), Call("initialize", config::kAdThirdApp)}));
  ads.ready = true;
  ads.video.loaded();
  DB::Game_DeathTime = 300;
  Do("finish");
  // Even with everything ready, the end of a battle may bring releases but no `show` and no fresh
  // `load`.
  EXPECT_EQ(std::ranges::count_if(ads.calls, [](const std::string& call) { return !call.starts_with("release"); }), 0);
  EXPECT_EQ(std::ranges::count(ads.calls, Call("release", config::kAdSecondReward)), 1);
  EXPECT_EQ(std::ranges::count(log, "RewardedVideoAdTest was destroyed!"), 1);
}

TEST_F(Advertising, TheInterstitialLeadsToTheMenuWhenClosedOrAbsent) {
  const Lines renewal{Call("release", config::kAdInterstitial), Call("load", config::kAdInterstitial)};
  ads.interstitial.failed_to_load("no fill");
  Find<W_AdMobAD_Interstitial>().ShowInterstitial();
  EXPECT_EQ(TakeLog(), (Lines{"interstitial Failed : no fill", "NOT Loaded Interstitial"}));
  EXPECT_EQ(TakeCalls(), renewal);
  EXPECT_TRUE(LeftForMenu());

  ads.ready = true;
  // Closing makes a new ad and stores its handlers in `ads.interstitial` while `closed` is still
  // running, so the call must not go through that field.
  const InterstitialHandlers handlers = ads.interstitial;
  handlers.loaded();
  Find<W_AdMobAD_Interstitial>().ShowInterstitial();
  handlers.opened();
  handlers.leaving_application();
  EXPECT_EQ(TakeCalls(), Lines{Call("show", config::kAdInterstitial)});
  // An ad that is open, or that sends the player to another application, holds the battle where it
  // is; the menu waits for `closed`.
  EXPECT_FALSE(LeftForMenu());
  handlers.closed();
  EXPECT_EQ(TakeLog(), (Lines{"HandleAdLoaded event received", "HandleAdOpened event received",
                              "HandleAdLeavingApplication event received", "HandleAdClosed event received"}));
  EXPECT_EQ(TakeCalls(), renewal);
  EXPECT_TRUE(LeftForMenu());
}

TEST_F(Advertising, TheFirstNetworkRevivesOnlyForAnEarnedReward) {
  ads.ready = true;
  const RewardedHandlers handlers = ads.rewarded;
  handlers.failed_to_load("no fill");
  handlers.loaded();
  Find<W_AdMobAD_Reward>().ShowRewardedAd();
  handlers.failed_to_show("busy");
  handlers.opened();
  handlers.closed();
  EXPECT_EQ(TakeCalls(), (Lines{Call("show", config::kAdReward), Call("release", config::kAdReward),
                                Call("load", config::kAdReward)}));
  EXPECT_FALSE(Revived());
  // The reward still counts after the ad has been closed, and comes through the handlers of the ad
  // that was shown, not of its replacement.
  handlers.earned_reward(10, "coins");
  EXPECT_TRUE(Revived());
  EXPECT_EQ(TakeLog(), (Lines{"HandleRewardedAdFailedToLoad event received with message: no fill",
                              "HandleRewardedAdLoaded event received",
                              "HandleRewardedAdFailedToShow event received with message: busy",
                              "HandleRewardedAdOpening event received", "HandleRewardedAdClosed event received",
                              "HandleRewardedAdRewarded event received for 10 coins"}));
}

TEST_F(Advertising, TheSecondNetworkStandsInOnceAndRevivesOnlyOnCompletion) {
  const std::string not_loaded = "Ad not loaded. Click load to request an ad.";
  ads.video.failed_to_load("no fill");
  // Neither network has an ad: the first logs its line and passes on to the second, which logs
  // `not_loaded`.
  Find<W_AdMobAD_Reward>().ShowRewardedAd();
  EXPECT_EQ(TakeLog(),
            (Lines{"RewardedVideo ad failed to load with error: no fill", "NOT Loaded Interstitial", not_loaded}));
  TakeCalls();

  ads.video.loaded();
  // The first has none to show, so it renews its own and the second shows its video. That uses the
  // video up: asking again straight away yields `not_loaded` and no second `show`.
  Find<W_AdMobAD_Reward>().ShowRewardedAd();
  Find<W_FacebookAD_Reward>().ShowRewardedVideo();
  EXPECT_EQ(TakeCalls(), (Lines{Call("release", config::kAdReward), Call("load", config::kAdReward),
                                Call("show", config::kAdSecondReward)}));
  EXPECT_EQ(TakeLog(), (Lines{"RewardedVideo ad loaded.", "NOT Loaded Interstitial", not_loaded}));

  const VideoHandlers& video = ads.video;
  // `activity_destroyed` comes twice: before `closed` it is logged as a premature end, after it
  // nothing more is logged.
  for (const AdEvent& outcome :
       {video.impression_logged, video.clicked, video.reward_validated, video.reward_not_validated,
        video.activity_destroyed, video.closed, video.activity_destroyed}) {
    outcome();
  }
  EXPECT_EQ(TakeCalls(), Lines{Call("release", config::kAdSecondReward)});
  EXPECT_FALSE(Revived());
  video.completed();
  EXPECT_TRUE(Revived());
  EXPECT_EQ(TakeLog(), (Lines{"RewardedVideo ad logged impression.", "RewardedVideo ad clicked.",
                              "Rewarded video ad validated by server",
                              "Rewarded video ad not validated, or no response from server",
                              "Rewarded video activity destroyed without being closed first.",
                              "Game should resume. User should not get a reward.", "Rewarded video ad did close."}));
}

TEST_F(Advertising, TheThirdNetworkAlwaysEndsInTheMenuAndPaysNothing) {
  W_TessoAdsHelper& helper = Find<W_TessoAdsHelper>();
  helper.ShowRewardedAd_Skip();
  EXPECT_TRUE(LeftForMenu());

  ads.ready = true;
  helper.ShowRewardedAd_Skip();
  helper.ShowRewardedAd_NoSkip();
  // A value outside the three named results is neither logged nor a reason to leave.
  ads.show_result(ShowResult{3});
  EXPECT_EQ(TakeCalls(), (Lines{"show video", "show rewardedVideo"}));
  EXPECT_FALSE(LeftForMenu());
  // These go to the callback of the second show, the later one to be stored. `LeftForMenu` sets
  // the scene back to the battle, so every result has to ask for the menu anew.
  for (const ShowResult result : {ShowResult::Failed, ShowResult::Skipped, ShowResult::Finished}) {
    ads.show_result(result);
    EXPECT_TRUE(LeftForMenu());
  }
  EXPECT_EQ(TakeLog(), (Lines{"The ad failed to be shown.", "The ad was skipped before reaching the end.",
                              "The ad was successfully shown."}));
  EXPECT_FALSE(Revived());
}

}  // namespace
}  // namespace spelltide

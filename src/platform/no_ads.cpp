/*
 * Supplies ad clients that have nothing to serve but still answer. The first two networks hand out
 * ads whose loads report failure, and the third is never ready and answers each Show with Failed.
 * These answers go through Application::Post, so no handler runs inside the call that caused it.
 */
#include "platform/no_ads.h"

#include "engine/application.h"

namespace spelltide {
namespace {

class AbsentAd final : public Ad {
 public:
  explicit AbsentAd(AdFailure failed_to_load) : failed_to_load_(std::move(failed_to_load)) {}

  // The handler is copied into the posted call, so Load can be repeated and the ad may be
  // destroyed before the call runs.
  void Load() override { Application::Post(std::bind_front(failed_to_load_, "this game has no advertisements")); }
  bool IsLoaded() const override { return false; }
  void Show() override {}

 private:
  AdFailure failed_to_load_;
};

class EmptyFirstNetwork final : public FirstAdNetwork {
  void Initialize(std::string_view) override {}
  std::unique_ptr<Ad> NewInterstitial(std::string_view, InterstitialHandlers handlers) override {
    // The other handlers are dropped, since this ad never loads or shows.
    return std::make_unique<AbsentAd>(handlers.failed_to_load);
  }
  std::unique_ptr<Ad> NewRewarded(std::string_view, RewardedHandlers handlers) override {
    return std::make_unique<AbsentAd>(handlers.failed_to_load);
  }
};

class EmptySecondNetwork final : public SecondAdNetwork {
  void Initialize() override {}
  void ApplyStoredSettings() override {}
  std::unique_ptr<Ad> NewRewardedVideo(std::string_view, VideoHandlers handlers) override {
    return std::make_unique<AbsentAd>(handlers.failed_to_load);
  }
};

class EmptyThirdNetwork final : public ThirdAdNetwork {
  void Initialize(std::string_view) override {}
  bool IsReady(std::string_view) const override { return false; }
  void Show(std::string_view, std::function<void(ShowResult)> done) override {
    Application::Post(std::bind_front(std::move(done), ShowResult::Failed));
  }
};

}  // namespace

AdClients& NoAds() {
  static EmptyFirstNetwork first;
  static EmptySecondNetwork second;
  static EmptyThirdNetwork third;
  // Holds pointers to the three networks, so it is built after them and, as statics go in reverse,
  // destroyed before them.
  static AdClients clients{&first, &second, &third};
  return clients;
}

}  // namespace spelltide

// The clients of the three advertising networks. Outcomes come on the main thread in a later frame, and not at all once
// the scene that asked has gone. A client calls its own copy of a handler, so a handler may release the advertisement
// that it is told about, and a reward may still follow the closing.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace spelltide {

using AdEvent = std::function<void()>;
using AdFailure = std::function<void(std::string_view message)>;

// One advertisement; destroying it releases it.
class Ad {
 public:
  virtual ~Ad() = default;
  virtual void Load() = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
};

struct InterstitialHandlers {
  AdEvent loaded;
  AdFailure failed_to_load;
  AdEvent opened, closed, leaving_application;
};

struct RewardedHandlers {
  AdEvent loaded;
  AdFailure failed_to_load;
  AdEvent opened;
  AdFailure failed_to_show;
  std::function<void(double amount, std::string_view type)> earned_reward;
  AdEvent closed;
};

class FirstAdNetwork {
 public:
  virtual ~FirstAdNetwork() = default;
  virtual void Initialize(std::string_view application) = 0;
  virtual std::unique_ptr<Ad> NewInterstitial(std::string_view ad_unit, InterstitialHandlers handlers) = 0;
  virtual std::unique_ptr<Ad> NewRewarded(std::string_view ad_unit, RewardedHandlers handlers) = 0;
};

struct VideoHandlers {
  AdEvent loaded;
  AdFailure failed_to_load;
  AdEvent impression_logged, clicked, reward_validated, reward_not_validated, closed, completed, activity_destroyed;
};

class SecondAdNetwork {
 public:
  virtual ~SecondAdNetwork() = default;
  virtual void Initialize() = 0;
  virtual void ApplyStoredSettings() = 0;
  virtual std::unique_ptr<Ad> NewRewardedVideo(std::string_view placement, VideoHandlers handlers) = 0;
};

enum class ShowResult { Failed = 0, Skipped = 1, Finished = 2 };

class ThirdAdNetwork {
 public:
  virtual ~ThirdAdNetwork() = default;
  virtual void Initialize(std::string_view game) = 0;
  virtual bool IsReady(std::string_view placement) const = 0;
  virtual void Show(std::string_view placement, std::function<void(ShowResult)> done) = 0;
};

struct AdClients {
  FirstAdNetwork* first = nullptr;
  SecondAdNetwork* second = nullptr;
  ThirdAdNetwork* third = nullptr;
};

}  // namespace spelltide

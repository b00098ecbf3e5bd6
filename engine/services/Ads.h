#pragma once
// The publisher's advertising service, as our stand-in: a simulated ad network with
// interstitial, rewarded and banner ads. What it does is set by AdNetworkSettings
// (readiness of each kind, the result of rewarded ads, the revenue of one impression and
// how long a full-screen ad stays up), from the command line or a test.
//
// Like a real network it answers later, never inside the call: a shown full-screen ad is
// displayed (and paid) at the next frame and closes `adSeconds` of real time later, when a
// rewarded ad reports its result. One full-screen ad is on screen at a time. Everything
// runs on the main thread, from the world's input phase. Every request and answer is
// recorded in the event log with service "ads".
//
// One network per world (World::Service), created with DefaultSettings().
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

namespace engine {
class World;
}

namespace engine::services {

enum class RewardedAdResult { Failed = 0, Skipped = 1, Finished = 2 };
const char* RewardedAdResultName(RewardedAdResult result);

struct AdNetworkSettings {
  bool interstitialReady = true;
  bool rewardedReady = true;
  bool bannerReady = true;
  RewardedAdResult rewardedResult = RewardedAdResult::Finished;
  bool rewardedResultLost = false;  // "result=never": the ad closes and its result never arrives
  double revenuePerImpression = 0.01;
  float adSeconds = 0;      // real seconds a full-screen ad stays up
  bool adSecondsSet = false;  // given by "seconds=" (the window picks its own otherwise)
  float reloadSeconds = 0;    // after a full-screen ad closes, real seconds until the next of its kind loads
  bool clickInterstitials = false;  // the viewer clicks every interstitial once it is displayed

  // "key=value" pairs separated by commas: interstitial, rewarded and banner take
  // ready|none; result takes finished|skipped|failed|never; revenue, seconds and reload a number
  // >= 0; click takes yes|no.
  // nullopt (with `error` set) on anything else.
  static std::optional<AdNetworkSettings> Parse(std::string_view input, std::string& error);
};

class AdNetwork {
 public:
  static constexpr const char* kService = "ads";
  static constexpr const char* kInterstitialUnit = "interstitial";
  static constexpr const char* kRewardedUnit = "rewarded";
  static constexpr const char* kBannerUnit = "banner";
  // Names one rewarded request; its result carries it, so only the asker takes it.
  using RequestId = std::uint64_t;

  explicit AdNetwork(World& world);
  ~AdNetwork();
  AdNetwork(const AdNetwork&) = delete;
  AdNetwork& operator=(const AdNetwork&) = delete;

  // What every new network starts with.
  static AdNetworkSettings& DefaultSettings();
  const AdNetworkSettings& settings() const { return settings_; }
  void Configure(const AdNetworkSettings& settings);
  // Readiness as the network decides it; becoming ready raises the loaded events.
  void SetInterstitialReady(bool ready);
  void SetRewardedReady(bool ready);
  void SetRewardedResult(RewardedAdResult result) {
    settings_.rewardedResult = result;
    settings_.rewardedResultLost = false;
  }
  // The next rewarded ads close without ever reporting a result.
  void LoseRewardedResults() { settings_.rewardedResultLost = true; }

  // --- the service's operations ---
  void Initialize();
  bool isInitialized() const { return initialized_; }
  bool IsInterstitialReady() const;
  // Shows the loaded interstitial; without one (or with an ad already up) nothing happens.
  void ShowInterstitial(const std::string& placement);
  bool IsRewardedAvailable() const;
  // The result reaches onRewardedResult with the returned id when the ad closes (what its
  // listeners save is one commit of the default store); Failed
  // (at the next frame) when none could be shown.
  RequestId ShowRewarded(const std::string& category, const std::string& source, const std::string& itemId);
  void LoadBanner(bool autoShow);
  void ShowBanner();
  void HideBanner();
  bool isBannerShown() const { return bannerShown_; }

  // The full-screen ad up right now (the desktop draws a card for it).
  bool isShowingAd() const { return onScreen_.has_value(); }
  const std::string& adOnScreen() const;
  float secondsLeftOnScreen() const;
  // The viewer clicked the ad on screen: an interstitial reports it; anything else ignores it.
  void ClickAd();

  // --- the service's notifications ---
  Event<> onInitialized;
  Event<> onBannerLoaded;
  Event<const std::string&> onInterstitialLoaded;  // ad unit id
  Event<const std::string&> onRewardedLoaded;      // ad unit id
  Event<const std::string&> onInterstitialDisplayed;
  Event<const std::string&> onInterstitialHidden;
  Event<const std::string&> onInterstitialClicked;
  Event<RewardedAdResult, RequestId> onRewardedResult;
  // The mediation network's revenue-paid event: ad unit id and revenue of one impression.
  Event<const std::string&, double> onRevenuePaid;

 private:
  struct Pending {
    double at;
    std::function<void()> fire;
  };
  struct OnScreen {
    std::string unit;
    double closesAt;
    bool clicked = false;
  };
  void Later(double seconds, std::function<void()> fire);
  void Tick();
  double Now() const;
  void Record(const std::string& event, std::vector<std::pair<std::string, std::string>> params = {});
  void PayImpression(const std::string& unit);
  void ShowBannerIfLoaded();
  // A shown ad of a kind that reloads: not ready until `reloadSeconds` after it closes.
  void Reload(bool interstitial, double closesIn);
  void DeliverRewardedResult(RewardedAdResult result, RequestId request);

  World& world_;
  Event<>::Id hook_ = 0;
  AdNetworkSettings settings_;
  std::vector<Pending> pending_;
  std::optional<OnScreen> onScreen_;
  bool initialized_ = false;
  bool bannerLoaded_ = false;
  bool bannerLoading_ = false;
  bool bannerShown_ = false;
  bool bannerWanted_ = false;
  RequestId lastRequest_ = 0;
};

}  // namespace engine::services

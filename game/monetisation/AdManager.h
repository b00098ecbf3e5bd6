#pragma once
// The game's one road to the advertising service: decides when an interstitial may show
// (a countdown of game seconds with a first delay and a repeat interval, a minimum-level
// gate and the ads-off switch), shows rewarded ads for the rewarded buttons and shows and
// hides the banner. Survives scene loads.
//
// Countdown: on the first frame the counter's configured value becomes the repeat interval
// and the counter starts at the first delay; every second of game time (it stands still
// while the time scale is 0) it drops by 1 while the level gate is open, with no lower
// bound, until a shown interstitial or rewarded ad sets it back to the interval.
// Ads are off when "noAdsPurchaseSaveKey" is stored true or ads were bought in this launch.
#include <string>
#include "engine/di/Container.h"

#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "engine/services/Ads.h"
#include "game/foundation/GameServices.h"
#include "game/foundation/Singleton.h"
#include "game/monetisation/MonetisationHost.h"

namespace AdIntegration {

class AdManager : public Singleton<AdManager>, public engine::di::Injectable, public IAdService {
 public:
  // From the container: what these read from the rest of the game (defaults when none).
  IMonetisationHost* host = nullptr;
  void Inject(engine::di::Injector& in) override { in.OptionalField(host); }
  bool interLoopEnabled = true;
  bool interstitialStartingLevelEnabled = true;
  float interstitialCounter = 30;
  float interFirstDisplayAfterStart = 90;
  int interstitialMinStartingLevel = 0;
  bool isNoAdsBought = false;
  float noAdsPurchaseCheckPeriod = 1;
  bool isBannerShown = false;
  float interShowInterval = 30;
  engine::RoutineId interLoopRoutine = 0;
  engine::RoutineId checkNoAdsPurchasedRoutine = 0;
  // One wait shared by every turn of the ads-off poll, which runs all launch long.
  engine::WaitForSeconds noAdsCheckPeriodWaitForSeconds{1};

  // Does not wait for the interstitial to close.
  // True when the gates let the attempt through, also when no interstitial was loaded then.
  bool ShowInterstitialIfCan(const std::string& source) override;
  // The same attempt after that many seconds of game time.
  void ShowInterstitialIfCanDelayed(float seconds, const std::string& source);
  bool ShouldInterCountStart() const;
  bool CanShowInterstitial() const;
  void ShowInterstitial(const std::string& source);
  void ResetInterstitialCounter();
  static void TrackInterCount();
  // Shows a rewarded ad when one is available and returns the network's id of the request,
  // which the result carries; 0 when none was available (no result will come).
  engine::services::AdNetwork::RequestId ShowRewarded(const std::string& category, const std::string& source,
                                                      const std::string& itemId);

  void EnabledBanner() override;
  void DisableBanner() override;
  void OnBrenxoBannerLoaded();
  void OnBrenxoAdsSdkInitialized();
  // Ads bought during this launch; the caller stores the flag.
  void OnNoAdsPurchased();
  void StopInterRoutine();
  void StartNoAdsPurchaseCheckLoop();
  void StopNoAdsCheckRoutine();

  bool AreAdsOff() const;
  engine::services::AdNetwork& network() const;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine InterstitialCountdown();
  engine::Routine CheckNoAdsPurchased();
  engine::Routine DelayedInterstitial(float seconds, std::string source);

  engine::Event<>::Id initializedId_ = 0;
  engine::Event<>::Id bannerLoadedId_ = 0;
};

}  // namespace AdIntegration

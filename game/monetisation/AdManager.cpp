/*
 * Decides when interstitials and the banner may appear, and keeps both off once ads are bought. A
 * routine counts interstitialCounter down each second; ShowInterstitialIfCan checks the level
 * gate, then the purchase and the countdown, before ShowInterstitial asks the network. Showing an
 * interstitial or a rewarded ad restarts the countdown. The banner follows the network's
 * initialized and loaded events, and a second routine hides it again when a purchase is found. The
 * object survives scene loads, so counters and routines carry on across levels.
 */
#include "game/monetisation/AdManager.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/services/PublisherAnalytics.h"
#include "game/foundation/Keys.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/Tracker.h"

namespace AdIntegration {

engine::services::AdNetwork& AdManager::network() const {
  return world().Service<engine::services::AdNetwork>();
}

void AdManager::Awake() {
  engine::services::AdNetwork& ads = network();
  // The ids are kept because OnDestroy needs them to take these callbacks off; both capture this.
  initializedId_ = ads.onInitialized.Add([this] { OnBrenxoAdsSdkInitialized(); });
  bannerLoadedId_ = ads.onBannerLoaded.Add([this] { OnBrenxoBannerLoaded(); });
  StopInterRoutine();
  interLoopRoutine = StartRoutine(InterstitialCountdown());
  world().DontDestroyOnLoad(&gameObject());
  // Must be set before the check loop starts, because the loop awaits this value.
  noAdsCheckPeriodWaitForSeconds = engine::WaitForSeconds{noAdsPurchaseCheckPeriod};
  StartNoAdsPurchaseCheckLoop();
}

void AdManager::Start() {
  engine::Log::Info("Ad Manager Start");
  // The configured counter is really the interval, so it is copied before being overwritten with
  // the first delay. With a counter of 45 and a first delay of 90, the first ad waits 90 seconds
  // and later ones 45.
  interShowInterval = interstitialCounter;
  interstitialCounter = interFirstDisplayAfterStart;
}

void AdManager::OnDestroy() {
  // The network service may already be gone at teardown, so it is looked up in a way that can
  // return null.
  if (auto* ads = world().FindService<engine::services::AdNetwork>()) {
    ads->onInitialized.Remove(initializedId_);
    ads->onBannerLoaded.Remove(bannerLoadedId_);
  }
}

engine::Routine AdManager::InterstitialCountdown() {
  for (;;) {
    co_await engine::WaitForSeconds{1};
    // Seconds count only once the level gate is open. The counter keeps falling below zero until
    // an ad resets it, which is why the check is for zero or less.
    if (ShouldInterCountStart()) interstitialCounter -= 1;
  }
}

// A loop rather than a routine that starts its successor: stopping the routine that runs
// from inside itself would free the frame it runs in.
engine::Routine AdManager::CheckNoAdsPurchased() {
  for (;;) {
    co_await noAdsCheckPeriodWaitForSeconds;
    if (AreAdsOff()) DisableBanner();  // whoever showed it
  }
}

void AdManager::StartNoAdsPurchaseCheckLoop() {
  // Stopping the earlier loop first keeps a single check running however often this is called.
  StopNoAdsCheckRoutine();
  checkNoAdsPurchasedRoutine = StartRoutine(CheckNoAdsPurchased());
}

void AdManager::StopNoAdsCheckRoutine() {
  if (checkNoAdsPurchasedRoutine) StopRoutine(checkNoAdsPurchasedRoutine);
  checkNoAdsPurchasedRoutine = 0;
}

// The source is taken by value: the routine outlives the call that started it, so a reference
// could dangle by the time the wait ends.
engine::Routine AdManager::DelayedInterstitial(float seconds, std::string source) {
  co_await engine::WaitForSeconds{seconds};
  ShowInterstitialIfCan(source);
}

void AdManager::ShowInterstitialIfCanDelayed(float seconds, const std::string& source) {
  StartRoutine(DelayedInterstitial(seconds, source));
}

void AdManager::StopInterRoutine() {
  if (interLoopRoutine) StopRoutine(interLoopRoutine);
  interLoopRoutine = 0;
}

bool AdManager::AreAdsOff() const {
  // Either the flag set in this session or the saved value is enough, so a purchase holds after a
  // restart too.
  return isNoAdsBought || SaveManager::LoadValue(Keys::NO_ADS_PURCHASED, false);
}

bool AdManager::ShouldInterCountStart() const {
  // LevelCounter counts from 0, hence the + 1. With a minimum of 3, a counter of 1 is too early
  // and 2 passes. With the gate disabled, every level passes.
  return !interstitialStartingLevelEnabled ||
         IMonetisationHost::Or(host).LevelCounter() + 1 >= interstitialMinStartingLevel;
}

bool AdManager::CanShowInterstitial() const {
  if (AreAdsOff()) {
    engine::Log::Warning("No ads bought, inter passed.");
    return false;
  }
  // With the loop disabled the countdown is ignored and only the purchase can refuse.
  return interstitialCounter <= 0 || !interLoopEnabled;
}

bool AdManager::ShowInterstitialIfCan(const std::string& source) {
  const int levelCounter = IMonetisationHost::Or(host).LevelCounter();
  // This only reports the missing ad and does not stop the call; ShowInterstitial makes its own
  // readiness check.
  if (!network().IsInterstitialReady())
    engine::services::PublisherAnalytics::CustomEvent("ad_is_not_ready", levelCounter,
                                                      {{"Ad_type", "Interstitial"}});
  if (!ShouldInterCountStart()) {
    engine::Log::Info(
        fmt::format("skipping interstitial as Level {0} < {1}", levelCounter, interstitialMinStartingLevel));
    return false;
  }
  if (!CanShowInterstitial()) {
    engine::Log::Info("Inter can not be shown");
    return false;
  }
  ShowInterstitial(source);
  // True means the gates were passed; ShowInterstitial may still have returned without showing an
  // ad.
  return true;
}

void AdManager::ShowInterstitial(const std::string& source) {
  engine::Log::Info("Attempt to Show Interstitial");
  engine::services::AdNetwork& ads = network();
  // Not loaded (or another ad still up): the countdown stays run out, so the next attempt tries again.
  if (!ads.IsInterstitialReady() || ads.isShowingAd()) return;
  engine::Log::Info("Showing Interstitial");
  // Reset only after the readiness check, so an attempt that shows nothing does not cost a full
  // interval.
  ResetInterstitialCounter();
  ads.ShowInterstitial(source);
  TrackInterCount();
  SaveManager::SaveValue(Keys::IS_VERY_FIRST_INTER_SHOWN, true);
  IMonetisationHost::Or(host).GamePanelNoAdsButtonToggle(true);
}

void AdManager::ResetInterstitialCounter() {
  engine::Log::Info("ResetInterstitialCounter");
  interstitialCounter = interShowInterval;
}

void AdManager::TrackInterCount() {
  SaveManager* saves = SaveManager::I();
  // Without a save manager the count is neither stored nor tracked.
  if (!saves) return;
  saves->watchedInterCount += 1;
  saves->SaveWatchedInterCount();
  if (Tracker* tracker = Tracker::I()) tracker->TrackWatchedInterCount();
}

engine::services::AdNetwork::RequestId AdManager::ShowRewarded(const std::string& category,
                                                               const std::string& source,
                                                               const std::string& itemId) {
  engine::services::AdNetwork& ads = network();
  // 0 tells the caller that no request was made, and the interstitial countdown is left as it was.
  if (!ads.IsRewardedAvailable()) return 0;
  // A rewarded ad also restarts the wait, so an interstitial does not follow right behind it.
  ResetInterstitialCounter();
  return ads.ShowRewarded(category, source, itemId);
}

void AdManager::EnabledBanner() {
  engine::Log::Info("AdManager.enableBanner");
  // Makes no purchase check of its own; if ads are off, the check loop hides the banner at its
  // next pass.
  isBannerShown = true;
  network().ShowBanner();
}

void AdManager::DisableBanner() {
  engine::Log::Info("AdManager.disableBanner");
  isBannerShown = false;
  network().HideBanner();
}

void AdManager::OnBrenxoBannerLoaded() {
  // A purchase may come between the request and the load, so it is checked again here.
  if (AreAdsOff()) {
    DisableBanner();
    engine::Log::Warning("Banner disabled: + OnBrenxoBannerLoaded");
    return;
  }
  isBannerShown = true;
  network().ShowBanner();
}

void AdManager::OnBrenxoAdsSdkInitialized() {
  engine::Log::Info("AdManager.OnBrenxoAdsSdkInitialized");
  // With ads off the banner is never requested, so no loaded event follows from here.
  if (AreAdsOff()) return;
  const SaveManager* saves = SaveManager::I();
  engine::Log::Info(std::string("AdManager.OnBrenxoAdsSdkInitialized SaveManager.isNoAdsPurchased: ") +
                    (saves && saves->isNoAdsPurchased ? "True" : "False"));
  network().LoadBanner(true);
}

void AdManager::OnNoAdsPurchased() {
  DisableBanner();
  StopInterRoutine();
  isNoAdsBought = true;
  // With the countdown stopped, this value stays above zero and keeps the countdown test closed,
  // in addition to the purchase flag.
  interstitialCounter = 10000;
}

}  // namespace AdIntegration

/*
 * Simulates an ad network with a queue of timed callbacks. Requests change the state and queue
 * their answers with Later, and Tick, hooked into the world's input phase, fires those whose time
 * has come. The optional onScreen_ is the lock between full-screen ads: a show sets it at once and
 * its closing callback clears it. Banners follow their own flags for wanted, loading, loaded and
 * shown. Settings are read partly at the show and partly when a callback fires, so a change in
 * between affects only some answers.
 */
#include "engine/services/Ads.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/World.h"
#include "engine/services/EventLog.h"
#include "engine/services/SettingList.h"
#include "engine/store/KeyedStore.h"

namespace engine::services {

const char* RewardedAdResultName(RewardedAdResult result) {
  switch (result) {
    case RewardedAdResult::Failed:
      return "Failed";
    case RewardedAdResult::Skipped:
      return "Skipped";
    case RewardedAdResult::Finished:
      return "Finished";
  }
  // Reached only by a value cast from outside the enumerators.
  return "Failed";
}

namespace {

std::optional<double> NonNegativeNumber(std::string_view text) {
  double value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number: "5s" stops early and is refused. from_chars also accepts
  // "inf" and "nan", hence the isfinite test.
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < 0)
    return std::nullopt;
  return value;
}

std::optional<bool> Readiness(std::string_view text) {
  if (text == "ready") return true;
  if (text == "none") return false;
  return std::nullopt;
}

std::optional<RewardedAdResult> Result(std::string_view text) {
  if (text == "finished") return RewardedAdResult::Finished;
  if (text == "skipped") return RewardedAdResult::Skipped;
  if (text == "failed") return RewardedAdResult::Failed;
  return std::nullopt;
}

// Applies one "key=value"; false with `error` set when either part is not understood.
bool ApplyPair(AdNetworkSettings& s, std::string_view key, std::string_view value, std::string& error) {
  // Returns false so that callers can set the error and fail in one statement, as in "ads: click
  // takes yes or no, not 'maybe'".
  auto bad = [&](const char* expected) {
    error = "ads: " + std::string(key) + " takes " + expected + ", not '" + std::string(value) + "'";
    return false;
  };
  if (key == "interstitial" || key == "rewarded" || key == "banner") {
    auto ready = Readiness(value);
    if (!ready) return bad("ready or none");
    (key == "interstitial" ? s.interstitialReady
     : key == "rewarded"   ? s.rewardedReady
                           : s.bannerReady) = *ready;
    return true;
  }
  if (key == "click") {
    if (value != "yes" && value != "no") return bad("yes or no");
    s.clickInterstitials = value == "yes";
    return true;
  }
  if (key == "result") {
    // "never" leaves rewardedResult as it was and only marks it lost; another value clears the
    // mark, so a later result pair overrides an earlier "never".
    s.rewardedResultLost = value == "never";
    if (s.rewardedResultLost) return true;
    auto result = Result(value);
    if (!result) return bad("finished, skipped, failed or never");
    s.rewardedResult = *result;
    return true;
  }
  if (key == "revenue" || key == "seconds" || key == "reload") {
    auto number = NonNegativeNumber(value);
    if (!number) return bad("a number of 0 or more");
    if (key == "revenue") {
      s.revenuePerImpression = *number;
    } else if (key == "reload") {
      s.reloadSeconds = static_cast<float>(*number);
    } else {
      s.adSeconds = static_cast<float>(*number);
      // Tells an explicit "seconds=0" from the default, which is also 0.
      s.adSecondsSet = true;
    }
    return true;
  }
  error = "ads: unknown setting '" + std::string(key) +
          "' (interstitial, rewarded, banner, result, revenue, seconds, reload, click)";
  return false;
}

}  // namespace

std::optional<AdNetworkSettings> AdNetworkSettings::Parse(std::string_view input, std::string& error) {
  AdNetworkSettings settings;
  const bool ok = ForEachSetting(input, "ads", error, [&](std::string_view key, std::string_view value) {
    return ApplyPair(settings, key, value, error);
  });
  // A failed parse drops the partly filled settings, so the caller gets no half-applied mix.
  if (!ok) return std::nullopt;
  return settings;
}

AdNetworkSettings& AdNetwork::DefaultSettings() {
  static AdNetworkSettings settings;
  return settings;
}

// Copies the defaults, so changing them later does not reach this network. The hook captures this,
// which is why the destructor has to remove it.
AdNetwork::AdNetwork(World& world) : world_(world), settings_(DefaultSettings()) {
  hook_ = world_.inputHook.Add([this] { Tick(); });
}

AdNetwork::~AdNetwork() { world_.inputHook.Remove(hook_); }

void AdNetwork::Configure(const AdNetworkSettings& settings) {
  // The setters must run before the copy: they compare with the old readiness to decide whether a
  // loaded event is due, and after the copy they would see no change.
  SetInterstitialReady(settings.interstitialReady);
  SetRewardedReady(settings.rewardedReady);
  settings_ = settings;
}

void AdNetwork::SetInterstitialReady(bool ready) {
  bool becameReady = ready && !settings_.interstitialReady;
  settings_.interstitialReady = ready;
  if (becameReady) Later(0, [this] { onInterstitialLoaded.Invoke(kInterstitialUnit); });
}

void AdNetwork::SetRewardedReady(bool ready) {
  bool becameReady = ready && !settings_.rewardedReady;
  settings_.rewardedReady = ready;
  if (becameReady) Later(0, [this] { onRewardedLoaded.Invoke(kRewardedUnit); });
}

// Unscaled time, so slowing or pausing the game's time scale does not hold an ad open.
double AdNetwork::Now() const { return world_.clock().unscaledTime; }

void AdNetwork::Later(double seconds, std::function<void()> fire) {
  pending_.push_back({Now() + seconds, std::move(fire)});
}

void AdNetwork::Tick() {
  const double now = Now();
  std::vector<Pending> due;
  auto notDue = std::stable_partition(pending_.begin(), pending_.end(),
                                      [now](const Pending& p) { return p.at <= now; });
  std::move(pending_.begin(), notDue, std::back_inserter(due));
  pending_.erase(pending_.begin(), notDue);
  std::stable_sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) { return a.at < b.at; });
  for (Pending& p : due) p.fire();  // answers scheduled from here wait for the next frame
}

void AdNetwork::Record(const std::string& event, std::vector<std::pair<std::string, std::string>> params) {
  std::vector<EventParam> out;
  for (auto& [key, value] : params) out.push_back({key, value});
  EventLog::Default().Append(kService, event, std::nullopt, std::move(out));
}

void AdNetwork::PayImpression(const std::string& unit) {
  // Read when the impression is paid, not when the ad was requested. The log entry is written
  // before listeners hear of it.
  const double revenue = settings_.revenuePerImpression;
  EventLog::Default().Append(kService, "ad_revenue_paid", std::nullopt,
                             {{"ad_unit", unit}, {"revenue", revenue}});
  onRevenuePaid.Invoke(unit, revenue);
}

void AdNetwork::Initialize() {
  Record("initialize");
  // Ads that were ready from the start have raised no loaded event yet, so they are announced
  // here, after onInitialized. Calling Initialize again repeats the whole sequence.
  Later(0, [this] {
    initialized_ = true;
    Record("initialized");
    onInitialized.Invoke();
    if (settings_.interstitialReady) onInterstitialLoaded.Invoke(kInterstitialUnit);
    if (settings_.rewardedReady) onRewardedLoaded.Invoke(kRewardedUnit);
  });
}

bool AdNetwork::IsInterstitialReady() const { return settings_.interstitialReady; }

bool AdNetwork::IsRewardedAvailable() const { return settings_.rewardedReady; }

const std::string& AdNetwork::adOnScreen() const {
  // The static string gives the reference something to point at when no ad is up. Otherwise it
  // points into onScreen_ and is valid only until the ad closes.
  static const std::string none;
  return onScreen_ ? onScreen_->unit : none;
}

float AdNetwork::secondsLeftOnScreen() const {
  // The closing time can pass before Tick clears the ad, so the difference is held at 0.
  return onScreen_ ? static_cast<float>(std::max(0.0, onScreen_->closesAt - Now())) : 0.0f;
}

void AdNetwork::ShowInterstitial(const std::string& placement) {
  if (onScreen_ || !settings_.interstitialReady) {
    Record("interstitial_show_failed",
           {{"placement", placement}, {"reason", onScreen_ ? "an ad is on screen" : "not ready"}});
    return;
  }
  const double seconds = settings_.adSeconds;
  // Set inside the call, so a second show in the same frame is already refused.
  onScreen_ = OnScreen{kInterstitialUnit, Now() + seconds};
  Record("interstitial_shown", {{"placement", placement}});
  Reload(true, seconds);
  // Queued before the closing callback, so with adSeconds at 0 both run in one Tick and the
  // automatic click still finds the ad on screen.
  Later(0, [this] {
    onInterstitialDisplayed.Invoke(kInterstitialUnit);
    PayImpression(kInterstitialUnit);
    if (settings_.clickInterstitials) ClickAd();
  });
  Later(seconds, [this] {
    // Cleared before listeners run, so one of them may show the next ad from onInterstitialHidden
    // if it is ready.
    onScreen_.reset();
    Record("interstitial_closed");
    onInterstitialHidden.Invoke(kInterstitialUnit);
  });
}

void AdNetwork::ClickAd() {
  if (!onScreen_ || onScreen_->unit != kInterstitialUnit || onScreen_->clicked) return;
  onScreen_->clicked = true;  // one click an ad, however often the viewer taps
  Record("interstitial_clicked");
  onInterstitialClicked.Invoke(kInterstitialUnit);
}

AdNetwork::RequestId AdNetwork::ShowRewarded(const std::string& category, const std::string& source,
                                             const std::string& itemId) {
  // Counting up first makes the first id 1, which leaves 0 free to mean no request. Failed
  // requests use up an id too.
  const RequestId request = ++lastRequest_;
  if (onScreen_ || !settings_.rewardedReady) {
    Record("rewarded_show_failed",
           {{"item_id", itemId}, {"reason", onScreen_ ? "an ad is on screen" : "not ready"}});
    // Queued rather than called, so the caller holds the id before the result arrives.
    Later(0, [this, request] { DeliverRewardedResult(RewardedAdResult::Failed, request); });
    return request;
  }
  const double seconds = settings_.adSeconds;
  // The outcome is fixed at the show: changing the result settings while the ad is up affects only
  // later ads.
  const RewardedAdResult result = settings_.rewardedResult;
  const bool lost = settings_.rewardedResultLost;
  onScreen_ = OnScreen{kRewardedUnit, Now() + seconds};
  Record("rewarded_shown", {{"category", category}, {"source", source}, {"item_id", itemId}});
  Reload(false, seconds);
  Later(0, [this] { PayImpression(kRewardedUnit); });
  Later(seconds, [this, result, request, lost] {
    onScreen_.reset();
    if (lost) {
      Record("rewarded_result_lost");
      return;
    }
    Record("rewarded_result", {{"result", RewardedAdResultName(result)}});
    DeliverRewardedResult(result, request);
  });
  return request;
}

void AdNetwork::DeliverRewardedResult(RewardedAdResult result, RequestId request) {
  // A reward is one player action: what it grants (a price of tickets back, the reward and the
  // counters beside it) is one commit.
  KeyedStore::Batch reward(KeyedStore::Default());
  onRewardedResult.Invoke(result, request);
}

// Takes the kind out of stock while its ad is up and for reloadSeconds after: with an ad of 5
// seconds and a reload of 30, it is ready again 35 seconds after the show. A reload of 0 leaves
// readiness alone, so the next ad can follow as soon as the screen is free.
void AdNetwork::Reload(bool interstitial, double closesIn) {
  if (settings_.reloadSeconds <= 0) return;
  interstitial ? SetInterstitialReady(false) : SetRewardedReady(false);
  Later(closesIn + settings_.reloadSeconds, [this, interstitial] {
    // Going through the setter also queues the loaded event, which fires one Tick later.
    interstitial ? SetInterstitialReady(true) : SetRewardedReady(true);
  });
}

void AdNetwork::LoadBanner(bool autoShow) {
  // Noted before the early return, so asking for autoShow while a load is running still shows the
  // banner when it arrives.
  if (autoShow) bannerWanted_ = true;
  if (bannerLoaded_ || bannerLoading_) return;
  Record("banner_load");
  if (!settings_.bannerReady) return;  // no fill: nothing ever loads
  bannerLoading_ = true;
  Later(0, [this] {
    bannerLoading_ = false;
    bannerLoaded_ = true;
    Record("banner_loaded");
    // Shows only if the banner is still wanted; a HideBanner during the load keeps it off screen
    // but loaded.
    ShowBannerIfLoaded();
    onBannerLoaded.Invoke();
  });
}

void AdNetwork::ShowBanner() {
  bannerWanted_ = true;
  ShowBannerIfLoaded();
}

void AdNetwork::ShowBannerIfLoaded() {
  // The bannerShown_ test keeps repeated calls from paying for the same showing twice.
  if (!bannerWanted_ || !bannerLoaded_ || bannerShown_) return;
  bannerShown_ = true;
  Record("banner_shown");
  PayImpression(kBannerUnit);
}

void AdNetwork::HideBanner() {
  // The banner stays loaded, so a later ShowBanner brings it back without a new load and pays
  // another impression.
  bannerWanted_ = false;
  if (!bannerShown_) return;
  bannerShown_ = false;
  Record("banner_hidden");
}

}  // namespace engine::services

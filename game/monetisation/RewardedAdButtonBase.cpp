#include "game/monetisation/RewardedAdButtonBase.h"

#include <cmath>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/services/PublisherAnalytics.h"
#include "engine/tween/TweenManager.h"
#include "game/foundation/RemoteConfigData.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/Tracker.h"
#include "game/foundation/ViewManager.h"
#include "game/monetisation/AdManager.h"
#include "game/monetisation/OfferManager.h"
#include "game/monetisation/OfferViewBase.h"
#include "game/monetisation/RewardedRestoreHandler.h"

namespace AdIntegration {

namespace {
// A reward that throws must not stop the result handling of the button.
template <class F>
void Guarded(const char* step, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    engine::Log::Error(std::string(step) + ": " + e.what());
  } catch (...) {
    engine::Log::Error(std::string(step) + ": unknown exception");
  }
}

engine::services::AdNetwork& Network(engine::World& world) {
  return world.Service<engine::services::AdNetwork>();
}
}  // namespace

void RewardedAdButtonBase::Awake() {
  if (skipItInteractType != SkipItButtonInteractType::OnlyAd) AssignSkipItPriceText();
  button = GetComponent<engine::ui::Button>();
  if (engine::ui::Button* b = button.get(); b && !dontListenTheRwOnClick)
    clickListener_ = b->onClick.Add([this] { OnButtonClick(); });
  if (rwID.empty()) {
    engine::Log::Warning("'rwID' field should not be empty on !" + TypeName());
    rwID = TypeName();
  }
}

void RewardedAdButtonBase::OnEnable() {
  if (setSkipItUseLimitOnEnable) UpdateSkipItConsecutiveLimitFromRemote();
}

void RewardedAdButtonBase::OnDestroy() {
  StopListening();
  if (engine::ui::Button* b = button.get(); b && clickListener_) b->onClick.Remove(clickListener_);
}

void RewardedAdButtonBase::AssignSkipItPriceText() {
  engine::ui::Image* image = skipImage.get();
  if (!image) return;
  if (auto* text = image->GetComponentInChildren<engine::ui::Text>(true)) skipItPriceText = text;
}

bool RewardedAdButtonBase::HaveTicket() const {
  return IMonetisationHost::Or(host).HaveSkipIt(currentRwSkipItPrice) && skipItUsingCount > 0;
}

void RewardedAdButtonBase::UpdateRwSkipItPrice(int price) {
  currentRwSkipItPrice = price > 0 ? price : 2;
  if (engine::ui::Text* text = skipItPriceText.get())
    text->SetText(skipItPricePrefix + std::to_string(currentRwSkipItPrice));
}

void RewardedAdButtonBase::UpdateSkipItConsecutiveLimitFromRemote() {
  if (RemoteConfigData* remote = RemoteConfigData::I())
    skipItUsingCount = remote->IAPConfig.value.skipItConsecutiveUseLimit;
}

void RewardedAdButtonBase::OnButtonClick() {
  if (engine::tween::IsTweening(&transform())) return;  // mid punch: the press did not land
  switch (skipItInteractType) {
    case SkipItButtonInteractType::TransformableBasedOnSkipItCurrency:
      HaveTicket() ? UseSkipIt() : ShowRewarded();
      break;
    case SkipItButtonInteractType::OnlyAd:
      ShowRewarded();
      break;
    case SkipItButtonInteractType::OnlySkipIt:
      if (HaveTicket()) {
        UseSkipIt();
        break;
      }
      engine::Log::Warning("Not enough SkipIt tickets for " + rwID + ": opening the ticket offer");
      if (OfferManager* offers = OfferManager::I()) {
        OfferViewBase* arenaOffer = nullptr;
        if (IMonetisationHost::Or(host).CurrentPlaySceneType() == PlaySceneType::Arena)
          if (ViewManager* views = ViewManager::I())
            arenaOffer = views->GetView<BundleTicketOfferViewArena>();
        offers->ShowBundleOfferDirectly(IAPItemType::SkipItPack1, arenaOffer);
      }
      break;
  }
}

void RewardedAdButtonBase::ShowRewarded() {
  if (Network(world()).IsRewardedAvailable()) {
    ListenForResult();
    if (AdManager* ads = AdManager::I()) ads->ShowRewarded(rwAdCategory, rwAdSource, rwID);
  } else {
    engine::services::PublisherAnalytics::CustomEvent(
        "ad_is_not_ready", IMonetisationHost::Or(host).LevelCounter() + 1, {{"Ad_type", "Rewarded"}});
  }
  TrackClickedEventWithRw();
}

void RewardedAdButtonBase::UseSkipIt() {
  skipItUsingCount -= 1;
  const float amount = IMonetisationHost::Or(host).SkipItAmount();
  const bool unlimited = std::isfinite(amount) && std::trunc(amount) == -1.0f;
  if (!unlimited) IMonetisationHost::Or(host).DecreaseSkipIt(currentRwSkipItPrice);
  RewardedAdResultCallback(RewardedAdResult::Finished);
  TrackClickedEventWithSkipIt();
  if (skipItUsingCount <= 0 && onSkipItConsecutiveLimitReached.HasListeners())
    onSkipItConsecutiveLimitReached.Invoke();
}

void RewardedAdButtonBase::RewardedAdResultCallback(RewardedAdResult result) {
  switch (result) {
    case RewardedAdResult::Failed:
      engine::Log::Info("failed");
      Guarded("OnRewardedFailed", [this] { OnRewardedFailed(); });
      break;
    case RewardedAdResult::Skipped:
      engine::Log::Info("skipped");
      Guarded("OnRewardedSkipped", [this] { OnRewardedSkipped(); });
      break;
    case RewardedAdResult::Finished:
      engine::Log::Info("finished");
      Guarded("OnRewardedFinished", [this] {
        OnRewardedFinished();
        if (RewardedRestoreHandler* restore = rewardedRestoreHandler.get()) restore->AddRwToRestoreList(this);
        TrackCompletedEvent();
        TrackWatchedRewarded();
      });
      break;
  }
  StopListening();
  OnRewardedCallback();
}

void RewardedAdButtonBase::ListenForResult() {
  StopListening();  // registered once, whatever the presses before
  resultListener_ = Network(world()).onRewardedResult.Add(
      [this](RewardedAdResult result) { RewardedAdResultCallback(result); });
}

void RewardedAdButtonBase::StopListening() {
  if (!resultListener_) return;
  if (auto* ads = world().FindService<engine::services::AdNetwork>())
    ads->onRewardedResult.Remove(resultListener_);
  resultListener_ = 0;
}

void RewardedAdButtonBase::TrackPress(const std::string& eventName, const std::string& placement) {
  Tracker* tracker = Tracker::I();
  if (!tracker) return;
  const PlaySceneType scene = IMonetisationHost::Or(host).CurrentPlaySceneType();
  tracker->Track(eventName, IMonetisationHost::Or(host).LevelCounter() + 1,
                 {{"play_scene_type", std::string(PlaySceneTypeName(scene))}, {"placement", placement}});
}

void RewardedAdButtonBase::TrackClickedEventWithRw() {
  TrackPress("rewarded_clicked", GetClickedEventName());
}

void RewardedAdButtonBase::TrackClickedEventWithSkipIt() {
  TrackPress("skip_it_claim", GetClickedEventName());
}

void RewardedAdButtonBase::TrackCompletedEvent() {
  if (!GetLiveOpsEventName().empty()) TrackPress("rewarded_completed", GetCompletedEventName());
}

void RewardedAdButtonBase::TrackWatchedRewarded() {
  SaveManager* saves = SaveManager::I();
  if (!saves) return;
  saves->watchedRewardedCount += 1;
  saves->SaveWatchedRewardedCount();
  if (Tracker* tracker = Tracker::I()) tracker->TrackWatchedRewarded();
}

}  // namespace AdIntegration

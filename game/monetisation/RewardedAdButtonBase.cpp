/*
 * Turns a press into one result, through a rewarded ad or a ticket payment, and keeps the button's
 * look in step with ads and tickets. OnButtonClick picks ShowRewarded or UseSkipIt; the ad path
 * waits in ListenForResult for its request to be answered, the ticket path reports Finished at
 * once, and both end in HandleResult. The ad-loaded event drives SetButtonInteractable and ticket
 * changes drive SetTickedButton; the two share spawnedSpinner and, through HaveTicket, the price
 * and the remaining uses. Awake must take the button handle before either can change its state.
 */
#include "game/monetisation/RewardedAdButtonBase.h"

#include <fmt/format.h>

#include <cmath>
#include <exception>
#include <limits>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/services/PublisherAnalytics.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "game/feedback/HapticManager.h"
#include "game/foundation/RemoteConfigData.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/Tracker.h"
#include "game/foundation/ViewManager.h"
#include "game/monetisation/AdManager.h"
#include "game/monetisation/OfferManager.h"
#include "game/monetisation/OfferViewBase.h"
#include "game/monetisation/RewardedRestoreHandler.h"
#include "game/monetisation/RwButtonSiblingHandler.h"
#include "game/runner/progression/UpgradeButton.h"

namespace AdIntegration {

namespace {
// A reward that throws must not stop the result handling of the button.
template <class F>
void Guarded(const char* step, F&& f) {
  // Catches everything and logs the step's name, so HandleResult still reaches StopListening and
  // OnRewardedCallback after a reward that threw.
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

bool IsUnlimited(float amount) { return std::isfinite(amount) && std::trunc(amount) == -1.0f; }
}  // namespace

void RewardedAdButtonBase::Inject(engine::di::Injector& in) {
  in.OptionalField(host);
  in.OptionalField(rewardedRestoreHandler);
}

void RewardedAdButtonBase::Awake() {
  if (skipItInteractType != SkipItButtonInteractType::OnlyAd) AssignSkipItPriceText();
  // The upgrade and button handles are taken before SetButtonInteractable below, which returns
  // early without a button and needs the upgrade to toggle its cover.
  SetIfRwIsRunnerIncrementalUpgButton();
  button = GetComponent<engine::ui::Button>();
  if (engine::ui::Button* b = button.get(); b && !dontListenTheRwOnClick)
    clickListener_ = b->onClick.Connect([this] { OnButtonClick(); });
  SetButtonInteractable();
  // Connected until OnDestroy, unlike the ticket listener, which lasts only from OnEnable to
  // OnDisable.
  loadedListener_ = Network(world()).onRewardedLoaded.Connect(
      [this](const std::string& unit) { EnableWhenRewardedReady(unit); });
  if (rewardedButtonType == RewardedButtonType::Multiple) UpdateRewardedButtonText();
  if (rwID.empty()) {
    engine::Log::Warning("'rwID' field should not be empty on !" + TypeName());
    rwID = TypeName();
  }
  // Remembered now, because CheckNoThanksButton later sets the scale to zero and
  // SetNoThanksToInitial needs this value to bring the refusal back.
  if (engine::SceneObject* noThanks = noThanksButton.get())
    initialNoThanksButtonScale = noThanks->transform().localScale();
  // OnDisable invokes this by its string, so the two names must stay equal.
  RegisterMethod("SetNoThanksToInitial", [this] { SetNoThanksToInitial(); });
}

void RewardedAdButtonBase::OnEnable() {
  // Comes first, because both calls below ask HaveTicket, which depends on the uses left.
  if (setSkipItUseLimitOnEnable) UpdateSkipItConsecutiveLimitFromRemote();
  SetButtonInteractable();
  SetTickedButton();
  ticketListener_ = IMonetisationHost::Or(host).ListenToSkipItChanges([this] { SetTickedButton(); });
}

void RewardedAdButtonBase::OnDisable() {
  ticketListener_.Disconnect();
  Invoke("SetNoThanksToInitial", 1);
}

void RewardedAdButtonBase::OnDestroy() {
  StopListening();
  ticketListener_.Disconnect();
  clickListener_.Disconnect();
  loadedListener_.Disconnect();
}

void RewardedAdButtonBase::SetAnimationEnabled(bool enabled) {
  if (auto* animator = GetComponent<engine::Animator>()) animator->SetEnabled(enabled);
}

// Applies the face for the interact type. OnlySkipIt shows the ticket face even with no ticket
// held; only the transformable type looks at HaveTicket.
void RewardedAdButtonBase::SetTickedButton() {
  switch (skipItInteractType) {
    case SkipItButtonInteractType::OnlySkipIt:
      SetButtonAsSkipIt();
      break;
    case SkipItButtonInteractType::OnlyAd:
      SetButtonAsRwAd();
      break;
    case SkipItButtonInteractType::TransformableBasedOnSkipItCurrency:
      HaveTicket() ? SetButtonAsSkipIt() : SetButtonAsRwAd();
      break;
  }
  // The pair handler sits on the parent, so a change on either button makes it choose again which
  // one leads.
  if (engine::SceneObject* parent = gameObject().parent())
    if (auto* pair = parent->GetComponent<RwButtonSiblingHandler>()) pair->CheckTheSiblingStatus();
}

void RewardedAdButtonBase::SetButtonAsRwAd() {
  if (auto* image = skipImage.get()) image->gameObject().SetActive(false);
  if (auto* image = adImage.get()) image->gameObject().SetActive(true);
  if (auto* text = rewardedButtonText.get()) text->SetText(claimText);
}

void RewardedAdButtonBase::SetButtonAsSkipIt() {
  if (auto* image = skipImage.get()) image->gameObject().SetActive(true);
  if (auto* image = adImage.get()) image->gameObject().SetActive(false);
  if (auto* text = rewardedButtonText.get()) text->SetText(skipItText);
  // A ticket claim needs no loaded ad, so the waiting spinner goes and the button presses again
  // unless it is forced off.
  if (engine::SceneObject* shown = spawnedSpinner.get()) world().Destroy(shown);
  spawnedSpinner = nullptr;
  if (auto* b = button.get()) b->SetInteractable(!forceNonInteractable);
  SetAnimationEnabled(true);
  if (UpgradeButton* upgrade = upgradeButton.get(); upgrade && !useCustomDisableCover)
    upgrade->CustomDisableCoverToggle(false);
}

void RewardedAdButtonBase::SetButtonInteractable() {
  engine::ui::Button* b = button.get();
  if (!b || forceNonInteractable) return;
  if (Network(world()).IsRewardedAvailable()) {
    engine::SceneObject* shown = spawnedSpinner.get();
    // With an ad ready, only a button that was waiting behind a spinner is switched back on;
    // without a spinner nothing is touched.
    if (!shown) return;
    world().Destroy(shown);
    // Cleared by hand so that the next call sees no spinner and can spawn a new one when ads run
    // out again.
    spawnedSpinner = nullptr;
    b->SetInteractable(true);
    SetAnimationEnabled(true);
    if (UpgradeButton* upgrade = upgradeButton.get()) upgrade->CustomDisableCoverToggle(false);
    return;
  }
  // With a ticket, or with no spinner to show, the button stays pressable without an ad.
  if (spawnedSpinner.get() || spinner.empty() || HaveTicket()) return;
  engine::SceneObject* made = engine::Templates::Instantiate(world(), spinner, &gameObject());
  // Without a spinner instance the button is left as it was, since spawnedSpinner is what later
  // tells this method to switch it on again.
  if (!made) return;
  if (auto* rect = made->GetComponent<engine::ui::RectTransform>()) rect->SetAnchoredPosition({0, 0});
  spawnedSpinner = made;
  b->SetInteractable(false);
  SetAnimationEnabled(false);
  if (UpgradeButton* upgrade = upgradeButton.get()) {
    if (useCustomDisableCover)
      upgrade->CustomDisableCoverToggle(true);
    else if (engine::SceneObject* cover = upgrade->disableCover.get())
      cover->SetActive(true);
  }
}

void RewardedAdButtonBase::SetIfRwIsRunnerIncrementalUpgButton() {
  if (!isIncrementalUpgradeButton) return;
  // Expects the button two levels below the object whose subtree holds the UpgradeButton; with no
  // grandparent the handle stays as it was.
  engine::SceneObject* parent = gameObject().parent();
  engine::SceneObject* grandparent = parent ? parent->parent() : nullptr;
  if (grandparent) upgradeButton = grandparent->GetComponentInChildren<UpgradeButton>(true);
}

void RewardedAdButtonBase::EnableWhenRewardedReady(const std::string&) { SetButtonInteractable(); }

void RewardedAdButtonBase::SetForceNonInteractable() {
  forceNonInteractable = true;
  // Takes the button itself when the handle is still empty, so this also works before Awake has
  // run.
  if (!button.get()) button = GetComponent<engine::ui::Button>();
  if (auto* b = button.get()) b->SetInteractable(false);
}

void RewardedAdButtonBase::RemoveForceNonInteractable() {
  forceNonInteractable = false;
  SetButtonInteractable();
}

void RewardedAdButtonBase::AssignSkipItPriceText() {
  engine::ui::Image* image = skipImage.get();
  if (!image) return;
  if (auto* text = image->GetComponentInChildren<engine::ui::Text>(true)) skipItPriceText = text;
}

bool RewardedAdButtonBase::HaveTicket() const {
  // Both must hold: with a price of 3 and two uses left, 3 tickets are enough; with no uses left,
  // no amount of tickets is.
  return IMonetisationHost::Or(host).HaveSkipIt(currentRwSkipItPrice) && skipItUsingCount > 0;
}

void RewardedAdButtonBase::UpdateRwSkipItPrice(int price) {
  // A price of 5 shows as "x5" with the default prefix; 0 or -1 becomes 2 and shows as "x2".
  currentRwSkipItPrice = price > 0 ? price : 2;
  if (engine::ui::Text* text = skipItPriceText.get())
    text->SetText(skipItPricePrefix + std::to_string(currentRwSkipItPrice));
}

void RewardedAdButtonBase::UpdateSkipItConsecutiveLimitFromRemote() {
  // Overwrites the count, so uses already spent are forgotten; without remote configuration the
  // current count stays.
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
        // Stays null outside the arena, or when no view manager exists, and is passed on that way.
        OfferViewBase* arenaOffer = nullptr;
        if (IMonetisationHost::Or(host).CurrentPlaySceneType() == PlaySceneType::Arena)
          if (ViewManager* views = ViewManager::I())
            arenaOffer = views->GetView<BundleTicketOfferViewArena>();
        offers->ShowBundleOfferDirectly(IAPItemType::SkipItPack1, arenaOffer);
      }
      break;
  }
  // The press may have spent the last affordable ticket or the last use, so the face is chosen
  // again.
  SetTickedButton();
  if (HapticManager* haptics = HapticManager::Find()) haptics->Haptic("MediumImpact");
}

void RewardedAdButtonBase::ShowRewarded() {
  if (Network(world()).IsRewardedAvailable()) {
    StopListening();  // registered once, whatever the presses before
    // A request id of zero means no request was made, so no listener is connected for it.
    if (AdManager* ads = AdManager::I())
      if (auto request = ads->ShowRewarded(rwAdCategory, rwAdSource, rwID)) ListenForResult(request);
  } else {
    engine::services::PublisherAnalytics::CustomEvent(
        "ad_is_not_ready", IMonetisationHost::Or(host).LevelCounter() + 1, {{"Ad_type", "Rewarded"}});
  }
  // The click is reported whether or not an ad was available.
  TrackClickedEventWithRw();
}

// Does not check for a ticket itself; OnButtonClick calls it only after HaveTicket returned true.
void RewardedAdButtonBase::UseSkipIt() {
  SaveManager::Batch batch;  // the tickets paid and the reward they buy: one commit
  IMonetisationHost& h = IMonetisationHost::Or(host);
  // The use is counted even when the ticket amount is unlimited; only the payment is left out
  // then.
  skipItUsingCount -= 1;
  const bool unlimited = IsUnlimited(h.SkipItAmount());
  // Kept in a local so that a refund equals the payment even if the price changes while the reward
  // runs. With 5 tickets and a price of 3, a failed reward goes 5, 2, 5.
  const int price = currentRwSkipItPrice;
  if (!unlimited) h.DecreaseSkipIt(price);
  if (!HandleResult(RewardedAdResult::Finished)) {
    // Nothing was granted: the tickets and the use go back, and nothing was claimed.
    skipItUsingCount += 1;
    if (!unlimited) h.IncreaseSkipIt(price);
    engine::Log::Warning("The reward of " + rwID + " was not granted: the tickets are given back");
    return;
  }
  TrackClickedEventWithSkipIt();
  // Starting from two uses, the first claim leaves 1 and stays silent; the second leaves 0 and
  // raises the event.
  if (skipItUsingCount <= 0 && onSkipItConsecutiveLimitReached.HasListeners())
    onSkipItConsecutiveLimitReached.Invoke();
}

void RewardedAdButtonBase::RewardedAdResultCallback(RewardedAdResult result) { HandleResult(result); }

bool RewardedAdButtonBase::HandleResult(RewardedAdResult result) {
  bool granted = false;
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
      Guarded("OnRewardedFinished", [this, &granted] {
        OnRewardedFinished();
        // Set right after the reward itself, so an exception in the bookkeeping below does not
        // count as a failed grant and UseSkipIt does not give tickets back for a reward already
        // received. If OnRewardedFinished throws, none of the bookkeeping runs.
        granted = true;
        CheckNoThanksButton();
        UpdateMultipleRewardedWatchCount();
        if (RewardedRestoreHandler* restore = rewardedRestoreHandler.get()) restore->AddRwToRestoreList(this);
        TrackCompletedEvent();
        TrackWatchedRewarded();
      });
      break;
  }
  // Ends before OnRewardedCallback, so an ad requested from that callback keeps its own listener.
  StopListening();
  OnRewardedCallback();
  return granted;
}

void RewardedAdButtonBase::ListenForResult(engine::services::AdNetwork::RequestId request) {
  // Stored before connecting, because the handler compares each answer with it.
  pendingRequest_ = request;
  resultListener_ = Network(world()).onRewardedResult.Connect(
      [this](RewardedAdResult result, engine::services::AdNetwork::RequestId answered) {
        if (answered == pendingRequest_) RewardedAdResultCallback(result);  // another button's ad: not ours
      });
}

void RewardedAdButtonBase::StopListening() {
  // Zeroed even when nothing is connected, so no old request id outlives its listener.
  pendingRequest_ = 0;
  if (!resultListener_.connected()) return;
  resultListener_.Disconnect();
}

int RewardedAdButtonBase::LoadWatchedRewardedCount() const {
  if (watchedRewardedAdCountUniqueSaveKey.empty()) return 0;
  // The smallest int serves as the default, which tells a key that was never stored from a stored
  // 0.
  constexpr int kNever = std::numeric_limits<int>::min();
  const int count = SaveManager::LoadValue(watchedRewardedAdCountUniqueSaveKey, kNever);
  if (count != kNever) return count;
  SaveManager::SaveValue(watchedRewardedAdCountUniqueSaveKey, 0);  // a first read stores the key
  return 0;
}

void RewardedAdButtonBase::SaveWatchedRewardedCount(int count) const {
  if (!watchedRewardedAdCountUniqueSaveKey.empty()) SaveManager::SaveValue(watchedRewardedAdCountUniqueSaveKey, count);
}

void RewardedAdButtonBase::UpdateMultipleRewardedWatchCount() {
  if (rewardedButtonType == RewardedButtonType::Single) return;
  // Ticket claims count too, since UseSkipIt also reports Finished. With multipleRewardedCount 3
  // and 2 stored, this saves 3, none remain, and OnAllRewardedFinished runs. The text is written
  // last, so it shows any count that hook has saved.
  SaveWatchedRewardedCount(LoadWatchedRewardedCount() + 1);
  if (IsMultipleRewardedCompleted()) OnAllRewardedFinished();
  UpdateRewardedButtonText();
}

void RewardedAdButtonBase::UpdateRewardedButtonText() {
  if (auto* text = rewardedButtonText.get())
    text->SetText(fmt::format("{0}/{1}", LoadWatchedRewardedCount(), multipleRewardedCount));
}

void RewardedAdButtonBase::CheckNoThanksButton() {
  engine::SceneObject* noThanks = noThanksButton.get();
  if (!noThanks) return;
  noThanks->transform().SetLocalScale({0, 0, 0});
  // Stops a running tween from writing the scale again and bringing the hidden refusal back.
  engine::tween::Kill(&noThanks->transform());
  if (auto* b = noThanks->GetComponent<engine::ui::Button>()) b->SetInteractable(false);
}

void RewardedAdButtonBase::SetNoThanksToInitial() {
  engine::SceneObject* noThanks = noThanksButton.get();
  if (!noThanks) return;
  if (auto* b = noThanks->GetComponent<engine::ui::Button>()) b->SetInteractable(true);
  noThanks->transform().SetLocalScale(initialNoThanksButtonScale);
}

void RewardedAdButtonBase::TrackPress(const std::string& eventName, const std::string& placement) {
  Tracker* tracker = Tracker::I();
  if (!tracker) return;
  const PlaySceneType scene = IMonetisationHost::Or(host).CurrentPlaySceneType();
  // The counter is raised by one for the event: a LevelCounter of 4 is reported as level 5.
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
  // GetLiveOpsEventName returns an empty name by default, so only a button that overrides it
  // reports completion here.
  if (!GetLiveOpsEventName().empty()) TrackPress("rewarded_completed", GetCompletedEventName());
}

void RewardedAdButtonBase::TrackWatchedRewarded() {
  SaveManager* saves = SaveManager::I();
  if (!saves) return;
  // This total spans all buttons and lives in the save manager, apart from the per-button count of
  // a Multiple button.
  saves->watchedRewardedCount += 1;
  saves->SaveWatchedRewardedCount();
  if (Tracker* tracker = Tracker::I()) tracker->TrackWatchedRewarded();
}

}  // namespace AdIntegration

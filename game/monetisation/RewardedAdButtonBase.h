#pragma once
// Base of every button that pays for a reward with a rewarded ad or with SkipIt tickets.
// A press either asks the ad manager for a rewarded ad or, when the player has a ticket,
// spends the ticket price instead; either way the button gets one result, and only a
// finished ad or paid tickets grant the reward (skipped and failed ads give nothing).
// The player has a ticket while the currency manager says the price is affordable and
// the consecutive ticket uses (reloaded from remote configuration when the button is
// enabled) are not used up. A ticket amount of -1 is unlimited and never spent.
//
// The button takes only the result of its own ad request: the network names each request,
// so a request that never answered cannot hand the button the result of another button's
// ad. A reward that cannot be granted throws (RewardTarget throws MissingRewardTarget for a
// target that is gone); the tickets paid for it are given back and no claim is reported.
#include <stdexcept>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Templates.h"
#include "engine/di/Container.h"
#include "engine/services/Ads.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/monetisation/MonetisationHost.h"

class RewardedRestoreHandler;

class UpgradeButton;

namespace AdIntegration {

enum class RewardedButtonType { Single = 0, Multiple = 1 };
enum class SkipItButtonInteractType { TransformableBasedOnSkipItCurrency = 0, OnlyAd = 1, OnlySkipIt = 2 };

// Thrown by a reward whose target (the player, an upgrade, a panel) is not there.
class MissingRewardTarget : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class RewardedAdButtonBase : public engine::Component, public engine::di::Injectable {
 public:
  // From the container: what these read from the rest of the game (defaults when none).
  IMonetisationHost* host = nullptr;
  // The restore handler marks every button: a start-screen reward the next level load takes
  // away is then listed for the replay after a trip to the hub.
  void Inject(engine::di::Injector& in) override;
  using RewardedAdResult = engine::services::RewardedAdResult;

  std::string rwID;          // placement id; empty becomes the class name on creation
  std::string rwAdSource;    // passed on to the ad request
  std::string rwAdCategory;  // passed on to the ad request
  RewardedButtonType rewardedButtonType = RewardedButtonType::Single;
  int multipleRewardedCount = 0;
  bool forceNonInteractable = false;                // while set the base never makes the button pressable
  std::string watchedRewardedAdCountUniqueSaveKey;  // a Multiple button's counter; empty: none
  engine::Handle<engine::ui::Button> button;        // the one on this object, taken on creation
  engine::TemplateRef spinner;                      // shown while no ad is loaded and no ticket is held
  engine::Handle<engine::SceneObject> spawnedSpinner;
  engine::Handle<engine::ui::Text> rewardedButtonText;
  engine::Handle<engine::ui::Image> adImage;
  engine::Handle<engine::ui::Image> skipImage;
  std::string skipItText;
  std::string claimText;
  bool isIncrementalUpgradeButton = false;
  bool useCustomDisableCover = false;
  engine::Handle<UpgradeButton> upgradeButton;
  bool setSkipItUseLimitOnEnable = true;
  SkipItButtonInteractType skipItInteractType = SkipItButtonInteractType::TransformableBasedOnSkipItCurrency;
  engine::Handle<engine::ui::Text> skipItPriceText;
  std::string skipItPricePrefix = "x";
  engine::Event<> onSkipItConsecutiveLimitReached;
  engine::Handle<engine::SceneObject> noThanksButton;  // the refusal beside the reward
  int currentRwSkipItPrice = 3;
  bool ignoreLevelManager = false;
  bool dontListenTheRwOnClick = false;  // the owner calls OnButtonClick itself
  int skipItUsingCount = 2;
  engine::Vec3 initialNoThanksButtonScale{1, 1, 1};
  engine::Handle<RewardedRestoreHandler> rewardedRestoreHandler;
  // Whether the next level load takes this reward away again (an aura, an orb, the double
  // sword), so that the restore handler may grant it again; a saved upgrade is never lost.
  bool rewardLostOnLevelLoad = false;

  // The press (the button's click).
  void OnButtonClick();
  void ShowRewarded();
  void UseSkipIt();
  void RewardedAdResultCallback(RewardedAdResult result);
  bool HaveTicket() const;
  void SetTickedButton();
  void SetButtonAsRwAd();
  void SetButtonAsSkipIt();
  // The spinner while no ad is loaded and no ticket is held, and whether the button presses.
  void SetButtonInteractable();
  void EnableWhenRewardedReady(const std::string& adUnitId);
  void SetForceNonInteractable();
  void RemoveForceNonInteractable();
  // The ticket price of this button's placement; 0 or less (an unset remote price) asks 2.
  void UpdateRwSkipItPrice(int price);
  // The first text under the skip-it image (inactive ones included) becomes the price text.
  void AssignSkipItPriceText();
  void UpdateSkipItConsecutiveLimitFromRemote();
  void UpdateConsecutiveSkipItLimit(int count) { skipItUsingCount = count; }
  bool IsReachedConsecutiveLimit() const { return skipItUsingCount <= 0; }
  int LoadWatchedRewardedCount() const;
  void SaveWatchedRewardedCount(int count) const;
  int GetRemainingRewardedCount() const { return multipleRewardedCount - LoadWatchedRewardedCount(); }
  bool IsMultipleRewardedCompleted() const { return GetRemainingRewardedCount() <= 0; }
  void UpdateMultipleRewardedWatchCount();
  void UpdateRewardedButtonText();
  void CheckNoThanksButton();
  void SetNoThanksToInitial();
  std::string GetClickedEventName() const { return rwID + "_clicked"; }
  std::string GetCompletedEventName() const { return rwID + "_completed"; }
  static void TrackWatchedRewarded();
  // The runner upgrade button this one lies over: the first under the grandparent.
  void SetIfRwIsRunnerIncrementalUpgButton();

  // The reward, and what follows each result.
  virtual void OnRewardedFinished() = 0;
  virtual void OnRewardedSkipped() = 0;
  virtual void OnRewardedFailed() = 0;
  virtual void OnRewardedCallback() = 0;
  virtual void OnAllRewardedFinished() {}
  virtual std::string GetLiveOpsEventName() { return {}; }
  virtual void TrackClickedEventWithRw();
  virtual void TrackClickedEventWithSkipIt();
  virtual void TrackCompletedEvent();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  // For a reward: the target, or MissingRewardTarget naming what is missing.
  template <class T>
  static T& RewardTarget(T* target, const char* what) {
    if (!target) throw MissingRewardTarget(std::string("the reward's target is missing: ") + what);
    return *target;
  }

 private:
  // Handles one result; true when the reward was granted.
  bool HandleResult(RewardedAdResult result);
  void ListenForResult(engine::services::AdNetwork::RequestId request);
  void StopListening();
  void SetAnimationEnabled(bool enabled);
  void TrackPress(const std::string& eventName, const std::string& placement);

  engine::Connection resultListener_;
  engine::services::AdNetwork::RequestId pendingRequest_ = 0;
  engine::Connection clickListener_;
  engine::Connection loadedListener_;
  engine::Connection ticketListener_;
};

}  // namespace AdIntegration

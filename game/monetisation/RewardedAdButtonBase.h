#pragma once
// Base of every button that pays for a reward with a rewarded ad or with SkipIt tickets.
// A press either asks the ad manager for a rewarded ad or, when the player has a ticket,
// spends the ticket price instead; either way the button gets one result, and only a
// finished ad or paid tickets grant the reward (skipped and failed ads give nothing).
// The player has a ticket while the currency manager says the price is affordable and
// the consecutive ticket uses (reloaded from remote configuration when the button is
// enabled) are not used up. A ticket amount of -1 is unlimited and never spent.
// The button listens to the network's rewarded results only from its ad request until a
// result reaches it.
#include <string>
#include "engine/di/Container.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/services/Ads.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/monetisation/MonetisationHost.h"

class RewardedRestoreHandler;

namespace AdIntegration {

enum class SkipItButtonInteractType { TransformableBasedOnSkipItCurrency = 0, OnlyAd = 1, OnlySkipIt = 2 };

class RewardedAdButtonBase : public engine::Component, public engine::di::Injectable {
 public:
  // From the container: what these read from the rest of the game (defaults when none).
  IMonetisationHost* host = nullptr;
  void Inject(engine::di::Injector& in) override { in.OptionalField(host); }
  using RewardedAdResult = engine::services::RewardedAdResult;

  std::string rwID;                           // placement id; empty becomes the class name on creation
  std::string rwAdSource;                     // passed on to the ad request
  std::string rwAdCategory;                   // passed on to the ad request
  engine::Handle<engine::ui::Button> button;  // the one on this object, taken on creation
  engine::Handle<engine::ui::Image> skipImage;
  bool setSkipItUseLimitOnEnable = true;
  SkipItButtonInteractType skipItInteractType = SkipItButtonInteractType::TransformableBasedOnSkipItCurrency;
  engine::Handle<engine::ui::Text> skipItPriceText;
  std::string skipItPricePrefix = "x";
  engine::Event<> onSkipItConsecutiveLimitReached;
  int currentRwSkipItPrice = 3;
  bool dontListenTheRwOnClick = false;  // the owner calls OnButtonClick itself
  int skipItUsingCount = 2;
  engine::Handle<RewardedRestoreHandler> rewardedRestoreHandler;

  // The press (the button's click).
  void OnButtonClick();
  void ShowRewarded();
  void UseSkipIt();
  void RewardedAdResultCallback(RewardedAdResult result);
  bool HaveTicket() const;
  // The ticket price of this button's placement; 0 or less (an unset remote price) asks 2.
  void UpdateRwSkipItPrice(int price);
  // The first text under the skip-it image (inactive ones included) becomes the price text.
  void AssignSkipItPriceText();
  void UpdateSkipItConsecutiveLimitFromRemote();
  void UpdateConsecutiveSkipItLimit(int count) { skipItUsingCount = count; }
  bool IsReachedConsecutiveLimit() const { return skipItUsingCount <= 0; }
  std::string GetClickedEventName() const { return rwID + "_clicked"; }
  std::string GetCompletedEventName() const { return rwID + "_completed"; }
  static void TrackWatchedRewarded();

  // The reward, and what follows each result.
  virtual void OnRewardedFinished() = 0;
  virtual void OnRewardedSkipped() = 0;
  virtual void OnRewardedFailed() = 0;
  virtual void OnRewardedCallback() = 0;
  virtual std::string GetLiveOpsEventName() { return {}; }
  virtual void TrackClickedEventWithRw();
  virtual void TrackClickedEventWithSkipIt();
  virtual void TrackCompletedEvent();

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void ListenForResult();
  void StopListening();
  void TrackPress(const std::string& eventName, const std::string& placement);

  engine::Event<RewardedAdResult>::Id resultListener_ = 0;
  engine::Event<>::Id clickListener_ = 0;
};

}  // namespace AdIntegration

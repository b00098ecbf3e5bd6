#pragma once
// The base of every offer pop-up: showing or hiding one tells the offer manager whether an
// offer is on screen. Its refusal button comes in through its own transition, after a delay
// the offer manager may shorten or lengthen for the later offers of a batch.
#include <vector>

#include "engine/core/Handle.h"
#include "game/flow/UIManager.h"
#include "game/foundation/IAPItemType.h"
#include "game/foundation/ViewBase.h"

class UIObjectTransition;

class OfferViewBase : public ViewBase {
 public:
  engine::Handle<UIObjectTransition> noThanksButtonTransition;

  void Hide() override;
  void Show() override;
  // The hub's interface state, when the player is in the hub (a bundle pop-up's refusal).
  virtual void SetToHubStateIfCan();
};

// A bundle pop-up: not hidden with the other offers when a bundle takes the hub's screen.
// The shop's pop-ups say which of the ten numbered bundles they are (0: none of them) and
// which items their buttons sell, so the offer manager finds them without knowing their
// classes.
class BundleOfferView : public OfferViewBase {
 public:
  virtual int BundleNumber() const { return 0; }
  virtual std::vector<IAPItemType> OfferItemTypes() const { return {}; }
};

// The runner's SkipIt ticket pop-up; it returns to the interface state it was opened from.
class BundleTicketOfferView : public BundleOfferView {
 public:
  Managers::UIState lastStateBeforeSkipItOffer = Managers::UIState::Init;
};

// The arena's SkipIt ticket pop-up.
class BundleTicketOfferViewArena : public BundleOfferView {};

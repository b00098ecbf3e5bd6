#pragma once
// The base of every offer pop-up: showing or hiding one tells the offer manager whether an
// offer is on screen.
#include "game/foundation/ViewBase.h"

class OfferViewBase : public ViewBase {
 public:
  void Hide() override;
  void Show() override;
};

// A bundle pop-up: not hidden with the other offers when a bundle takes the hub's screen.
class BundleOfferView : public OfferViewBase {};

// The runner's SkipIt ticket pop-up.
class BundleTicketOfferView : public BundleOfferView {};

// The arena's SkipIt ticket pop-up.
class BundleTicketOfferViewArena : public BundleOfferView {};

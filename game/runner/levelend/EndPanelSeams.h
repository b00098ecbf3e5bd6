#pragma once
// What the win panel asks of the offers that sit on it. The monetisation part implements
// each on its component and binds it in the scene's container (weakly); the panel pieces take
// it by injection and fall back to their defaults when nothing is bound.

// The ticket claim button of the reward multiplier bar: the price the panel shows.
class ITicketClaimPrice {
 public:
  virtual int TicketClaimPrice() const = 0;

 protected:
  ~ITicketClaimPrice() = default;
};

// The offers: whether the last offer shown was the ticket bundle (the skin claim screen comes
// back after it).
class ILastShownOffer {
 public:
  virtual bool WasLastShownOfferSkipIt() const = 0;

 protected:
  ~ILastShownOffer() = default;
};

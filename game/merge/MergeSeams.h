#pragma once
// What the merge panel asks of the offers above it: whether an offer pop-up is on screen (the
// merge button's hammer strikes only over the bare start screen). The offers bind it.

class IOfferDisplayState {
 public:
  virtual bool IsAnyOfferDisplaying() const = 0;

 protected:
  ~IOfferDisplayState() = default;
};

#pragma once
// How the runner player's body meets pickups and the conveyor: a trigger contact of the
// body with a conveyor item asks CanCollect, with a pickup calls OnCollected.
class ICollectable {
 public:
  // Pays the pickup's value and removes it.
  virtual void OnCollected() = 0;

 protected:
  ~ICollectable() = default;
};

class ITransportable {
 public:
  virtual void MoveToConveyor() = 0;
  virtual void OnTransportationFinished() = 0;
  virtual void CanCollect() = 0;

 protected:
  ~ITransportable() = default;
};

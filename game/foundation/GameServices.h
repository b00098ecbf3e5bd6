#pragma once
// What a lower folder of the game asks of a higher one, as interfaces. The folder that
// provides one binds its component in the scene's container (Container::BindAs, weakly);
// the asking component takes it by injection and does without it when nothing is bound
// (a test scene, or a scene without that subsystem). Lower folders never name the
// higher classes themselves.
#include <string>

#include "engine/core/Math.h"

// The hub driver: passes the player from the runner to the hub (the next-level button).
class IHubPass {
 public:
  virtual void PassToHub() = 0;

 protected:
  ~IHubPass() = default;
};

// The merge panel: opens over the start screen (the interface state manager).
class IMergePanel {
 public:
  virtual void OpenMergePanel() = 0;

 protected:
  ~IMergePanel() = default;
};

// The ad manager: the interstitial of a placement source and the banner.
class IAdService {
 public:
  static constexpr const char* LevelCompleteSource = "LevelComplete";  // the win panel's going on
  virtual bool ShowInterstitialIfCan(const std::string& source) = 0;
  virtual void EnabledBanner() = 0;
  virtual void DisableBanner() = 0;

 protected:
  ~IAdService() = default;
};

// The shop: opens itself when it is due (the hub, once its fade-in ends), or on the hub's
// shop button.
class IShopService {
 public:
  virtual void AutoShowShop() = 0;
  virtual void OpenShopPanel() = 0;

 protected:
  ~IShopService() = default;
};

// The tickets of the currency manager in charge, read at the moment of each call (the
// storage facade tells unlimited tickets by them).
class ISkipItAmount {
 public:
  virtual float CurrentSkipItAmount() const = 0;

 protected:
  ~ISkipItAmount() = default;
};

// The level counter of the level manager in charge, read at the moment of each call
// (the analytics facade).
class ILevelCounter {
 public:
  virtual int LevelCounter() const = 0;

 protected:
  ~ILevelCounter() = default;
};

// The runner's "INCOME" upgrade boost added to every money gain (the currency manager).
class IIncomeBoost {
 public:
  virtual float IncomeBoost() const = 0;

 protected:
  ~IIncomeBoost() = default;
};

// The icon bursts that fly collected money and diamonds to their counters.
class ICurrencyBurst {
 public:
  virtual void EmitParticlesInTime() = 0;
  virtual void EmitSecondParticlesInTime() = 0;

 protected:
  ~ICurrencyBurst() = default;
};

// The runner's swerve controller: the right-hand clamp point in force, where canvas floating
// texts spawn.
class ISwerveClampPoint {
 public:
  virtual engine::Vec3 CurrentMaxClampPosition() const = 0;

 protected:
  ~ISwerveClampPoint() = default;
};

// The hub driver's development switch that makes the currency pieces stand down, read at the
// moment of each question (the currency manager, the currency bar, the sell areas).
class IHubCurrencySwitch {
 public:
  virtual bool IsCurrencySystemDisabledInHub() const = 0;

 protected:
  ~IHubCurrencySwitch() = default;
};

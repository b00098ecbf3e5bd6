#pragma once
// What the ads, shop and offers read from the rest of the game, and the little they drive
// there, at the moment they need it. The offers' part of the game scene binds the game's
// own host in the container; a component with none bound (tests, a scene without the flow)
// reads these defaults: level counter 0, play scene Runner, interface state Init, no SkipIt
// tickets, level data position 0, and the calls that drive the interface do nothing.
#include <functional>

#include "engine/core/Connection.h"
#include "game/foundation/PlaySceneType.h"

class IMonetisationHost {
 public:
  virtual ~IMonetisationHost() = default;
  virtual int LevelCounter() const { return 0; }
  virtual PlaySceneType CurrentPlaySceneType() const { return PlaySceneType::Runner; }
  // The interface state manager: is the state Init; switch to OfferView; the game panel's no-ads button.
  virtual bool IsUIStateInit() const { return true; }
  virtual void SetUIStateOfferView() {}
  virtual void GamePanelNoAdsButtonToggle(bool) {}
  // The currency manager's SkipIt tickets (-1 is unlimited).
  virtual bool HaveSkipIt(int) const { return false; }
  virtual float SkipItAmount() const { return 0.0f; }
  virtual void DecreaseSkipIt(int) {}
  // Tickets given back (a reward paid with them that could not be granted).
  virtual void IncreaseSkipIt(int) {}
  // Calls fn whenever tickets are added or spent, until the connection goes.
  virtual engine::Connection ListenToSkipItChanges(std::function<void()>) { return {}; }
  // The position of the current level's data in the asset-mode level list.
  virtual int OriginalLevelID() const { return 0; }

  // The bound host, or the defaults above.
  static IMonetisationHost& Or(IMonetisationHost* host) {
    static IMonetisationHost none;
    return host ? *host : none;
  }
};

// The game's host: reads the managers in charge (the level, game, interface and currency
// managers) at each call, and creates none that is missing (it reads the defaults then). It holds nothing, so
// one shared instance serves every scene and the managers that outlive a reload.
class GameMonetisationHost final : public IMonetisationHost {
 public:
  static GameMonetisationHost& Shared();
  int LevelCounter() const override;
  PlaySceneType CurrentPlaySceneType() const override;
  bool IsUIStateInit() const override;
  void SetUIStateOfferView() override;
  void GamePanelNoAdsButtonToggle(bool status) override;
  bool HaveSkipIt(int skipItPrice) const override;
  float SkipItAmount() const override;
  void DecreaseSkipIt(int amount) override;
  void IncreaseSkipIt(int amount) override;
  engine::Connection ListenToSkipItChanges(std::function<void()> fn) override;
  int OriginalLevelID() const override;
};

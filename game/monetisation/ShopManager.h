#pragma once
// The shop's self-opening at its landing points: in the runner at the remote landing level,
// in the hub at the remote count of hub entries. No flag remembers an earlier opening: the
// shop opens every time a call finds its landing point.
#include "engine/di/Container.h"

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "game/foundation/GameServices.h"
#include "game/foundation/Singleton.h"
#include "game/monetisation/MonetisationHost.h"

class ShopManager : public Singleton<ShopManager>, public engine::di::Injectable, public IShopService {
 public:
  // From the container: what these read from the rest of the game (defaults when none).
  IMonetisationHost* host = nullptr;
  void Inject(engine::di::Injector& in) override { in.OptionalField(host); }
  engine::Handle<engine::SceneObject> shopContainer;
  // Raised when the hub's shop is due (the hub's shop button view opens its shop view).
  engine::Event<> onHubShopDue;

  // Called whenever the game flow sets up the next runner level and when the hub has faded in.
  void AutoShowShop() override;
  // Opens the runner shop.
  void ShowShopContainer();
  // The hub's shop button: the shop panel view over the hub.
  void OpenShopPanel() override;
};

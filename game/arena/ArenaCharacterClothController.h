#pragma once
// Dresses the arena hero in the outfit earned in the runner whenever the hero is switched on,
// and gives the path indicator the outfit's picture. With customClothEnabled (a test
// override), or without the hub's outfit controller, it is clothes[customClothLevel]; an index
// beyond the list leaves everything as it is.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/di/Container.h"

class ArenaController;
class Clothes;
class HubManager;
struct ClothesConfig;

class ArenaCharacterClothController : public engine::Component, public engine::di::Injectable {
 public:
  ArenaController* arenaController = nullptr;  // from the container
  HubManager* hubManager = nullptr;            // from the container
  std::vector<engine::Handle<Clothes>> clothes;
  bool customClothEnabled = false;
  int customClothLevel = 0;
  engine::Handle<Clothes> currentCloth;
  const ClothesConfig* currentClothesConfig = nullptr;

  void LoadCurrentCloth();
  Clothes* GetCurrentCloth() const;

  void Inject(engine::di::Injector& in) override;
  void OnEnable() override;
};

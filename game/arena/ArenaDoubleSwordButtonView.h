#pragma once
// The arena's double-sword button: a second sword for the hero during this visit, paid by an ad
// or tickets. Offered only to a hero without the double sword for good and without a second
// sword already out, from the first arena entry on.
#include "engine/core/Handle.h"
#include "game/foundation/ViewBase.h"

class ArenaCharacterSwordController;
struct GamePart;

class ArenaDoubleSwordButtonView : public ViewBase {
 public:
  engine::Handle<ArenaCharacterSwordController> arenaCharacterSwordController;
  engine::Handle<engine::SceneObject> buttonBase;

  void Awake() override { ButtonBaseEnabled(false); }
  void Show() override;
  void Hide() override;
  void SetButtonBase();
  void ButtonBaseEnabled(bool state);
  // The reward: the hero's second sword.
  void DoubleHandClaimButton();
};

// The button on its own canvas (the button itself is `ArenaDoubleSwordButton`), bound in the container.
ArenaDoubleSwordButtonView& InstallArenaDoubleSwordButton(GamePart& scene, ArenaCharacterSwordController* swords);

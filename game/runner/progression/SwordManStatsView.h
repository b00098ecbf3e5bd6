#pragma once
// The start screen's three stat bars (spin speed, damage, length) and the outfit's name.
// Spin = speed / max speed; damage = sword controller's damage / max damage; length = current
// length / (three times the sum of the "LENGTH" asset table's amounts).
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/SwordAssets.h"
#include "game/foundation/ViewBase.h"

namespace Managers {
class LevelManager;
}
class ClothesController;
class PlayerController;
class UpgradeManager;

class SwordManStatsView : public ViewBase {
 public:
  const SwordmanData* swordmanData = nullptr;
  engine::Handle<engine::ui::Text> levelText;
  engine::Handle<engine::ui::Image> rotateSpeedBar, damageBar, lenghtBar;
  engine::Handle<PlayerController> playerController;
  engine::Handle<Managers::LevelManager> levelManager;
  engine::Handle<UpgradeManager> upgradeManager;
  engine::Handle<ClothesController> clothesController;
  float totalLengthForIncUpgrade = 0;

  void TotalLengthWithIncrementalUpgrade();
  void LoadDefaultBarStats();
  void UpdateStatsBars(const std::string& upgradeID);
  void UpdateEvolveStats();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  float SpinRatio() const;
  float DamageRatio() const;
  float LengthRatio() const;
  static void TweenBar(engine::ui::Image* bar, float to);
  void ShowClothName();
  engine::Connection afterLoaded_, evolve_, upgraded_;
};

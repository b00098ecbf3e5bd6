#pragma once
// The evolution bar: fills with the experience gained towards the next outfit, between the
// picture and year of the outfit worn and the silhouette and year of the next one. A gain
// that evolves first fills it to 1, plays the level-up shine, empties it and fills it again
// against the new outfit; a loss moves it down directly. Every level load sets it at once.
// At the last outfit the lower and upper thresholds are the same outfit's: the bar shows full
// there instead of dividing by zero.
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/foundation/Singleton.h"

namespace Managers {
class LevelManager;
}
class ClothesController;
struct ClothesConfig;

class SwordProgressBar : public Singleton<SwordProgressBar> {
 public:
  static engine::Event<>& OnUpdateBarSprites() {
    static engine::Event<> event;
    return event;
  }
  engine::Handle<engine::ui::Image> swordLevelBar;
  engine::Handle<engine::ui::Image> currentSwordImage, nextSwordImage;
  engine::Handle<engine::SceneObject> crrShineVfx, crrShineVfxTarget, nextShineVfx, nextShineVfxTarget;
  engine::Handle<engine::ui::Slider> particleContainerSlider;
  engine::Handle<engine::ParticleSystem> barCollectedVfx;
  engine::Handle<engine::ui::Text> currentSwordYearText, nextSwordYearText;
  float swordLevelBarTargetFillAmount = 0;
  engine::tween::Tween swordLevelBarTween;
  bool resetSwordLevelBar = false;
  engine::Handle<ClothesController> clothesController;
  engine::Handle<Managers::LevelManager> levelManager;
  engine::Vec3 swordImageInitScale{1}, barInitScale{1};
  engine::Vec3 currShineVfxInitPos{0}, nextShineVfxInitPos{0};

  // The fill for the outfit worn and the experience held; pure, for the bar and its tests.
  static float TargetFill(float totalExp, const ClothesConfig* cur, const ClothesConfig* nxt,
                          const ClothesConfig* afterNxt, const ClothesConfig* inc, const ClothesConfig* afterInc);
  void SetSwordLevelBarTargetFillAmount();
  void SetBarFillAmountOnLevelLoaded();
  void FillBar();
  void SetSwordImages();
  void SetSwordImagesOnLevelLoad();
  void ResetBar();
  void OnLevelUpAnims();
  float FillAmount() const;

  void Awake() override;
  void OnDestroy() override;

 private:
  void SetFill(float v);
  engine::tween::Tween TweenFill(float to);
  void OnFillComplete(int generation);
  bool AtLastCloth() const;
  int fillGeneration_ = 0;
  void ShowOutfit(engine::ui::Image* image, const ClothesConfig* c, bool silhouette);
  engine::Connection afterLoaded1_, increase_, sprites1_, sprites2_;
};

/*
 * Drives the evolution bar from the clothes controller's experience and outfit data. Each
 * experience event runs FillBar, which works out a target through TargetFill and tweens towards
 * it. When the gain crosses into another outfit, the fill goes to 1, OnFillComplete empties the
 * bar, and FillBar runs again against the outfit worn by then. resetSwordLevelBar carries that
 * pending wrap between the steps, and fillGeneration_ tells a current fill from a replaced one.
 * Level loads and the static sprite event bypass the tweens and set the fill directly.
 */
#include "game/runner/progression/SwordProgressBar.h"

#include "engine/tween/Tweens.h"
#include "game/data/AssetLibrary.h"
#include "game/data/ClothesConfig.h"
#include "game/data/ClothesLook.h"
#include "game/feedback/SFXManager.h"
#include "game/flow/LevelManager.h"
#include "game/runner/progression/ClothesController.h"
#include "game/ui/TweenHelper.h"

namespace tween = engine::tween;

namespace {
float Threshold(const ClothesConfig* c) { return c ? c->GetExp() : 0.0f; }
bool IsSkin(const ClothesConfig* c) { return c && c->isOnlySkinEffective; }
}  // namespace

// Places the experience between two thresholds: with 100 for the worn outfit and 200 for the next,
// 150 gives 0.5. The result isn't clamped, so 210 gives 1.1, and FillBar relies on values of 1 or
// more to notice a crossing. A null config counts as threshold 0.
float SwordProgressBar::TargetFill(float totalExp, const ClothesConfig* cur, const ClothesConfig* nxt,
                                   const ClothesConfig* afterNxt, const ClothesConfig* inc,
                                   const ClothesConfig* afterInc) {
  float lower = Threshold(cur);
  // An outfit that is only a skin is no step on the bar, so the range ends at the one after it.
  float upper = IsSkin(nxt) ? Threshold(afterNxt) : Threshold(nxt);
  // While a skin is worn its own threshold is ignored, and the range runs from the saved
  // in-progress outfit to that outfit's successor.
  if (IsSkin(cur)) {
    lower = Threshold(inc);
    upper = Threshold(afterInc);
  }
  // The last outfit is its own next one: nothing is left to fill.
  if (upper == lower) return 1;
  return (totalExp - lower) / (upper - lower);
}

// The scales and positions are taken here, before any animation has moved them, because the
// punches and shines later start from these rest values.
void SwordProgressBar::Awake() {
  if (!clothesController) clothesController = ClothesController::Find();
  levelManager = Managers::LevelManager::Find();
  if (auto* bar = swordLevelBar.get()) barInitScale = bar->transform().localScale();
  if (auto* image = currentSwordImage.get()) swordImageInitScale = image->transform().localScale();
  if (auto* shine = crrShineVfx.get()) currShineVfxInitPos = shine->transform().localPosition();
  if (auto* shine = nextShineVfx.get()) nextShineVfxInitPos = shine->transform().localPosition();
  if (auto* lm = levelManager.get())
    afterLoaded1_ = lm->OnAfterLevelLoaded.Connect([this] {
      SetBarFillAmountOnLevelLoaded();
      SetSwordImagesOnLevelLoad();
    });
  if (auto* clothes = clothesController.get()) increase_ = clothes->OnIncreaseExp.Connect([this] { FillBar(); });
  sprites1_ = OnUpdateBarSprites().Connect([this] { SetSwordImagesOnLevelLoad(); });
  sprites2_ = OnUpdateBarSprites().Connect([this] { ResetBar(); });
}

// The sprite event is a function-level static that outlives the bar, and its callbacks hold a raw
// this, so they have to be disconnected here.
void SwordProgressBar::OnDestroy() {
  afterLoaded1_.Disconnect();
  increase_.Disconnect();
  sprites1_.Disconnect();
  sprites2_.Disconnect();
}

float SwordProgressBar::FillAmount() const {
  const engine::ui::Image* bar = swordLevelBar.get();
  return bar ? bar->fillAmount() : 0.0f;
}

// The particle slider follows the value read back from the bar rather than v, so the two agree
// even if the image adjusts what it is given.
void SwordProgressBar::SetFill(float v) {
  if (auto* bar = swordLevelBar.get()) bar->SetFillAmount(v);
  if (auto* slider = particleContainerSlider.get()) slider->SetValueWithoutNotify(FillAmount());
}

void SwordProgressBar::SetSwordLevelBarTargetFillAmount() {
  const ClothesController* c = clothesController.get();
  if (!c) return;
  const ClothesConfig* cur = c->GetCurrentClothData();
  const ClothesConfig* nxt = c->GetNextClothData();
  const ClothesConfig* inc = c->GetSavedIncludedInProgressClothData();
  swordLevelBarTargetFillAmount = TargetFill(c->GetTotalExp(), cur, nxt, c->GetNextFromGivenClothData(nxt), inc,
                                             c->GetNextFromGivenClothData(inc));
}

void SwordProgressBar::SetBarFillAmountOnLevelLoaded() {
  SetSwordLevelBarTargetFillAmount();
  SetFill(swordLevelBarTargetFillAmount);
}

void SwordProgressBar::ResetBar() { SetFill(0); }

// The bar must exist, as it is dereferenced directly; FillBar checks for it first. The update
// callback holds a handle instead of this, so it does nothing once the component is gone.
engine::tween::Tween SwordProgressBar::TweenFill(float to) {
  engine::ui::Image* bar = swordLevelBar.get();
  engine::Handle<SwordProgressBar> self(this);
  return tween::DOFillAmount(*bar, to, 0.2f).SetEase(tween::Ease::Linear).OnUpdate([self] {
    if (auto* b = self.get())
      if (auto* slider = b->particleContainerSlider.get()) slider->SetValueWithoutNotify(b->FillAmount());
  });
}

void SwordProgressBar::FillBar() {
  engine::ui::Image* bar = swordLevelBar.get();
  if (!bar) return;
  SetSwordLevelBarTargetFillAmount();
  SetSwordImages();
  swordLevelBarTween.Kill(false);
  TweenHelper::PunchTransformAnim(bar->transform(), barInitScale, 0.03375f, 0.15f);
  const ClothesController* clothes = clothesController.get();
  // The bar hears of a gain before the outfit changes, so a gain that reaches the next
  // threshold shows here as a target of 1 or more; it wraps like an evolution.
  const bool reachesNext = swordLevelBarTargetFillAmount >= 1 && !AtLastCloth();
  // Two cases wrap: the outfit has already changed, so the new target lies below the shown fill
  // (0.1 against 0.9), or it is about to change and the target is 1 or more. Both fill to exactly
  // 1 first. While isDevolving is set there is no wrap and the bar moves straight to its target.
  if ((swordLevelBarTargetFillAmount < bar->fillAmount() || reachesNext) && clothes && !clothes->isDevolving) {
    swordLevelBarTargetFillAmount = 1;
    resetSwordLevelBar = true;
  }
  engine::Handle<SwordProgressBar> self(this);
  // The callback keeps the number of its own fill. Any later fill or emptying raises the counter,
  // so an outdated callback can be recognised in OnFillComplete.
  const int generation = ++fillGeneration_;
  swordLevelBarTween = TweenFill(swordLevelBarTargetFillAmount).OnComplete([self, generation] {
    if (auto* b = self.get()) b->OnFillComplete(generation);
  });
  if (auto* vfx = barCollectedVfx.get()) vfx->Play();
  if (auto* sfx = SFXManager::Find()) sfx->PlaySound(SoundType::SwordBarXpInc, 1);
}

// Levels count from 0, so with five outfits level 4 is the last. The size is cast before
// subtracting, so an empty list gives -1 and not a huge unsigned number.
bool SwordProgressBar::AtLastCloth() const {
  const ClothesController* c = clothesController.get();
  return c && c->clothLevel >= static_cast<int>(c->GetClothList().size()) - 1;
}

void SwordProgressBar::OnFillComplete(int generation) {
  if (FillAmount() == 1 && !AtLastCloth()) SetFill(0);  // the last outfit stays full
  if (resetSwordLevelBar) {
    // The flag stays set on this path, which leaves the level-up sequence to the newer fill when
    // that one completes.
    if (generation != fillGeneration_) return;  // a newer fill is running
    OnLevelUpAnims();
    engine::Handle<SwordProgressBar> self(this);
    ++fillGeneration_;
    swordLevelBarTween = TweenFill(0).OnComplete([self] {
      auto* b = self.get();
      if (!b) return;
      // The target is worked out afresh here: 210 experience, which was 1.1 between 100 and 200,
      // becomes 0.1 once the worn outfit spans 200 to 300.
      b->FillBar();
      b->resetSwordLevelBar = false;
      b->SetSwordImages();
    });
  }
  SetSwordImages();
}

void SwordProgressBar::OnLevelUpAnims() {
  engine::SceneObject* crr = crrShineVfx.get();
  // A shine still on its way means the last level-up is playing, so the whole set is skipped
  // rather than restarted halfway.
  if (crr && tween::IsTweening(&crr->transform())) return;
  if (auto* image = nextSwordImage.get())
    TweenHelper::PunchTransformAnim(image->transform(), swordImageInitScale, 0.25f, 0.65f);
  if (auto* image = currentSwordImage.get())
    TweenHelper::PunchTransformAnim(image->transform(), swordImageInitScale, 0.25f, 0.65f);
  if (crr) {
    crr->transform().SetLocalPosition(currShineVfxInitPos);
    if (auto* target = crrShineVfxTarget.get())
      tween::DOLocalMove(crr->transform(), target->transform().localPosition(), 0.65f);
  }
  if (engine::SceneObject* nxt = nextShineVfx.get()) {
    nxt->transform().SetLocalPosition(nextShineVfxInitPos);
    if (auto* target = nextShineVfxTarget.get())
      tween::DOLocalMove(nxt->transform(), target->transform().localPosition(), 0.65f);
  }
}

// clothLevel doubles as the index into the looks list; a level outside it changes the sprite but
// keeps the old colour. A silhouette uses a quarter of each channel, so 0.8 becomes 0.2, at full
// opacity.
void SwordProgressBar::ShowOutfit(engine::ui::Image* image, const ClothesConfig* c, bool silhouette) {
  if (!image || !c) return;
  image->SetSprite(silhouette ? c->stickmanSpriteSilhouette : c->stickmanSprite);
  // Without art the picture is the outfit's suit colour; the silhouette a dark shade of it.
  const auto& looks = AssetLibrary::Shipped().LoadList<ClothesLook>(GameAssets::ClothesLooks);
  if (c->clothLevel < 0 || c->clothLevel >= static_cast<int>(looks.size())) return;
  engine::Color color = looks[static_cast<std::size_t>(c->clothLevel)].suit;
  if (silhouette) color = {color.r * 0.25f, color.g * 0.25f, color.b * 0.25f, 1};
  image->SetColor(color);
}

void SwordProgressBar::SetSwordImages() {
  const ClothesController* c = clothesController.get();
  if (!c) return;
  const ClothesConfig* cur = c->GetCurrentClothData();
  const ClothesConfig* nxt = c->GetNextClothData();
  const ClothesConfig* inc = c->GetSavedIncludedInProgressClothData();
  ShowOutfit(currentSwordImage.get(), cur, false);
  ShowOutfit(nextSwordImage.get(), nxt, true);
  // A skin doesn't count as progress, so the year shown under it is that of the saved in-progress
  // outfit.
  const ClothesConfig* yearOf = IsSkin(cur) ? inc : cur;
  if (auto* t = currentSwordYearText.get(); t && yearOf) t->SetText(std::to_string(yearOf->year));
  if (auto* t = nextSwordYearText.get(); t && nxt) t->SetText(std::to_string(nxt->year));
}

// Unlike SetSwordImages, this takes the next picture and both years from the saved in-progress
// outfit, so a worn skin affects only the current picture.
void SwordProgressBar::SetSwordImagesOnLevelLoad() {
  const ClothesController* c = clothesController.get();
  if (!c) return;
  const ClothesConfig* inc = c->GetSavedIncludedInProgressClothData();
  const ClothesConfig* afterInc = c->GetNextFromGivenClothData(inc);
  ShowOutfit(currentSwordImage.get(), c->GetCurrentClothData(), false);
  ShowOutfit(nextSwordImage.get(), afterInc, true);
  if (auto* t = currentSwordYearText.get(); t && inc) t->SetText(std::to_string(inc->year));
  if (auto* t = nextSwordYearText.get(); t && afterInc) t->SetText(std::to_string(afterInc->year));
}

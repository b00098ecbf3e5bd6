#pragma once
// The swordman's outfit: one of an ordered list whose index is his evolution level.
// Experience (cumulative; outfit n is reached at the threshold of outfit n) moves him along
// the list: tower parts add, obstacle hits take away, EVOLVE purchases add a share of the gap
// to the next outfit. Skin-only outfits change the look and give no stats; stats always come
// from the included outfit, the last saved outfit that counts ("lastSavedIncludedInProgress-
// ClothLevel").
// While playing a loss never costs the outfit worn: it stops at the current outfit's threshold
// (or the included one's, when it went below that); outside a run it stops at 0.
// What a run changes stays in memory: every level load reads level and experience back.
// Only EVOLVE purchases, the stickman offer and granted outfits save.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/MeshRenderer.h"
#include "game/data/ClothesConfig.h"
#include "game/foundation/Singleton.h"
#include "game/runner/player/RunnerSeams.h"

namespace Managers {
class LevelManager;
}
class PlayerController;
class SwordProgressBar;

// One outfit model. Its parts hang under the swordman's joints, so they follow his poses;
// they are shown while this component is enabled.
class Clothes : public engine::Component {
 public:
  const ClothesConfig* config = nullptr;
  std::vector<engine::Handle<engine::SceneObject>> parts;
  std::vector<engine::Handle<engine::MeshRenderer>> clothMats;
  std::vector<engine::Color> clothMatsInitColors;

  void SetInitials();
  void SetClothMatsInitColors();
  void ClothBlinkAnim(engine::Color targetColor, float duration);

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  void ShowParts(bool shown);
};

class ClothesController : public Singleton<ClothesController>, public IPlayerOutfits {
 public:
  engine::Event<> OnIncreaseExp;
  engine::Event<> onEvolve;
  std::vector<engine::Handle<Clothes>> clothes;
  engine::Handle<engine::SceneObject> playerMesh;
  engine::Handle<SwordProgressBar> swordProgressBar;
  engine::Handle<Clothes> currentCloth;
  engine::Vec3 initScale{1};
  int clothLevel = 0;
  float totalExp = 0;
  engine::Handle<Managers::LevelManager> levelManager;
  engine::Handle<PlayerController> playerController;
  bool isDevolving = false;
  // When set, stands for the saved included outfit (a scene without saved outfits, tests).
  const ClothesConfig* includedInProgressCloth = nullptr;

  template <class T>
  static int ArgumentOutOfControl(int value, const std::vector<T>& list) {
    const int count = static_cast<int>(list.size());
    return value < count ? value : count - 1;
  }
  const ClothesConfig* GetCurrentClothData() const;
  const ClothesConfig* GetNextClothData() const;
  const ClothesConfig* GetNextFromGivenClothData(const ClothesConfig* c) const;
  const ClothesConfig* GetSavedClothData() const;
  const ClothesConfig* GetSavedIncludedInProgressClothData() const override;
  const std::vector<engine::Handle<Clothes>>& GetClothList() const { return clothes; }
  float GetTotalExp() const { return totalExp; }
  bool IsLastCloth() const;
  void IncreaseTotalExp(float expValue) override;
  engine::Event<>& EvolveEvent() override { return onEvolve; }
  void IncreaseExpByIncrementalUpgrade(float multiplier);
  void Evolve();
  void EvolveToCurrentSwordManWithLevel(int level);
  void OpenCurrentClothes(int level, bool playFx);
  void LoadCurrentCloth();
  static void PunchScaleTransform(engine::Transform& t, engine::Vec3 initScale, float punchAmount);
  void EvolveForTesting();

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

 private:
  int Count() const { return static_cast<int>(clothes.size()); }
  // The outfit config at a level, clamped into the list; nullptr without outfits.
  const ClothesConfig* ConfigAt(int level) const;
  bool IsPlaying() const;
  void ChangeRotateSpeed(float delta);
  void SaveIncludedIfStatOutfit(int level);
  engine::Connection levelLoaded_;
};

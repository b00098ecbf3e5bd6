#pragma once
// One hand of the swordman: builds the main sword of the stored sword level, puts a claimed
// level-end sword's model and skill on it. Template and level-end lookups are checked: a
// level or index the lists do not have loads nothing.
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "game/data/SwordAssets.h"
#include "game/runner/player/MainSword.h"

class PlayerSword : public engine::Component {
 public:
  std::vector<std::string> swordList;  // main-sword template per level
  const std::vector<MainSwordData>* mainSwordDataList = nullptr;
  const LevelEndSwordAreaData* levelEndSwordAreaData = nullptr;
  engine::Handle<MainSword> mainSword;
  engine::Handle<engine::SceneObject> levelEndSwordObject;
  int swordLevel = 0;
  int currentLevelEndSwordIndex = 0;

  void LoadCurrentSword();
  void LoadLevelEndSwordToMainSword();
  void LoadLevelEndSwordEffect();
  void OpenSwordByCustomLevel(int level);
  void CloseCollider();
  engine::Vec3 GetLenght() const;
  void SetCustomLength(engine::Vec3 v);
  void UpgradeLenght(float lenghtValue);
  const MainSwordData* GetMainSwordData() const;
  const MainSwordData* GetNextSwordData() const;

 private:
  bool BuildSword(int level);
};

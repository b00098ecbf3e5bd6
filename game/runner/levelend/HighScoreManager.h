#pragma once
// The best-score board beside the level-end road. A run's sum of broken block values is
// compared with the saved best when the swordman is stopped; a greater sum is saved, shown
// and the board moves to where he stopped, where it stays in later levels until another
// part writes 1 ("no best") to the saved best. Shown numbers are the saved sum times
// highScoreMultiplier, rounded half to even.
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Text.h"
#include "game/foundation/Singleton.h"
#include "game/runner/player/RunnerSeams.h"

namespace TarnwickPackages::HighScoreLevelEnding {

class HighScoreManager : public Singleton<HighScoreManager>, public IHighScoreBoard {
 public:
  float zOffSetToShow = 4;
  float highScoreMultiplier = 1;
  engine::Handle<engine::SceneObject> startRefTr;
  engine::Handle<engine::SceneObject> highScoreCheckTr;
  engine::Handle<engine::SceneObject> highScoreBoard;
  engine::Handle<engine::ui::Text> scoreText;
  int bestScoreCounter = 0;

  void SetHighScoreMeasurePoints(engine::Transform& startPointTr, engine::Transform& checkTr) override;
  void IncreaseBestScoreCounter(int amount) { bestScoreCounter += amount; }
  bool HighScoreCheck() override;
  void OnLevelLoaded();
  int ShownScore(int savedSum) const;

  void Awake() override;
  void Start() override;

 private:
  engine::Vec3 initialScale_{1};
  engine::Vec3 initialPosition_{0};
};

}  // namespace TarnwickPackages::HighScoreLevelEnding

using TarnwickPackages::HighScoreLevelEnding::HighScoreManager;

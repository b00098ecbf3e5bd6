/*
 * Keeps the best-score board in step with the saved best. Start and each later OnLevelLoaded call
 * place the board from the save or hide it; during a run bestScoreCounter collects the sum, and
 * HighScoreCheck compares it, saves it and moves the board. SetHighScoreMeasurePoints has to come
 * before that check, as the board's target z is taken from its second point and counts from 0
 * without one.
 */
#include "game/runner/levelend/HighScoreManager.h"

#include <string>

#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/Keys.h"
#include "game/foundation/LogHelper.h"
#include "game/foundation/SaveManager.h"
#include "game/runner/levelend/LevelEndMath.h"

namespace TarnwickPackages::HighScoreLevelEnding {

namespace tween = engine::tween;
using engine::Vec3;

namespace {
constexpr const char* kBoardPosKey = "lastSavedHighScoreBoardPos";
}

void HighScoreManager::Awake() {
  // The board is a child of this object, so moving to the origin first settles the world position
  // recorded below.
  transform().SetPosition(Vec3(0));
  if (auto* board = highScoreBoard.get()) {
    initialScale_ = board->transform().localScale();
    initialPosition_ = board->transform().position();
  }
}

void HighScoreManager::Start() { OnLevelLoaded(); }

int HighScoreManager::ShownScore(int savedSum) const {
  // With a multiplier of 0.5, a sum of 5 gives 2.5 and shows 2, while 7 gives 3.5 and shows 4.
  return level_end::RoundHalfEven(highScoreMultiplier * static_cast<float>(savedSum));
}

void HighScoreManager::SetHighScoreMeasurePoints(engine::Transform& startPointTr, engine::Transform& checkTr) {
  startRefTr = &startPointTr.gameObject();
  highScoreCheckTr = &checkTr.gameObject();
}

void HighScoreManager::OnLevelLoaded() {
  engine::SceneObject* board = highScoreBoard.get();
  if (!board) return;
  // A move still running from the last run would pull the board off the position set here.
  tween::Kill(&board->transform());
  const int best = SaveManager::LoadValue<int>(Keys::HIGH_SCORE, 1);
  if (best == 1) {
    board->SetActive(false);
    board->transform().SetPosition(initialPosition_);
    board->transform().SetLocalScale(initialScale_);
    return;
  }
  board->SetActive(true);
  board->transform().SetPosition(SaveManager::LoadValue<Vec3>(kBoardPosKey, board->transform().position()));
  if (auto* text = scoreText.get()) text->SetText(std::to_string(ShownScore(best)));
}

bool HighScoreManager::HighScoreCheck() {
  engine::SceneObject* board = highScoreBoard.get();
  const float playerZ = highScoreCheckTr ? highScoreCheckTr->transform().position().z : 0.0f;
  const int saved = SaveManager::LoadValue<int>(Keys::HIGH_SCORE, 1);
  // An equal sum is no new best: with 120 saved, 120 returns false and 150 goes on. Both ways out
  // reset the counter for the next run.
  if (bestScoreCounter <= saved) {
    bestScoreCounter = 0;
    return false;
  }
  SaveManager::SaveValue<int>(Keys::HIGH_SCORE, bestScoreCounter);
  LogHelper::Warning("OLARAK KAYDEDİLDİ:" + std::to_string(bestScoreCounter), engine::Color::Yellow());
  if (board) {
    board->SetActive(true);
    if (auto* text = scoreText.get()) text->SetText(std::to_string(ShownScore(bestScoreCounter)));
    const Vec3 from = board->transform().position();
    const Vec3 to{from.x, from.y, playerZ + zOffSetToShow};
    engine::Handle<engine::SceneObject> handle(board);
    const Vec3 scale = initialScale_;
    tween::Kill(&board->transform());
    tween::DOMove(board->transform(), to, 1).SetEase(tween::Ease::OutBack).OnComplete([handle, scale] {
      engine::SceneObject* b = handle.get();
      if (!b) return;
      tween::DOPunchScale(b->transform(), scale * 0.15f, 0.2f, 1, 0);
      // Saved after the move has ended, since OutBack runs past the target before it settles.
      SaveManager::SaveValue<Vec3>(kBoardPosKey, b->transform().position());
    });
  }
  bestScoreCounter = 0;
  return true;
}

}  // namespace TarnwickPackages::HighScoreLevelEnding

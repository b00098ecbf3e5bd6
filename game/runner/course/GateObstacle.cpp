/*
 * Runs the bamboo stacks that feed a gate's value. On Start each stack gathers its children as
 * pieces, finds its area and gate among its parents and, above bamboo level 0, replaces the pieces
 * with built ones; an offer claim repeats that rebuild. A cutting hit then flows from TakeDamage
 * to the gate, which takes the increase and moves its indicator by the area's piece counts, while
 * the cut piece is thrown and the rest drop.
 */
#include "game/runner/course/GateObstacle.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/feedback/HapticManager.h"
#include "game/feedback/SFXManager.h"
#include "game/foundation/Keys.h"
#include "game/foundation/SaveManager.h"
#include "game/runner/course/CourseDebris.h"
#include "game/runner/course/IncrementalGate.h"
#include "game/runner/player/PlayerController.h"
#include "game/runner/player/RunnerSeams.h"

namespace tween = engine::tween;
using engine::Vec3;

void GateIndicator::IndicatorMoveAnim(int bambooCount, int currentCount) {
  engine::SceneObject* pointer = indicatorPointer.get();
  if (!pointer) return;
  // The share still standing maps 1 to x = -2 and 0 to x = 2: 5 of 20 left gives t = 0.25 and x =
  // 1. A total of 0 skips the division and parks the pointer at 2.
  const float t = bambooCount > 0 ? static_cast<float>(currentCount) / static_cast<float>(bambooCount) : 0;
  const float x = std::clamp(2.0f + (-2.0f - 2.0f) * t, -2.0f, 2.0f);
  tween::DOLocalMoveX(pointer->transform(), x, 0.15f).SetLink(pointer);
}

void GateObstacleArea::Start() {
  for (engine::SceneObject* p = gameObject().parent(); p && !myGate; p = p->parent())
    myGate = p->GetComponent<IncrementalGate>();
  if (myGate) totalBambooCount = myGate->row * myGate->column * myGate->bambooHeight;
  Vec3 pos = transform().localPosition();
  pos.y = -1;
  transform().SetLocalPosition(pos);
}

int GateObstacleArea::CurrentPieceCount() const {
  int count = 0;
  for (const auto& o : obstacles)
    if (auto* stack = o.get()) count += static_cast<int>(stack->obstacleParts.size());
  return count;
}

void GateObstacle::Awake() {
  if (!offerManager) offerManager = world().FindObjectOfType<IOfferClaimSource>(true);
  if (offerManager) offerSubscription_ = offerManager->OfferClaimEvent().Connect([this] { Rebuild(); });
}

void GateObstacle::OnDestroy() {
  offerSubscription_.Disconnect();
}

void GateObstacle::Start() {
  bambooLevel = SaveManager::LoadValue<int>(Keys::BAMBOO_LEVEL, 0);
  obstacleParts.clear();
  for (auto& child : gameObject().children()) obstacleParts.emplace_back(child.get());
  for (engine::SceneObject* p = gameObject().parent(); p && !gateObstacleArea; p = p->parent())
    gateObstacleArea = p->GetComponent<GateObstacleArea>();
  IncrementalGate* gate = gateObstacleArea ? gateObstacleArea->myGate : nullptr;
  // The area fills myGate in its own Start, which may not have run yet, so the stack searches its
  // parents itself instead of depending on that order.
  if (!gate)
    for (engine::SceneObject* p = gameObject().parent(); p && !gate; p = p->parent())
      gate = p->GetComponent<IncrementalGate>();
  myHeight = gate ? gate->bambooHeight : static_cast<int>(obstacleParts.size());
  Rebuild();
}

void GateObstacle::Rebuild() {
  bambooLevel = SaveManager::LoadValue<int>(Keys::BAMBOO_LEVEL, 0);
  // Level 0 keeps the child pieces collected in Start; only higher levels are rebuilt.
  if (bambooLevel <= 0) return;
  for (auto& part : obstacleParts)
    if (auto* p = part.get()) world().Destroy(p);
  obstacleParts.clear();
  BuildPieces(bambooLevel, myHeight);
}

void GateObstacle::BuildPieces(int level, int height) {
  if (!bambooConfig) return;
  for (int i = 0; i < height; ++i) {
    const TemplateName& name = i == height - 1 ? bambooConfig->GetBambooLastPart(level) : bambooConfig->GetBambooPart(level);
    engine::SceneObject* piece = engine::Templates::Instantiate(world(), name, &gameObject());
    if (!piece) continue;
    piece->transform().SetLocalPosition({0, spawnOffset * static_cast<float>(i + 1), 0});
    piece->transform().SetLocalEulerAngles({0, engine::Random::Range(0.0f, 360.0f), 0});
    obstacleParts.emplace_back(piece);
  }
}

void GateObstacle::TakeDamage(int damageAmount) {
  if (obstacleParts.empty()) return;
  currentHealth -= static_cast<float>(damageAmount);
  ReportHit([&] { return combat::HitReport{.amount = damageAmount, .number = false, .source = &gameObject()}; });
  HapticManager::I()->Haptic("EnemySliced");
  if (currentHealth > 0) return;
  // Damage beyond zero is dropped: with health 10, hits of 4 after the first cut leave 6, 2, then
  // -2, which cuts again and resets to 10.
  currentHealth = health;
  engine::Handle<engine::SceneObject> bottom = obstacleParts.front();
  // The piece leaves the list before the gate is told, so CurrentPieceCount already excludes it.
  obstacleParts.erase(obstacleParts.begin());
  if (gateObstacleArea && gateObstacleArea->myGate && bambooConfig)
    gateObstacleArea->myGate->IncrementGateValueByGateObstacleValue(bambooConfig->GetBambooIncreaseAmount(bambooLevel),
                                                                   gateObstacleArea->totalBambooCount,
                                                                   gateObstacleArea->CurrentPieceCount());
  if (auto* piece = bottom.get()) ThrowPiece(*piece);
  for (auto& part : obstacleParts) {
    engine::SceneObject* p = part.get();
    if (!p) continue;
    // Finishes a drop still running before starting a relative one; otherwise a quick second cut
    // would measure from a half-way height and the stack would settle off its grid.
    tween::Complete(&p->transform());
    tween::DOLocalMoveY(p->transform(), -spawnOffset, 0.25f).SetRelative().SetEase(tween::Ease::OutElastic).SetLink(p);
  }
  SFXManager::I()->PlaySound(SoundType::Bamboo, GetInstanceID());
  if (obstacleParts.empty()) world().Destroy(&gameObject());
}

void GateObstacle::ThrowPiece(engine::SceneObject& piece) {
  PlayerController* player = PlayerController::I();
  const float pieceZ = piece.transform().position().z;
  // Sideways push: 8 while the player is still short of the piece in z, otherwise, or without a
  // player, -8.
  const float side = player && player->transform().position().z < pieceZ ? 8.0f : -8.0f;
  const Vec3 impulse = Vec3(0, 15, 0) + Vec3(0, 0, 3) + Vec3(side, 0, 0);
  course_debris::Throw(piece, impulse, course_debris::RandomTorque(-10, 10), 3.0f, 0);
}

engine::Vec3 GateObstacle::GetDamageFeedbackPos() { return transform().position(); }

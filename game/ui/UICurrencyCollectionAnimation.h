#pragma once
// A burst of currency icons on the canvas: icons spring out around a spawn point, wait, fly
// into a counter marker and bump it as each arrives. Two independent bursts (first and
// second sprite and target) share one emission cursor. Everything runs on unscaled time, so
// a burst plays on while the game is paused.
//
// The icons come from two pools built once, 1 s (game time) after creation, and are never
// created or destroyed while bursts run: an icon is in flight exactly while its object is
// active, and a burst launches only free icons. A burst asked for before the pools exist
// launches nothing.
//
// Pacing: a burst emits emissionsPerSecond icons a second, frame by frame on real time,
// until playDuration has passed (both entry points ask for 10 a second over 1 s).
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/SceneEvent.h"
#include "engine/di/Container.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/GameServices.h"

class DiamondTextPointer;
class HubCanvasPointerView;
namespace FeedbackSystem {
class SpoilsOfWarUITextPointer;
}

class UICurrencyCollectionAnimation : public engine::Component,
                                      public engine::di::Injectable,
                                      public ICurrencyBurst {
 public:
  engine::SceneEvent<> onParticleCollected;  // once per icon that arrives
  std::string particleImage;
  std::string secondParticleImage;
  float playDuration = 5;
  int poolSize = 40;
  float emissionsPerSecond = 10;
  engine::Vec2 emissionDirection{0, 1};
  float emissionAngle = 360;
  engine::Handle<engine::ui::RectTransform> targetTransform;
  engine::Handle<engine::ui::RectTransform> secondTargetTransform;
  engine::Handle<engine::ui::RectTransform> spawnPoint;
  float targetBumpAmount = 0.2f;
  float endScale = 0.8f;
  float maxScale = 1.6f;
  float minRadius = 30;
  float maxRadius = 300;
  engine::tween::Ease spawnEase = engine::tween::Ease::OutBack;
  float spawnTime = 1;
  float waitTime = 0.3f;
  engine::tween::Ease moveEase = engine::tween::Ease::InQuad;
  float moveTime = 1;
  float scaleUpDelay = 0.2f;
  float scaleUpTime = 0.7f;
  float scaleDownDelay = 0.4f;
  float scaleDownTime = 0.6f;
  std::vector<engine::Handle<engine::ui::Image>> particlePool;
  std::vector<engine::Handle<engine::ui::Image>> secondParticlePool;
  int particlePoolPointer = 0;
  bool isScaleUpAnim = false;
  bool isArena = false;  // serves the arena and hub canvas
  // From the dependency-injection container.
  FeedbackSystem::SpoilsOfWarUITextPointer* spoilsOfWarUITextPointer = nullptr;
  DiamondTextPointer* diamondTextPointer = nullptr;
  HubCanvasPointerView* hubCanvasPointerView = nullptr;

  // The first burst (first sprite, to targetTransform) and the second (second sprite, to
  // secondTargetTransform).
  void EmitParticlesInTime() override;
  void EmitSecondParticlesInTime() override;

  // The whole length of one icon's flight (2.3 s with the defaults).
  float FlightDuration() const;

  void Inject(engine::di::Injector& in) override;
  void Awake() override;

 private:
  void SetUp();
  void BuildPools();
  engine::SceneObject* IconParent();
  engine::Routine Emit(engine::Handle<engine::ui::RectTransform> target,
                       std::vector<engine::Handle<engine::ui::Image>>* pool, engine::Vec3 spawnPosition);
  void Launch(engine::ui::Image& icon, engine::Handle<engine::ui::RectTransform> target,
              engine::Vec3 spawnPosition);
  void Bump(engine::Transform& target);
};

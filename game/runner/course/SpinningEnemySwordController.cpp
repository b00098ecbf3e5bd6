/*
 * Fills a ring of holders with sword models, turns the ring through its rigid body and later drops
 * it. Start has to run first: it gathers the holders that SetEnemySwords fills and finds the body
 * that FixedUpdate turns, and only then switches rotation on.
 */
#include "game/runner/course/SpinningEnemySwordController.h"

#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "game/runner/course/CourseDebris.h"

void SpinningEnemySwordController::Start() {
  if (auto* r = rotator.get()) rb = r->GetComponent<engine::Rigidbody>();
  swordHolderList.clear();
  if (auto* holders = swordHolders.get())
    for (auto& child : holders->children()) swordHolderList.emplace_back(child.get());
  SetEnemySwords();
  isRotateEnabled = true;
}

void SpinningEnemySwordController::SetEnemySwords() {
  if (!collectableSwordContainerData) return;
  const auto& list = collectableSwordContainerData->collectableSwordDataList;
  // Levels and holders are paired by index up to the shorter list: five levels and three holders
  // fill three.
  for (std::size_t i = 0; i < swordLevels.size() && i < swordHolderList.size(); ++i) {
    engine::SceneObject* holder = swordHolderList[i].get();
    const int level = swordLevels[i];
    // A level outside the data list leaves its holder without a model.
    if (!holder || level < 0 || level >= static_cast<int>(list.size())) continue;
    // Done before the new model is added, so the front child is one the holder already had.
    if (!holder->children().empty()) holder->children().front()->SetActive(true);
    engine::SceneObject* model =
        engine::Templates::Instantiate(world(), list[static_cast<std::size_t>(level)].collectableSwordPrefab, holder);
    if (!model) continue;
    model->transform().SetLocalPosition(engine::Vec3(0));
    model->transform().SetLocalEulerAngles(engine::Vec3(0));
    model->transform().SetLocalScale(engine::Vec3(1));
    for (auto* ps : model->GetComponentsInChildren<engine::ParticleSystem>(true)) ps->gameObject().SetActive(false);
  }
}

void SpinningEnemySwordController::FixedUpdate() {
  engine::Rigidbody* body = rb.get();
  if (!isRotateEnabled || !body) return;
  // A rotateSpeed of 1 with a fixed step of 0.02 s turns 2 degrees a step.
  const float degrees = rotateSpeed * engine::Time::fixedDeltaTime() * 100.0f;
  const engine::Quat turn = glm::angleAxis(glm::radians(degrees), engine::Vec3(0, 1, 0));
  // Multiplying on the right turns about the body's own y axis, so a tilted ring spins in its own
  // plane.
  body->MoveRotation(body->gameObject().transform().rotation() * turn);
}

void SpinningEnemySwordController::DropSwords() {
  engine::SceneObject* holders = swordHolders.get();
  if (!holders) return;
  engine::Rigidbody* body = course_debris::MakeDynamic(*holders);
  // A handle, because the body may be destroyed during the 3 s wait.
  engine::Handle<engine::Rigidbody> handle(body);
  engine::tween::DelayedCall(3.0f, [handle] {
    if (auto* b = handle.get()) {
      b->SetVelocity(engine::Vec3(0));
      b->SetIsKinematic(true);
    }
  }, false).SetLink(holders);
}

void SpinningEnemySwordController::DisableColliders() {
  for (auto* c : gameObject().GetComponents<engine::Collider>()) c->SetEnabled(false);
}

/*
 * Creates the loot of broken targets and sends it along the road with jump tweens. A dropped sword
 * and a money burst start moving at once, while AddThrownMoney only prepares a hidden pickup and
 * its landing point, which CountObstacleBase::ThrowMoney uses later. Tweens are linked to the
 * object they move.
 */
#include "game/runner/course/CourseDrops.h"

#include "engine/core/MeshRenderer.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/flow/LevelGenerator.h"
#include "game/runner/course/CountObstacleBase.h"
#include "game/runner/course/Pickups.h"
#include "game/runner/player/CollectableSword.h"

namespace tween = engine::tween;
using engine::Vec3;

namespace course_drops {

// Returns null when the template gives no object. The drop has no parent while it flies and joins
// the level container only when the jump ends, if both it and the level generator still exist
// then.
engine::SceneObject* DropCollectableSword(engine::World& world, const std::string& swordTemplate, Vec3 position,
                                          int damage) {
  engine::SceneObject* drop = engine::Templates::Instantiate(world, swordTemplate, nullptr);
  if (!drop) return nullptr;
  drop->transform().SetPosition(position);
  drop->transform().SetRotation(engine::Quat(1, 0, 0, 0));
  if (auto* sword = drop->GetComponentInChildren<CollectableSword>(true)) sword->GenerateSwordByCustomValue(damage);
  engine::Handle<engine::SceneObject> handle(drop);
  tween::DOJump(drop->transform(), position + Vec3(0, 0, 10), 6, 1, 0.6f)
      .SetEase(tween::Ease::Linear)
      .OnComplete([handle] {
        engine::SceneObject* d = handle.get();
        LevelGenerator* generator = LevelGenerator::I();
        if (d && generator) d->SetParent(generator->GetLevelContainerTr());
      })
      .SetLink(drop);
  return drop;
}

engine::SceneObject* MoneyPickup(engine::World& world, engine::SceneObject* parent, int amount, Vec3 localPos) {
  auto* obj = world.CreateObject("CollectableMoney", parent);
  obj->transform().SetLocalPosition(localPos);
  auto* money = obj->AddComponent<CollectableMoney>();
  money->moneyAmount = amount;
  money->isLevelEnd = false;
  // CountObstacleBase::ThrowMoney sets a rotation on the pickup's first child, so a child created
  // before the coin would receive it in the coin's place.
  auto* coin = world.CreateObject("Coin", obj);
  coin->transform().SetLocalPosition({0, 0.2f, 0});
  coin->transform().SetLocalEulerAngles({90, 0, 0});
  coin->transform().SetLocalScale({0.5f, 0.05f, 0.5f});
  coin->AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Cylinder, engine::Color{1, 0.84f, 0.2f, 1});
  return obj;
}

void AddThrownMoney(engine::World& world, CountObstacleBase& obstacle, int amount) {
  if (amount <= 0) return;
  engine::SceneObject* obj = &obstacle.gameObject();
  engine::SceneObject* money = MoneyPickup(world, obj, amount, Vec3(0));
  money->SetActive(false);  // until it is thrown
  obstacle.collectableMoney = money;
  // The landing point is a child of the obstacle, so it follows the obstacle's position and
  // rotation until the throw reads its world position.
  auto* target = world.CreateObject("CollectableMoneyTarget", obj);
  target->transform().SetLocalPosition({0, 0, 3});
  obstacle.collectableMoneyTarget = target;
}

void MoneyBurst(engine::SceneObject& moneyParent, engine::SceneObject* burstParent, Vec3 bodyPos, float spread) {
  moneyParent.SetParent(burstParent);
  moneyParent.SetActive(true);
  // For a body at z 20 the centre is z 26.5. With spread 2, a random point with x 0.5 lands 1 unit
  // to the side; its y is ignored, so every pickup comes down at height 0.
  const Vec3 centre{bodyPos.x, 0, bodyPos.z + 6.5f};
  for (auto& child : moneyParent.children()) {
    engine::Transform& tr = child->transform();
    const Vec3 r = engine::Random::insideUnitSphere();
    tween::DOJump(tr, centre + Vec3(r.x * spread, 0, r.z * spread), 4, 1, 0.6f)
        .SetEase(tween::Ease::Linear)
        .SetLink(child.get());
    // Only the yaw is replaced; x and z are read back and kept so that a tilted pickup keeps its
    // tilt.
    const Vec3 euler = tr.localEulerAngles();
    tween::DOLocalRotate(tr, {euler.x, engine::Random::Range(0.0f, 180.0f), euler.z}, 0.6f).SetLink(child.get());
  }
}

}  // namespace course_drops

/*
 * Swaps the fighter's sword model to match a damage number, touching the scene only when the
 * chosen level differs from the one already shown.
 */
#include "game/runner/course/EnemySword.h"

#include <algorithm>

#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "game/foundation/Keys.h"
#include "game/foundation/SaveManager.h"
#include "game/runner/player/CollectableSword.h"

void EnemySword::GenerateEnemySword(int swordDamage) {
  if (!collectableSwordContainerData || collectableSwordContainerData->collectableSwordDataList.empty()) return;
  const auto& list = collectableSwordContainerData->collectableSwordDataList;
  int level = std::min(SaveManager::LoadValue<int>(Keys::COLLECTABLE_SWORD_LEVEL, 3), static_cast<int>(list.size()) - 1);
  // Walks down from the cap and stops at the first level whose minimum is known and reached: with
  // minimums 0, 10, 30 and damage 12 it stops at level 1. Ending at -1 leaves the current model in
  // place.
  for (; level >= 0; --level) {
    const auto min = CollectableSword::MinDamageOf(level);
    if (min && *min <= swordDamage) break;
  }
  if (level < 0 || level == currentLevel) return;
  if (auto* old = collectableSwordMesh.get()) world().Destroy(old);
  currentLevel = level;
  engine::SceneObject* model =
      engine::Templates::Instantiate(world(), list[static_cast<std::size_t>(level)].collectableSwordPrefab, &gameObject());
  if (!model) return;
  model->transform().SetLocalPosition(engine::Vec3(0));
  model->transform().SetLocalScale(engine::Vec3(1));
  model->transform().SetLocalEulerAngles(engine::Vec3(0));
  collectableSwordMesh = model;
}

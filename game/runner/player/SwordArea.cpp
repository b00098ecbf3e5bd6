/*
 * Collects delivered swords on the children of swordTargets until the player takes them, and also
 * runs the short capacity notice. Start builds the list of places, so deliveries before it are
 * ignored. A delivery goes to a free place, or else replaces the oldest sword in rotation.
 */
#include "game/runner/player/SwordArea.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/WideRoadLevelHelper.h"
#include "game/runner/player/CollectableSword.h"

namespace tween = engine::tween;

std::vector<CollectableSword*> SwordArea::GetCollectableSwordList() {
  if (auto* c = GetComponent<engine::Collider>()) c->SetEnabled(false);
  std::vector<CollectableSword*> out;
  for (auto& s : collectableSwordList)
    if (auto* sword = s.get()) out.push_back(sword);
  // The taken swords are the player's now: a later delivery must not replace them.
  collectableSwordList.clear();
  return out;
}

void SwordArea::AddSwordToSwordArea(engine::SceneObject& obj) {
  auto* sword = obj.GetComponentInChildren<CollectableSword>(true);
  // The empty-list check also protects the indexing and the modulo below.
  if (!sword || swordTargetList.empty()) return;
  engine::SceneObject* place = nullptr;
  for (auto& t : swordTargetList)
    if (t && t->children().size() == 1) {
      place = t.get();
      break;
    }
  if (!place) {
    if (targetIndex < 0 || targetIndex >= static_cast<int>(swordTargetList.size())) targetIndex = 0;
    // With no free place, targetIndex walks the places in turn: with three places, 0, 1, 2, then 0
    // again.
    place = swordTargetList[static_cast<std::size_t>(targetIndex)].get();
    if (!collectableSwordList.empty()) {
      // Swords are appended on delivery, so the front entry is the oldest.
      if (auto* oldest = collectableSwordList.front().get()) world().Destroy(oldest->Container());
      collectableSwordList.erase(collectableSwordList.begin());
    }
    targetIndex = (targetIndex + 1) % static_cast<int>(swordTargetList.size());
  }
  if (!place) return;
  sword->MoveToSwordArea(place->transform(), true);
  collectableSwordList.push_back(sword);
}

void SwordArea::Start() {
  if (auto* targets = swordTargets.get())
    for (auto& child : targets->children()) swordTargetList.push_back(child.get());
  auto* helper = GetComponentInParent<WideRoadLevelHelper>(true);
  // An offset of 0.1 widens the plane's x scale and the box's x size by 2.75 each; no helper, or a
  // zero offset, leaves both alone.
  const float w = helper ? helper->GetWideRoadOffset() / 0.1f * 2.75f : 0.0f;
  if (w == 0) return;
  if (auto* plane = areaPlane.get()) {
    engine::Vec3 s = plane->transform().localScale();
    plane->transform().SetLocalScale({s.x + w, s.y, s.z});
  }
  if (auto* box = GetComponent<engine::BoxCollider>()) {
    engine::Vec3 s = box->size();
    box->SetSize({s.x + w, s.y, s.z});
  }
}

void SwordCapacityFeedback::Start() {
  if (auto* tr = feedbackTr.get())
    if (auto* target = feedbackTarget.get())
      tween::DOLocalMove(tr->transform(), target->transform().localPosition(), 1).SetDelay(1).SetEase(
          tween::Ease::Linear);
  if (auto* text = feedbackText.get()) tween::DOFade(*text, 0.0f, 1).SetDelay(1).SetEase(tween::Ease::Linear);
  // The tweens end after 2 seconds, 1 of delay and 1 of motion, so the object outlives them.
  world().Destroy(&gameObject(), 3.5f);
}

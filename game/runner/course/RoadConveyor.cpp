/*
 * Lays road and belt segments along z, and carries swords down the belt to the rack. A road build
 * clears, lays its segments, then hands itself to a belt generator found under the same parent,
 * which repeats those steps and shifts sideways for a widened road. In play, a sword jumps to the
 * belt and joins the belt's list only on landing. From then on it is moved each frame through its
 * parent object, until it enters the end machine and leaves the list. The single Conveyor instance
 * is what the jump, the ride and the machine share.
 */
#include "game/runner/course/RoadConveyor.h"

#include <algorithm>

#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/feedback/SFXManager.h"
#include "game/feedback/VFXManager.h"
#include "game/foundation/Keys.h"
#include "game/foundation/LogHelper.h"
#include "game/runner/player/CollectableSword.h"
#include "game/runner/player/MovementController.h"
#include "game/runner/player/SwordArea.h"

namespace tween = engine::tween;
using engine::Vec3;

namespace {

bool Listed(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// The place rules both builders share. Returns false (with the warning) when a start point
// or a segment template is missing.
bool CanBuild(const engine::Handle<engine::SceneObject>& start, const std::string& prefab) {
  if (!start) {
    LogHelper::Warning("'roadStartPointTr' is not assigned !", engine::Color::Yellow());
    return false;
  }
  if (prefab.empty()) {
    LogHelper::Warning("'roadPrefab' is not assigned !", engine::Color::Yellow());
    return false;
  }
  return true;
}

struct Layout {
  engine::SceneObject& builder;
  const std::string& prefab;
  engine::SceneObject& start;
  int count;
  float distance;
  bool useEmpty;
  const std::vector<int>& empty;
  float widen;  // added to each segment's x scale
  engine::SceneObject* endObj;
  float endOffset;
};

// Lays the segments; fills roads and places, and returns the last place's position.
Vec3 LaySegments(const Layout& l, std::vector<engine::Handle<engine::SceneObject>>& roads, std::vector<int>& places) {
  Vec3 last{0};
  for (int i = 0; i < l.count; ++i) {
    // The position advances for an empty place too, so a gap keeps its full length: from z 0 with
    // a distance of 60 and place 1 empty, segments stand at z 0 and 120.
    last = i == 0 ? l.start.transform().localPosition() : last + Vec3(0, 0, l.distance);
    if (!(l.useEmpty && Listed(l.empty, i))) {
      engine::SceneObject* seg = engine::Templates::Instantiate(l.builder.world(), l.prefab, &l.builder);
      if (seg) {
        Vec3 scale = l.start.transform().localScale();
        scale.x += l.widen;
        seg->transform().SetLocalScale(scale);
        seg->transform().SetLocalPosition(last);
        // Pushed in pairs, so entry k of places names the place of entry k of roads even after
        // empty places were skipped.
        roads.push_back(seg);
        places.push_back(i);
      }
    }
    // Runs even when the last place is empty. Three places 60 apart from z 0 and an offset of 37.5
    // put the end object at 157.5. With a count of zero the loop never runs and the end object
    // stays put.
    if (i == l.count - 1 && l.endObj) l.endObj->transform().SetPosition(last + Vec3(0, 0, l.endOffset));
  }
  return last;
}

void ClearSegments(engine::World& w, std::vector<engine::Handle<engine::SceneObject>>& roads, std::vector<int>& places,
                   std::vector<int>& empty) {
  // A handle that has gone null marks a segment destroyed since the build. If places is shorter
  // than roads, the index itself stands in for the place.
  for (std::size_t k = 0; k < roads.size(); ++k) {
    engine::SceneObject* seg = roads[k].get();
    if (!seg) {
      // Removed by hand: a later build with empty places in use leaves that place empty.
      const int place = k < places.size() ? places[k] : static_cast<int>(k);
      // The check keeps a place from being listed twice over repeated clears.
      if (!Listed(empty, place)) empty.push_back(place);
      continue;
    }
    w.Destroy(seg);
  }
  roads.clear();
  places.clear();
}

}  // namespace

void RoadGenerator::OnEnable() {
  // Checked before generateOnStart, so a missing start point or template is reported even when
  // nothing is to be built.
  if (!CanBuild(roadStartPointTr, roadPrefab)) return;
  if (generateOnStart) GenerateRoads();
}

// Searches from the parent, so a belt beside the road is found. A road without a parent has no
// belt.
ConveyorGenerator* RoadGenerator::FindConveyorGenerator() const {
  engine::SceneObject* parent = gameObject().parent();
  return parent ? parent->GetComponentInChildren<ConveyorGenerator>(true) : nullptr;
}

void RoadGenerator::GenerateRoads() {
  if (!CanBuild(roadStartPointTr, roadPrefab)) return;
  // Clearing must come before laying: it can add places to emptyRoadIndexes, which LaySegments
  // reads.
  ClearGeneratedRoads();
  lastSpawnedPos = LaySegments({gameObject(), roadPrefab, *roadStartPointTr, roadCount, dstBetweenRoadParts,
                                useEmptySegments, emptyRoadIndexes, useWiderRoads ? widthOffSet : 0.0f, endObjTr.get(),
                                levelEndOffSet},
                               generatedRoads, generatedPlaces_);
  SetConveyorOnRoadGenerated();
}

void RoadGenerator::SetConveyorOnRoadGenerated() {
  ConveyorGenerator* belt = FindConveyorGenerator();
  if (!belt) return;
  // The link must be set before the build, because AlignForWideRoads reads the road's widening
  // through it.
  belt->SetRoadGenerator(*this);
  belt->GenerateRoads();
}

void RoadGenerator::ClearGeneratedRoads() {
  lastSpawnedPos = Vec3(0);
  ClearSegments(world(), generatedRoads, generatedPlaces_, emptyRoadIndexes);
  // The belt is cleared along with the road. Its own build clears again and then finds nothing
  // left to destroy.
  if (ConveyorGenerator* belt = FindConveyorGenerator()) belt->ClearGeneratedRoads();
}

void ConveyorGenerator::ClearGeneratedRoads() {
  lastSpawnedPos = Vec3(0);
  ClearSegments(world(), generatedRoads, generatedPlaces_, emptyRoadIndexes);
}

void ConveyorGenerator::GenerateRoads() {
  if (!CanBuild(roadStartPointTr, roadPrefab)) return;
  ClearGeneratedRoads();
  lastSpawnedPos = LaySegments({gameObject(), roadPrefab, *roadStartPointTr, roadCount, dstBetweenRoadParts,
                                useEmptySegments, emptyRoadIndexes, 0.0f, endObjTr.get(), endObjOffSet},
                               generatedRoads, generatedPlaces_);
  // Moving the whole generator after laying shifts its segments together, since they are placed in
  // local positions under it.
  AlignForWideRoads();
  LogHelper::Warning("Roads has been generated.", engine::Color::Yellow());
}

// Remembers the first x only. Later builds offset from that same value, so repeated builds do not
// push the belt further out each time.
void ConveyorGenerator::CacheCenterPos() {
  if (isCenterPosCached) return;
  cachedCenterPosX = transform().position().x;
  isCenterPosCached = true;
}

void ConveyorGenerator::AlignForWideRoads() {
  RoadGenerator* road = connectedRoadGenerator.get();
  if (!road || !road->useWiderRoads) return;
  CacheCenterPos();
  Vec3 p = transform().position();
  // Each 0.1 of widening moves the belt 1.725 towards negative x: a widthOffSet of 0.2 gives -2 *
  // 1.725 = -3.45.
  p.x = cachedCenterPosX + road->widthOffSet / -0.1f * 1.725f;
  transform().SetPosition(p);
  Conveyor* belt = GetComponentInParent<Conveyor>(true);
  engine::SceneObject* centre = belt ? belt->conveyorCenterRefTr.get() : nullptr;
  if (!centre || !roadStartPointTr) return;
  Vec3 c = centre->transform().position();
  // Only x follows the start point; y and z are kept. MoveToConveyor lands swords on this x.
  c.x = roadStartPointTr->transform().position().x;
  centre->transform().SetPosition(c);
}

void SpeedChangerRoad::OnValidate() {
  // Zero counts as speeding up.
  transform().SetEulerAngles(addSpeedAmount < 0 ? speedDownRot : speedUpRot);
}

void SpeedChangerRoad::OnTriggerStay(engine::Collider& other) {
  if (!other.gameObject().CompareTag(Keys::TAG_PLAYER)) return;
  if (MovementController* mover = MovementController::Peek()) mover->IncreaseSpeed(static_cast<float>(addSpeedAmount));
}

void SpeedChangerRoad::OnTriggerExit(engine::Collider& other) {
  if (!other.gameObject().CompareTag(Keys::TAG_PLAYER)) return;
  if (MovementController* mover = MovementController::Peek()) mover->SetDefaultSpeed();
}

void Conveyor::AddElementToConveyor(engine::SceneObject& element) {
  // A second entry for the same object would move it two steps a frame, and removal erases just
  // one entry.
  for (auto& e : conveyorElements)
    if (e.get() == &element) return;
  conveyorElements.push_back(&element);
}

void Conveyor::RemoveElementFromConveyor(engine::SceneObject& element) {
  auto it = std::find_if(conveyorElements.begin(), conveyorElements.end(),
                         [&element](const engine::Handle<engine::SceneObject>& e) { return e.get() == &element; });
  if (it != conveyorElements.end()) conveyorElements.erase(it);
}

void Conveyor::Update() {
  // Dead handles go first, because the loop below dereferences every entry without a check.
  std::erase_if(conveyorElements, [](const engine::Handle<engine::SceneObject>& e) { return !e; });
  const Vec3 direction = conveyorCenterRefTr ? conveyorCenterRefTr->transform().forward() : engine::vec::forward;
  // At a speed of 10 and a frame of 0.02 s the step is 0.2 units along the centre's forward
  // direction.
  const Vec3 step = direction * conveyorSpeed * world().clock().deltaTime;
  // The parent is moved, not the element, so the element's own local offset is untouched. An
  // element without a parent stays where it is.
  for (auto& e : conveyorElements)
    if (engine::SceneObject* parent = e->parent())
      parent->transform().SetPosition(parent->transform().position() + step);
  conveyorMat.SetFloatArray(kScrollSpeedProperty, {-(conveyorSpeed * textureShiftSpeedNormalizer)});
}

void ConveyorMachine::OnTriggerEnter(engine::Collider& other) {
  engine::SceneObject& obj = other.gameObject();
  ITransportable* item = obj.GetComponent<ITransportable>();
  if (!item) return;
  // Taken off the belt first, so the listeners and the rack receive an object that the belt no
  // longer moves.
  if (Conveyor* belt = Conveyor::I()) belt->RemoveElementFromConveyor(obj);
  onTransportableElementTriggered.Invoke(obj);
  item->OnTransportationFinished();
  if (SwordArea* rack = swordArea.get()) rack->AddSwordToSwordArea(obj);
}

// An object without a CollectableSword is not worthless, so MoveToConveyor still carries it.
bool TransportableElement::IsWorthless() const {
  const CollectableSword* sword = GetComponent<CollectableSword>();
  return sword && sword->swordDamage <= 0;
}

// Stricter than MoveToConveyor: without a sword component, or with damage of zero or less, nothing
// happens at all.
void TransportableElement::CanCollect() {
  const CollectableSword* sword = GetComponent<CollectableSword>();
  if (sword && sword->swordDamage > 0) MoveToConveyor();
}

void TransportableElement::MoveToConveyor() {
  if (IsWorthless()) {
    SelfDestroy();
    return;
  }
  // The flag lets one ride start per object; a further touch during or after the jump is ignored.
  if (isTransportationStarted) return;
  isTransportationStarted = true;
  engine::Collider* collider = GetComponent<engine::Collider>();
  // Off during the jump, so the sword sets off no triggers in flight; the landing callback turns
  // it on again.
  if (collider) collider->SetEnabled(false);
  if (auto* sfx = SFXManager::I()) sfx->PlaySound(SoundType::MoveConveyor, gameObject().GetInstanceID());
  tween::Kill(&transform());
  engine::SceneObject* parent = gameObject().parent();
  if (!parent) return;
  const Vec3 at = transform().position();
  // The parent takes over the element's world position and the element goes to local zero, so the
  // sword stays in place while the parent becomes what jumps and later rides. A parent at x 0 with
  // the element at x 2 becomes a parent at x 2.
  parent->transform().SetPosition(at);
  transform().SetLocalPosition(Vec3(0));
  Conveyor* belt = Conveyor::I();
  engine::SceneObject* centre = belt ? belt->GetConveyorCenterRefTr() : nullptr;
  const float x = centre ? centre->transform().position().x : at.x;
  const Vec3 landing{x, at.y + yOffSetOnConveyor, at.z + zOffSetOnConveyor};
  if (!useSelfRotOnConveyor) tween::DORotate(transform(), customRotOnConveyor, jumpDuration).SetLink(&gameObject());
  engine::Handle<TransportableElement> self(this);
  // The sword joins the belt's list only on landing; joining earlier would have Update and the
  // jump both moving the parent.
  tween::DOJump(parent->transform(), landing, jumpPower, numJumps, jumpDuration).SetLink(parent).OnComplete([self] {
    TransportableElement* e = self.get();
    if (!e) return;
    if (auto* c = e->GetComponent<engine::Collider>()) c->SetEnabled(true);
    if (Conveyor* b = Conveyor::I()) b->AddElementToConveyor(e->gameObject());
    e->onTransportationStart.Invoke();
  });
}

void TransportableElement::SelfDestroy() {
  tween::Kill(&transform(), true);
  if (auto* vfx = VFXManager::I())
    vfx->PlayParticle(ParticleType::SwordDestroy, transform().position(), engine::Euler(-90, 0, 0), nullptr);
  engine::Handle<engine::SceneObject> self(&gameObject());
  // The object is destroyed only once the shrink ends, and through a handle, so one already gone
  // by then is left alone.
  tween::DOScale(transform(), 0.0f, destroyDuration).SetEase(destroyEase).SetLink(&gameObject()).OnComplete([self] {
    if (auto* o = self.get()) o->world().Destroy(o);
  });
}

void SwordCollector::OnTriggerEnter(engine::Collider& other) {
  if (auto* item = other.gameObject().GetComponent<TransportableElement>()) item->MoveToConveyor();
}

/*
 * Runs a pickup that grants the hero a level-up, shown either as a floating orb or as a chest.
 * Touching the orb levels up at once. The chest holds the hero, turns its lid, lets an orb rise,
 * and only then levels up and releases the hero; these steps are chained through tween callbacks.
 * Both ways end by deactivating the pickup. The second half builds the pickup's scene objects from
 * JSON fields and registers that builder as a template.
 */
#include "game/skills/SkillCollectController.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "game/arena/ArenaCharacterController.h"
#include "game/arena/ArenaCharacterMovementController.h"
#include "game/arena/ArenaCharacterStaminaController.h"
#include "game/arena/ArenaController.h"
#include "game/arena/ArenaPanels.h"
#include "game/feedback/HapticManager.h"
#include "game/foundation/RemoteConfigData.h"
#include "game/foundation/Tracker.h"
#include "game/runner/contracts/TemplateKit.h"
#include "game/skills/PlayerLevelManager.h"
#include "game/skills/SkillPanelView.h"

namespace SkillSystem {

namespace tween = engine::tween;

// These are optional, so each of them may be null and is tested before use throughout the class.
// Inject has to run before Start, which already reads arenaCharacterController.
void SkillCollectController::Inject(engine::di::Injector& in) {
  in.OptionalField(playerLevelManager);
  in.OptionalField(arenaController);
  in.OptionalField(arenaCharacterController);
  in.OptionalField(arenaCharacterMovementController);
}

void SkillCollectController::Start() {
  if (skillModel) skillModel->SetActive(false);
  // The remote value replaces the field's own value when remote config exists. The next two lines
  // then show exactly one of the two looks, and OnTriggerEnter branches on the same flag.
  if (RemoteConfigData* remote = RemoteConfigData::Find()) isChestEnabled = remote->skillCollectItemConfig.value.isChestEnabled;
  if (skillCollectChest) skillCollectChest->SetActive(isChestEnabled);
  if (skillCollectOrb) skillCollectOrb->SetActive(!isChestEnabled);
  // Only fills the gap: a stamina controller that was already assigned is kept.
  if (arenaCharacterController && !arenaCharacterStaminaController)
    arenaCharacterStaminaController = arenaCharacterController->arenaCharacterStaminaController;
}

void SkillCollectController::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().GetComponent<ArenaCharacterController>()) return;  // the hero itself, not its swords
  // Switched off before anything else happens, so touching the pickup again while the chest is
  // still opening cannot start a second collection.
  if (auto* own = GetComponent<engine::Collider>()) own->SetEnabled(false);
  if (HapticManager* haptics = HapticManager::Find()) haptics->Haptic("MediumImpact");
  // The indicator finds its element by skillCollectID, so the id must be the one it was added
  // under.
  if (arenaController && arenaController->panels && arenaController->panels->arenaPathIndicatorView)
    arenaController->panels->arenaPathIndicatorView->RemoveSkillElement(skillCollectID);
  if (isChestEnabled)
    TouchChest();
  else
    CollectOrb();
}

// Hands over the pickup itself, and does so while the object is still active; it is deactivated
// afterwards.
void SkillCollectController::CollectOrb() {
  if (playerLevelManager) playerLevelManager->LevelUp(this);
  gameObject().SetActive(false);
}

// Holding makes the hero immortal and tireless and takes away control and the joystick panel;
// releasing reverses all four. TouchChest holds and ChestOrbRisen releases, so a change to one
// side belongs on the other too.
void SkillCollectController::HeroHeld(bool held) {
  if (arenaCharacterController) {
    arenaCharacterController->SetImmortalStatus(held);
    arenaCharacterController->SetTirelessStatus(held);
  }
  if (arenaCharacterMovementController) {
    arenaCharacterMovementController->SetControlEnable(!held);
    arenaCharacterMovementController->JoystickPanelEnabled(!held);
  }
}

void SkillCollectController::TouchChest() {
  HeroHeld(true);
  if (chestAC) chestAC->SetTrigger("Open");
  if (ArenaCharacterStaminaController* stamina = arenaCharacterStaminaController.get()) stamina->StaminaSystemEnabled(false);
  if (playerLevelManager && playerLevelManager->skillPanelView) playerLevelManager->skillPanelView->ResetSkillSelectSkipIt();
  engine::SceneObject* lid = chestLid.get();
  // Without a lid there is no tween whose end could continue the sequence, so the next step is
  // called directly.
  if (!lid) {
    CollectChest();
    return;
  }
  // The callback captures a handle, not this, because the pickup may be destroyed while the tween
  // runs. The handle then yields null and the step is dropped.
  engine::Handle<SkillCollectController> self(this);
  // OutBack swings a little past -110 degrees and settles back, and CollectChest starts only once
  // that is over.
  lidTween_ = tween::DOLocalRotate(lid->transform(), {-110, 0, 0}, chestOpenTime)
                  .SetEase(tween::Ease::OutBack)
                  .SetTarget(&lid->transform())
                  .OnComplete([self] {
                    if (SkillCollectController* c = self.get()) c->CollectChest();
                  });
}

void SkillCollectController::CollectChest() {
  // While the orb is rising a repeated call does nothing, so one chest cannot start two rises and
  // level up twice.
  if (chestOrbTween_.IsActive()) return;
  engine::SceneObject* orb = chestOrb.get();
  if (!orb) return;
  engine::Handle<SkillCollectController> self(this);
  // SetSpeedBased makes the third argument a speed, not a duration. From the template's height of
  // 0.5, a target of 2.5 at speed 1 takes 2 seconds.
  chestOrbTween_ = tween::DOLocalMoveY(orb->transform(), chestOrbTargetPointY, chestOrbMoveToUpSpeed)
                       .SetSpeedBased()
                       .SetEase(tween::Ease::Linear)
                       .SetTarget(&orb->transform())
                       .OnUpdate([self] {
                         SkillCollectController* c = self.get();
                         engine::ParticleSystem* glow = c ? c->chestOrbGlow.get() : nullptr;
                         if (!glow) return;
                         // The emission rate runs from 12 to 90 and follows the length of the
                         // current frame, not the progress of the rise. With a frame of 0.02 s and
                         // speed 1 the product is 0.8 and the rate 12 + 78 * 0.8 = 74.4. Products
                         // above 1 are capped, and negative ones give 12.
                         const float product = engine::Time::deltaTime() * c->chestOrbMoveToUpSpeed * 40;
                         glow->emission().rateOverTime = product < 0 ? 12.0f : 12 + 78 * std::min(1.0f, product);
                       })
                       .OnComplete([self] {
                         if (SkillCollectController* c = self.get()) c->ChestOrbRisen();
                       });
}

void SkillCollectController::ChestOrbRisen() {
  if (playerLevelManager) playerLevelManager->LevelUp(this);
  HeroHeld(false);
  // The config and the arena controller may both be missing. The event is still sent then, with an
  // empty map name or a time of 0.
  const BattlefieldConfigSO* config = arenaController ? arenaController->GetCurrentBattlefieldConfig() : nullptr;
  if (Tracker* tracker = Tracker::Find())
    tracker->Track("skill_chest_collected", tracker->LevelNumber(),
                   {{"map_name", config ? config->battleFieldTitle : std::string()},
                    {"arena_elapsed_time", arenaController ? arenaController->GetCompleteTimer() : 0},
                    {"map_collect_index", skillCollectID}});
  gameObject().SetActive(false);
}

// ---- the template ----

namespace {

using engine::Color;
using engine::PrimitiveType;
using engine::SceneObject;
using engine::Vec3;
using runner_templates::Prim;

// The ring, beam and halos reuse the red, green and blue of kOrb with a lower alpha, so changing
// it recolours them as well.
constexpr Color kOrb{0.55f, 0.4f, 1, 1};
constexpr Color kOrbCore{0.85f, 0.8f, 1, 1};
constexpr Color kWood{0.55f, 0.33f, 0.16f, 1};
constexpr Color kWoodDark{0.42f, 0.24f, 0.11f, 1};
constexpr Color kGoldBand{1, 0.8f, 0.25f, 1};

// Keeps the order and any duplicates of the JSON list. Entries that name no SkillType are logged
// and skipped, so one bad name does not cost the rest.
std::vector<SkillType> TypesField(const nlohmann::json& fields) {
  std::vector<SkillType> out;
  // The contains test must come before the lookup: operator[] on a const json object cannot insert
  // a missing key, and asking it for one is undefined behaviour.
  if (!fields.is_object() || !fields.contains("skillTypes") || !fields["skillTypes"].is_array()) return out;
  for (const auto& t : fields["skillTypes"]) {
    const std::string name = t.is_string() ? t.get<std::string>() : std::string();
    if (auto type = EnumFromName<SkillType>(name))
      out.push_back(*type);
    else
      engine::Log::Warning("SkillCollectPickup: unknown skill type '" + name + "' in skillTypes");
  }
  return out;
}

SceneObject* BuildPickup(engine::World& w, SceneObject* parent, const nlohmann::json& fields) {
  SceneObject* root = w.CreateObject(SkillCollectController::kTemplateName, parent);
  auto* pickup = root->AddComponent<SkillCollectController>();
  pickup->skillCollectID = runner_templates::Field(fields, "skillCollectID", 0);
  pickup->isDedicatedSkills = runner_templates::Field(fields, "isDedicatedSkills", false);
  pickup->skillTypes = TypesField(fields);
  // The member's current value is passed as the fallback, so an absent field keeps the default set
  // in the class.
  pickup->chestOrbTargetPointY = runner_templates::Field(fields, "chestOrbTargetPointY", pickup->chestOrbTargetPointY);
  pickup->chestOrbMoveToUpSpeed = runner_templates::Field(fields, "chestOrbMoveToUpSpeed", pickup->chestOrbMoveToUpSpeed);

  // The editor's preview of what the pickup gives; hidden in play.
  pickup->skillModel = Prim(w, "SkillModel", root, PrimitiveType::Sphere, {0, 2.6f, 0}, Vec3(0.4f), {1, 1, 1, 0.5f});

  SceneObject* orb = w.CreateObject("SkillCollectOrb", root);
  Prim(w, "OrbPedestal", orb, PrimitiveType::Cylinder, {0, 0.04f, 0}, {1.4f, 0.08f, 1.4f}, {0.3f, 0.22f, 0.55f, 1});
  Prim(w, "OrbRing", orb, PrimitiveType::Cylinder, {0, 0.1f, 0}, {1.8f, 0.02f, 1.8f}, {kOrb.r, kOrb.g, kOrb.b, 0.35f});
  // A faint beam marks the orb from afar.
  Prim(w, "OrbBeam", orb, PrimitiveType::Cylinder, {0, 2.6f, 0}, {0.55f, 2.6f, 0.55f}, {kOrb.r, kOrb.g, kOrb.b, 0.18f});
  Prim(w, "OrbHalo", orb, PrimitiveType::Sphere, {0, 1.2f, 0}, Vec3(1.5f), {kOrb.r, kOrb.g, kOrb.b, 0.3f});
  Prim(w, "Orb", orb, PrimitiveType::Sphere, {0, 1.2f, 0}, Vec3(1.0f), kOrb);
  Prim(w, "OrbCore", orb, PrimitiveType::Sphere, {-0.16f, 1.36f, -0.28f}, Vec3(0.36f), kOrbCore);
  pickup->skillCollectOrb = orb;

  SceneObject* chest = w.CreateObject("SkillCollectChest", root);
  pickup->skillCollectChest = chest;
  Prim(w, "ChestBox", chest, PrimitiveType::Box, {0, 0.4f, 0}, {1.3f, 0.8f, 0.9f}, kWood);
  Prim(w, "ChestBand", chest, PrimitiveType::Box, {0, 0.4f, 0}, {0.2f, 0.84f, 0.94f}, kGoldBand);
  SceneObject* lid = w.CreateObject("ChestLid", chest);
  // Height 0.8 is the top of the box (0.4 + 0.8 / 2) and 0.45 is half its depth. The lid's parts
  // are placed relative to this point: the top's -0.45 brings it back to the middle of the box.
  // Moving the origin would change the axis the lid turns about.
  lid->transform().SetLocalPosition({0, 0.8f, 0.45f});  // the hinge at the back edge
  Prim(w, "ChestLidTop", lid, PrimitiveType::Box, {0, 0.12f, -0.45f}, {1.34f, 0.24f, 0.94f}, kWoodDark);
  Prim(w, "ChestLock", lid, PrimitiveType::Box, {0, 0.02f, -0.93f}, {0.22f, 0.26f, 0.06f}, kGoldBand);
  pickup->chestLid = lid;
  SceneObject* chestOrb = w.CreateObject("ChestOrb", chest);
  // Starts inside the box; CollectChest animates this local y up to chestOrbTargetPointY.
  chestOrb->transform().SetLocalPosition({0, 0.5f, 0});
  Prim(w, "ChestOrbBall", chestOrb, PrimitiveType::Sphere, {0, 0, 0}, Vec3(0.55f), kOrb);
  Prim(w, "ChestOrbHalo", chestOrb, PrimitiveType::Sphere, {0, 0, 0}, Vec3(0.85f), {kOrb.r, kOrb.g, kOrb.b, 0.3f});
  auto* glow = chestOrb->AddComponent<engine::ParticleSystem>();
  glow->settings.loop = true;
  glow->settings.startLifetime = 0.8f;
  glow->settings.startSpeed = 1.2f;
  glow->settings.startSize = 0.12f;
  glow->settings.startColor = kOrbCore;
  glow->settings.shapeRadius = 0.3f;
  // The same 12 is the lower end of the rate computed in CollectChest.
  glow->emission().rateOverTime = 12;
  pickup->chestOrb = chestOrb;
  pickup->chestOrbGlow = glow;
  // The template shows the orb until Start decides between the two.
  chest->SetActive(false);

  // Must sit on the root, next to the controller: OnTriggerEnter looks for the collider on its own
  // object to disable it. With radius 1.1 around height 1 it reaches from -0.1 to 2.1.
  auto* trigger = root->AddComponent<engine::SphereCollider>();
  trigger->SetRadius(1.1f);
  trigger->SetCenter({0, 1, 0});
  trigger->SetIsTrigger(true);
  return root;
}

}  // namespace

// Has to be called before a pickup is created by its template name.
void RegisterSkillCollectPickupTemplate() {
  engine::Templates::Register(SkillCollectController::kTemplateName, BuildPickup);
}

}  // namespace SkillSystem

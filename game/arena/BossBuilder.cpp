/*
 * Turns JSON placements and boss assets into live scene objects: a boss with its model, animator,
 * skills and movement patterns, and the arena area with its clamp points, door, intro and trigger.
 * The readers turn JSON into placement structs and throw on malformed fields; the two builders
 * turn those structs into objects and wire the components to each other by pointer. Both builders
 * first make sure the pooled skill templates are registered, then do their work between
 * BeginConstruction and EndConstruction. Boss and area are built separately and meet at run time,
 * when the intro asks its controller for the boss. Skill numbers tie the parts together: the same
 * index names the animator parameters and states and is the position in the boss's skill list.
 */
#include "game/arena/BossBuilder.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/anim/Animator.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/arena/ArenaEnemyBuilder.h"
#include "game/arena/ArenaEnemyController.h"
#include "game/arena/BossArea.h"
#include "game/arena/BossBase.h"
#include "game/arena/BossConfigSO.h"
#include "game/arena/BossMovementController.h"
#include "game/arena/BossSkills.h"
#include "game/foundation/Health.h"
#include "game/runner/contracts/TemplateKit.h"

namespace {

using engine::Color;
using engine::PrimitiveType;
using engine::SceneObject;
using engine::Vec3;
using nlohmann::json;
using runner_templates::Prim;
namespace sb = SkillSystemBoss;

// ---- reading ----

[[noreturn]] void Fail(const char* what, const std::string& field, const char* problem) {
  // Does not return, so the readers can use the value straight after a failed check. The message
  // reads like "boss placement: field 'bossAsset' is missing or empty".
  throw std::runtime_error(std::string(what) + ": field '" + field + "' " + problem);
}

// The fallback covers only an absent key. A key that is present but malformed throws even when it
// is optional, and so does an explicit null, because null is not an array.
Vec3 ReadVec3(const json& j, const char* what, const char* key, Vec3 fallback, bool required = false) {
  auto it = j.find(key);
  if (it == j.end()) {
    if (required) Fail(what, key, "is missing");
    return fallback;
  }
  if (!it->is_array() || it->size() != 3) Fail(what, key, "is not a list of 3 numbers");
  Vec3 v;
  for (int i = 0; i < 3; ++i) {
    // Each element is checked before its conversion, so a list like [1, "2", 3] fails with the
    // field's name instead of a bare JSON type error.
    if (!(*it)[i].is_number()) Fail(what, key, "is not a list of 3 numbers");
    v[i] = (*it)[i].get<float>();
  }
  return v;
}

float ReadFloat(const json& j, const char* what, const char* key, float fallback) {
  auto it = j.find(key);
  if (it == j.end()) return fallback;
  // Whole numbers pass as well: 3 is read as 3.0. A quoted "3" or a null throws.
  if (!it->is_number()) Fail(what, key, "is not a number");
  return it->get<float>();
}

bool ReadBool(const json& j, const char* what, const char* key, bool fallback) {
  auto it = j.find(key);
  if (it == j.end()) return fallback;
  if (!it->is_boolean()) Fail(what, key, "is not a bool");
  return it->get<bool>();
}

std::string ReadString(const json& j, const char* what, const char* key, std::string fallback) {
  auto it = j.find(key);
  if (it == j.end()) return fallback;
  if (!it->is_string()) Fail(what, key, "is not a string");
  return it->get<std::string>();
}

// Unlike the readers, this does not throw: a name the parser does not know quietly becomes
// OutBack. A misspelt ease in the data shows up only as a different door motion.
engine::tween::Ease EaseOf(const std::string& name) {
  auto e = engine::tween::ParseEase(name);
  return e ? *e : engine::tween::Ease::OutBack;
}

// The match is exact and case-sensitive, and anything else becomes EaseInOut. "easein", for
// example, does not give EaseIn.
engine::camera::BlendStyle BlendOf(const std::string& name) {
  using engine::camera::BlendStyle;
  static const std::pair<const char*, BlendStyle> kStyles[] = {
      {"Cut", BlendStyle::Cut},         {"EaseInOut", BlendStyle::EaseInOut}, {"EaseIn", BlendStyle::EaseIn},
      {"EaseOut", BlendStyle::EaseOut}, {"HardIn", BlendStyle::HardIn},       {"HardOut", BlendStyle::HardOut},
      {"Linear", BlendStyle::Linear}};
  for (const auto& [n, s] : kStyles)
    if (name == n) return s;
  return BlendStyle::EaseInOut;
}

// ---- looks ----

constexpr Color kLane{0.95f, 0.2f, 0.1f, 0.55f};
constexpr Color kLaneBorder{0.55f, 0.05f, 0.05f, 0.4f};
constexpr Color kWarningBack{0.6f, 0.05f, 0.05f, 0.3f};
constexpr Color kWarningFill{1, 0.35f, 0.1f, 0.6f};
constexpr Color kMeleeMarker{1, 0.15f, 0.1f, 0.3f};

// The position is relative to the parent. Under the scaled model it is scaled too; directly under
// the boss object it is not, so callers there multiply by the look's scale themselves.
SceneObject* Empty(engine::World& w, const std::string& name, SceneObject* parent, Vec3 localPos = Vec3(0)) {
  SceneObject* o = w.CreateObject(name, parent);
  o->transform().SetLocalPosition(localPos);
  return o;
}

// Builds the effect stopped, so nothing is emitted until other code plays it. With a lifetime of
// 0.6, a looping effect settles at about rate times 0.6 live particles: a rate of 60 gives roughly
// 36.
engine::ParticleSystem* Effect(engine::World& w, const char* name, SceneObject* parent, Vec3 localPos, Color color,
                               float rate, float size, bool loop) {
  SceneObject* o = Empty(w, name, parent, localPos);
  auto* p = o->AddComponent<engine::ParticleSystem>();
  p->playOnAwake = false;
  p->settings.loop = loop;
  p->settings.duration = 1;
  p->settings.startColor = color;
  p->settings.startSize = size;
  p->settings.startLifetime = 0.6f;
  p->settings.startSpeed = 1.5f;
  p->settings.shapeRadius = 0.6f;
  p->settings.emission.rateOverTime = rate;
  return p;
}

// A flat shape on the ground: a disc, or a box running forward from the origin.
SceneObject* Flat(engine::World& w, const char* name, SceneObject* parent, bool disc, engine::Vec2 size, float y,
                  Color color) {
  // A box is shifted forward by half its length so that its near edge, not its middle, lies on the
  // origin. A length of 3 puts the centre at z 1.5 and the box spans 0 to 3. A disc stays centred.
  const Vec3 pos = disc ? Vec3{0, y, 0} : Vec3{0, y, size.y * 0.5f};
  return Prim(w, name, parent, disc ? PrimitiveType::Cylinder : PrimitiveType::Box, pos,
              disc ? Vec3{size.x, 0.01f, size.y} : Vec3{size.x, 0.02f, size.y}, color);
}

// The boss's model: a distinct figure per kind, bigger than the hero and the enemies.
struct ModelParts {
  // The model is the scaled root of the figure. The weapon hangs under its holder, so turning the
  // holder swings everything attached to the weapon, the trail included.
  SceneObject* model = nullptr;
  SceneObject* weaponHolder = nullptr;
  SceneObject* weapon = nullptr;
  // Hangs on the boss object and not on the model, so its height carries the scale explicitly.
  SceneObject* damageFeedback = nullptr;
};

// All sizes and offsets of the figure are written for scale 1 and enlarged together by the model
// root. The figure follows look.kind, while the boss component follows the asset's own kind;
// nothing here ties the two, so a new kind needs both set and a case in each switch.
ModelParts BuildModel(engine::World& w, SceneObject* boss, const BossLook& look) {
  ModelParts m;
  m.model = Empty(w, "BossModel", boss);
  // Only the model child is scaled; the boss object stays at scale 1. Collider, agent, camera and
  // effects placed on the boss therefore have to apply look.scale on their own.
  m.model->transform().SetLocalScale(Vec3{look.scale});
  SceneObject* root = m.model;
  const Color body = look.bodyColor, accent = look.accentColor, metal = look.weaponColor;
  switch (look.kind) {
    case BossKind::Barbarian:
      Prim(w, "Legs", root, PrimitiveType::Box, {0, 0.45f, 0}, {0.7f, 0.9f, 0.45f}, accent);
      Prim(w, "Body", root, PrimitiveType::Capsule, {0, 1.35f, 0}, {1.05f, 0.6f, 0.8f}, body);
      Prim(w, "Belt", root, PrimitiveType::Box, {0, 1.0f, 0}, {1.1f, 0.15f, 0.85f}, accent);
      Prim(w, "Head", root, PrimitiveType::Sphere, {0, 2.2f, 0}, {0.55f, 0.55f, 0.55f}, body);
      Prim(w, "Beard", root, PrimitiveType::Box, {0, 2.0f, 0.22f}, {0.4f, 0.3f, 0.15f}, accent);
      break;
    case BossKind::Viking:
      Prim(w, "Legs", root, PrimitiveType::Box, {0, 0.45f, 0}, {0.65f, 0.9f, 0.45f}, accent);
      Prim(w, "Body", root, PrimitiveType::Capsule, {0, 1.35f, 0}, {0.95f, 0.6f, 0.75f}, body);
      Prim(w, "Head", root, PrimitiveType::Sphere, {0, 2.2f, 0}, {0.5f, 0.5f, 0.5f}, body);
      Prim(w, "Helmet", root, PrimitiveType::Sphere, {0, 2.32f, 0}, {0.56f, 0.32f, 0.56f}, metal);
      Prim(w, "HornL", root, PrimitiveType::Capsule, {-0.35f, 2.5f, 0}, {0.1f, 0.2f, 0.1f}, {0.95f, 0.9f, 0.8f, 1},
           {0, 0, 40});
      Prim(w, "HornR", root, PrimitiveType::Capsule, {0.35f, 2.5f, 0}, {0.1f, 0.2f, 0.1f}, {0.95f, 0.9f, 0.8f, 1},
           {0, 0, -40});
      Prim(w, "Shield", root, PrimitiveType::Cylinder, {-0.62f, 1.35f, 0.1f}, {0.8f, 0.04f, 0.8f}, accent,
           {0, 0, 90});
      break;
    case BossKind::Skeleton:
      Prim(w, "LegL", root, PrimitiveType::Capsule, {-0.18f, 0.45f, 0}, {0.14f, 0.45f, 0.14f}, body);
      Prim(w, "LegR", root, PrimitiveType::Capsule, {0.18f, 0.45f, 0}, {0.14f, 0.45f, 0.14f}, body);
      Prim(w, "Spine", root, PrimitiveType::Cylinder, {0, 1.35f, 0}, {0.12f, 0.45f, 0.12f}, body);
      // The ribs narrow as they rise: the first is 0.7 wide at height 1.2, the last 0.54 wide at
      // height 1.56.
      for (int i = 0; i < 3; ++i)
        Prim(w, ("Rib" + std::to_string(i)).c_str(), root, PrimitiveType::Box, {0, 1.2f + 0.18f * i, 0.05f},
             {0.7f - 0.08f * i, 0.06f, 0.4f}, body);
      Prim(w, "Skull", root, PrimitiveType::Sphere, {0, 2.15f, 0}, {0.5f, 0.55f, 0.5f}, body);
      Prim(w, "EyeL", root, PrimitiveType::Sphere, {-0.1f, 2.2f, 0.21f}, {0.12f, 0.12f, 0.08f}, accent);
      Prim(w, "EyeR", root, PrimitiveType::Sphere, {0.1f, 2.2f, 0.21f}, {0.12f, 0.12f, 0.08f}, accent);
      break;
  }
  // Arms; the right hand holds the weapon holder, which turns between the default and the
  // combo pose.
  const bool thin = look.kind == BossKind::Skeleton;
  const Vec3 arm = thin ? Vec3{0.1f, 0.32f, 0.1f} : Vec3{0.26f, 0.34f, 0.26f};
  Prim(w, "ArmL", root, PrimitiveType::Capsule, {-0.6f, 1.4f, 0}, arm, body, {0, 0, -20});
  Prim(w, "ArmR", root, PrimitiveType::Capsule, {0.6f, 1.4f, 0.05f}, arm, body, {0, 0, 20});
  m.weaponHolder = Empty(w, "WeaponHolder", root, {0.7f, 1.1f, 0.1f});
  // An empty node of its own keeps the weapon's pieces together, so the weapon can be handled as
  // one object, apart from the holder that poses it.
  m.weapon = Empty(w, "Weapon", m.weaponHolder);
  switch (look.kind) {
    case BossKind::Barbarian:
      Prim(w, "Handle", m.weapon, PrimitiveType::Cylinder, {0, 0.4f, 0}, {0.1f, 0.55f, 0.1f}, {0.45f, 0.3f, 0.15f, 1});
      Prim(w, "Blade", m.weapon, PrimitiveType::Box, {0.22f, 0.85f, 0}, {0.45f, 0.4f, 0.06f}, metal);
      break;
    case BossKind::Viking:
      Prim(w, "Blade", m.weapon, PrimitiveType::Box, {0, 0.6f, 0}, {0.12f, 1.1f, 0.04f}, metal);
      Prim(w, "Guard", m.weapon, PrimitiveType::Box, {0, 0.05f, 0}, {0.35f, 0.06f, 0.08f}, accent);
      break;
    case BossKind::Skeleton:
      Prim(w, "Staff", m.weapon, PrimitiveType::Cylinder, {0, 0.5f, 0}, {0.07f, 0.8f, 0.07f}, body);
      Prim(w, "Scythe", m.weapon, PrimitiveType::Box, {0.3f, 1.25f, 0}, {0.6f, 0.1f, 0.04f}, metal, {0, 0, -15});
      break;
  }
  // Sits above the head for any size: at scale 1.5 it is 4.2 above the boss's origin.
  m.damageFeedback = Empty(w, "DamageFeedbackTarget", boss, {0, 2.8f * look.scale, 0});
  return m;
}

// ---- animation ----

std::shared_ptr<const engine::AnimatorController> BossController(const BossAsset& a) {
  using namespace engine;
  // The skill clip and speed lists in the config are indexed with the skill numbers of
  // a.bossSkills, so each of them needs at least as many entries as there are skills.
  const BossConfigSO& c = a.config;
  auto ctrl = std::make_shared<AnimatorController>();
  ctrl->name = a.name + "Animator";
  auto param = [&](const std::string& name, AnimatorParameterType type) { ctrl->parameters.push_back({name, type}); };
  // The names come from the constants of the enemy and boss classes rather than from literals, so
  // a rename there reaches the controller too.
  for (const std::string* n : {&ArenaEnemyBase::isWalking, &ArenaEnemyBase::isRun, &ArenaEnemyBase::isHit, &BossBase::isComboHit})
    param(*n, AnimatorParameterType::Bool);
  for (const std::string* n :
       {&ArenaEnemyBase::enemyRunSpeedMultiplier, &ArenaEnemyBase::enemyWalkingSpeedMultiplier,
        &ArenaEnemyBase::enemyAttackSpeedMultiplier, &BossBase::enemyComboAttackSpeedMultiplier,
        &BossBase::readyForChargeSpeedMultiplier, &BossBase::enemyChargeAnimSpeedMultiplier,
        &BossBase::deathAnimSpeedMultiplier})
    param(*n, AnimatorParameterType::Float);
  for (const std::string* n : {&BossBase::chargeTrigger, &BossBase::cinematicAnimTrigger, &BossBase::deathTrigger})
    param(*n, AnimatorParameterType::Trigger);
  const std::size_t skills = a.bossSkills.size();
  // Each skill gets its own trio of parameters, made of a prefix plus its index. The third skill
  // uses the suffix 2, the same suffix as its two states below.
  for (std::size_t i = 0; i < skills; ++i) {
    param(BossBase::readyForSkillAnimSpeedMultiplierPrefix + std::to_string(i), AnimatorParameterType::Float);
    param(BossBase::skillAnimMultiplierPrefix + std::to_string(i), AnimatorParameterType::Float);
    param(BossBase::skillTriggerPrefix + std::to_string(i), AnimatorParameterType::Trigger);
  }

  ctrl->clips = {{"BossIdle", 1.2f, true, {}}, {"BossWalk", 0.9f, true, {}}, {"BossRun", 0.6f, true, {}},
                 {"BossChargeRun", 0.4f, true, {}}, {"BossCinematic", 2, false, {}}};
  // These clips are copied out of the config. The states below refer to clips by name, so every
  // clip a state uses has to be in this list.
  for (const AnimationClip* clip : {&c.meleeAttackClip, &c.readyForChargeClip, &c.comboAttackClip, &c.deathAnimClip})
    ctrl->clips.push_back(*clip);
  for (std::size_t i = 0; i < skills; ++i) {
    ctrl->clips.push_back(c.readyForSkillAnimClip[i]);
    ctrl->clips.push_back(c.skillAnimClips[i]);
  }

  AnimatorLayer base;
  base.name = "Base";
  base.defaultState = "Idle";
  auto state = [&](const std::string& name, const std::string& clip, float speed) {
    // A zero or negative speed from the config is replaced by 1. At speed 0 a state that leaves by
    // exit time would never reach its end and the boss would be stuck in it.
    base.states.push_back({name, clip, speed > 0 ? speed : 1.f});
  };
  state("Idle", "BossIdle", 1);
  state("Walk", "BossWalk", 1);
  state("Run", "BossRun", 1);
  state("Attack", c.meleeAttackClip.name, c.attackSpeed);
  state("ReadyForCharge", c.readyForChargeClip.name, c.readyForChargeSpeedMultiplier);
  state("Charge", "BossChargeRun", 1);
  state("Combo", c.comboAttackClip.name, c.comboAttackSpeed);
  state("Cinematic", "BossCinematic", 1);
  state("Death", c.deathAnimClip.name, c.deathAnimSpeedMultiplier);
  for (std::size_t i = 0; i < skills; ++i) {
    state("ReadyForSkill" + std::to_string(i), c.readyForSkillAnimClip[i].name, c.readyForSkillAnimSpeedMultiplier[i]);
    state("Skill" + std::to_string(i), c.skillAnimClips[i].name, c.skillAnimMultiplier[i]);
  }
  // Leaves "from" unset, so the transition is not tied to one source state. Self transitions are
  // off because the bool parameters stay set over many frames and would otherwise keep restarting
  // the state they lead to.
  auto any = [&](const std::string& to, AnimatorCondition cond) {
    AnimatorTransition t;
    t.to = to;
    t.conditions = {cond};
    t.canTransitionToSelf = false;
    base.transitions.push_back(t);
  };
  // Has no condition and an exit time of 1, meaning the state is left once its clip has played
  // through in full.
  auto exit = [&](const std::string& from, const std::string& to) {
    AnimatorTransition t;
    t.from = from;
    t.to = to;
    t.hasExitTime = true;
    t.exitTime = 1;
    base.transitions.push_back(t);
  };
  auto when = [&](const std::string& from, const std::string& to, AnimatorCondition cond) {
    AnimatorTransition t;
    t.from = from;
    t.to = to;
    t.conditions = {cond};
    base.transitions.push_back(t);
  };
  // The order runs from most to least urgent: death, intro, charge, skills, combo, melee, then
  // walking and running. Keep it when adding a state, so that a walk bool that is still set is not
  // listed ahead of an attack or death trigger.
  any("Death", {ConditionMode::If, BossBase::deathTrigger});
  any("Cinematic", {ConditionMode::If, BossBase::cinematicAnimTrigger});
  any("ReadyForCharge", {ConditionMode::If, BossBase::chargeTrigger});
  for (std::size_t i = 0; i < skills; ++i)
    any("ReadyForSkill" + std::to_string(i), {ConditionMode::If, BossBase::skillTriggerPrefix + std::to_string(i)});
  any("Combo", {ConditionMode::If, BossBase::isComboHit});
  any("Attack", {ConditionMode::If, ArenaEnemyBase::isHit});
  any("Walk", {ConditionMode::If, ArenaEnemyBase::isWalking});
  any("Run", {ConditionMode::If, ArenaEnemyBase::isRun});
  // Walk, Run and Combo last as long as their bool is set and fall back to Idle when it is
  // cleared. Attack is also started by a bool but ends with its clip, so if isHit is still set in
  // Idle the attack plays again.
  when("Walk", "Idle", {ConditionMode::IfNot, ArenaEnemyBase::isWalking});
  when("Run", "Idle", {ConditionMode::IfNot, ArenaEnemyBase::isRun});
  when("Combo", "Idle", {ConditionMode::IfNot, BossBase::isComboHit});
  exit("Attack", "Idle");
  // The wind-up runs into the charge without a second trigger. Charge has no transition of its own
  // to leave by; one of the any-state conditions above has to end it.
  exit("ReadyForCharge", "Charge");
  exit("Cinematic", "Idle");
  for (std::size_t i = 0; i < skills; ++i) {
    // One trigger plays the whole chain: for skill 0, ReadyForSkill0, then Skill0, then Idle.
    exit("ReadyForSkill" + std::to_string(i), "Skill" + std::to_string(i));
    exit("Skill" + std::to_string(i), "Idle");
  }
  // Has to stay last, since the helpers above write into base by reference and it is emptied by
  // the move.
  ctrl->layers.push_back(std::move(base));
  return ctrl;
}

// ---- pooled templates ----

SceneObject* Projectile(engine::World& w, float diameter, Color color) {
  SceneObject* o = w.CreateObject("Projectile");
  o->SetLayer(sb::kBossSkillLayer);
  Prim(w, "Ball", o, PrimitiveType::Sphere, Vec3{0}, Vec3{diameter}, color);
  auto* col = o->AddComponent<engine::SphereCollider>();
  // Half the ball's diameter, so the hit volume matches what is seen: a 0.9 ball gets a radius of
  // 0.45.
  col->SetRadius(diameter * 0.5f);
  col->SetIsTrigger(true);
  auto* body = o->AddComponent<engine::Rigidbody>();
  // Without gravity the projectile does not drop by itself; its flight is left to the controller
  // that each template adds.
  body->SetUseGravity(false);
  return o;
}

// May be called any number of times for a world; both builders and InstallArenaBosses call it, so
// none of them depends on another having run first.
void RegisterTemplates(engine::World& world) {
  sb::RegisterBossSkillLayer();
  auto& pools = world.Service<sb::BossSkillPools>();
  // The first template stands for the whole set: if it is there, all the rest are taken as
  // registered. A new template belongs below this check, and the arc template must not be
  // registered on its own elsewhere, or the others would be skipped.
  if (pools.Has(sb::kArcMajorProjectile)) return;
  // The builder captures nothing and works on the world it is handed, so it can run long after
  // this function has returned.
  pools.Register(sb::kArcMajorProjectile, [](engine::World& w) {
    SceneObject* o = Projectile(w, 0.9f, {1, 0.45f, 0.1f, 1});
    o->AddComponent<sb::ArcSkillMajorProjectileController>();
    return o;
  });
  pools.Register(sb::kArcMinorProjectile, [](engine::World& w) {
    SceneObject* o = Projectile(w, 0.5f, {1, 0.85f, 0.2f, 1});
    o->AddComponent<sb::ArcSkillMinorProjectileController>();
    return o;
  });
  pools.Register(sb::kCircleProjectile, [](engine::World& w) {
    SceneObject* o = Projectile(w, 0.7f, {0.65f, 0.25f, 0.95f, 1});
    o->AddComponent<sb::CircleSkillProjectileController>();
    return o;
  });
  // The thrower has no shape of its own; it is just a carrier for its controller.
  pools.Register(sb::kBombardingThrower, [](engine::World& w) {
    SceneObject* o = w.CreateObject("Thrower");
    o->AddComponent<sb::BombardingMinorController>();
    return o;
  });
  // The bomb is given a look but no controller or trigger here. The damaging volume of this skill
  // is the separate area template below.
  pools.Register(sb::kBombardingBomb, [](engine::World& w) {
    SceneObject* o = w.CreateObject("Bomb");
    Prim(w, "Ball", o, PrimitiveType::Sphere, Vec3{0}, Vec3{0.7f}, {0.15f, 0.15f, 0.18f, 1});
    Prim(w, "Fuse", o, PrimitiveType::Cylinder, {0, 0.4f, 0}, {0.08f, 0.1f, 0.08f}, {1, 0.6f, 0.1f, 1});
    return o;
  });
  pools.Register(sb::kBombardingArea, [](engine::World& w) {
    SceneObject* o = w.CreateObject("Area");
    o->SetLayer(sb::kBossSkillLayer);
    auto* area = o->AddComponent<sb::BombardingAreaController>();
    // Both discs are 3 across, matching the trigger radius of 1.5 below; change them together. The
    // damage disc lies 0.02 higher so it shows over the warning disc, and it starts hidden.
    area->fakeAreaVfx = Flat(w, "FakeAreaVfx", o, true, {3, 3}, 0.03f, kWarningBack);
    area->damageVfx = Flat(w, "DamageVfx", o, true, {3, 3}, 0.05f, {1, 0.4f, 0.05f, 0.65f});
    area->damageVfx->SetActive(false);
    auto* col = o->AddComponent<engine::SphereCollider>();
    col->SetRadius(1.5f);
    col->SetIsTrigger(true);
    return o;
  });
  // Only a hit volume, with nothing to see. The visible flames are the particle effect that
  // AddSkill puts on the trail skill.
  pools.Register(sb::kTrailProjectile, [](engine::World& w) {
    SceneObject* o = w.CreateObject("TrailDamage");
    o->SetLayer(sb::kBossSkillLayer);
    auto* col = o->AddComponent<engine::SphereCollider>();
    col->SetRadius(0.7f);
    col->SetIsTrigger(true);
    o->AddComponent<sb::TrailSkillProjectileController>();
    return o;
  });
  pools.Register("BossChargeIndicator", [](engine::World& w) {
    // Built in one scope: the indicator remembers its lane's size when it wakes.
    return w.Build([&w] {
      SceneObject* o = w.CreateObject("BossChargeIndicator");
      // Border and lane both start at the origin. The border is 0.4 wider and 0.2 longer, so it
      // shows 0.2 on each side and at the far end, and it lies lower so that the lane covers its
      // middle.
      SceneObject* border = Flat(w, "LaneBorder", o, false, {2.0f, 0.3f}, 0.03f, kLaneBorder);
      SceneObject* lane = Flat(w, "Lane", o, false, {1.6f, 0.1f}, 0.05f, kLane);
      auto* indicator = o->AddComponent<BossChargeIndicator>();
      indicator->indicatorBGRenderer = border->GetComponent<engine::MeshRenderer>();
      indicator->indicatorRenderer = lane->GetComponent<engine::MeshRenderer>();
      return o;
    });
  });
}

// ---- skills ----

void AddSkill(engine::World& w, BossBase& boss, const BossSkillData& d, int index) {
  SceneObject* obj = Empty(w, "BossSkill" + std::to_string(index), &boss.gameObject(), {0, 0, 0});
  BossSkill record;
  record.indicatorTimeDeviation = d.indicatorTimeDeviation;
  record.animationTimeDeviation = d.animationTimeDeviation;
  // Copies the fields that the arc and circle skills share through their common base. Bombarding
  // and trail have fields of the same names but are filled in their own cases, so a new pulse
  // field may need adding in three places.
  auto pulse = [&](sb::PulseSkillBase& s) {
    s.projectileSpawnRadius = d.projectileSpawnRadius;
    s.sequencePulseAmount = d.sequencePulseAmount;
    s.intervalBetweenPulses = d.intervalBetweenPulses;
    s.projectileAmountPerPulse = d.projectileAmountPerPulse;
    s.projectileDamage = d.projectileDamage;
    s.projectileSpawnHeight = d.projectileSpawnHeight;
    s.projectileSpeed = d.projectileSpeed;
    s.projectileLifeTime = d.projectileLifeTime;
  };
  // Picks the shape of the warning. Circle and bombarding keep the round disc; arc and trail
  // switch to the box that runs forward from the boss.
  bool disc = true;
  switch (d.kind) {
    case BossSkillKind::Arc: {
      auto* s = obj->AddComponent<sb::ArcSkill>();
      pulse(*s);
      s->burstProjectileAmount = d.burstProjectileAmount;
      s->burstProjectileSpeed = d.burstProjectileSpeed;
      s->burstProjectileLifeTime = d.burstProjectileLifeTime;
      record.bossSkill = s;
      disc = false;
      break;
    }
    case BossSkillKind::Circle: {
      auto* s = obj->AddComponent<sb::CircleSkill>();
      pulse(*s);
      record.bossSkill = s;
      break;
    }
    case BossSkillKind::Bombarding: {
      auto* s = obj->AddComponent<sb::BombardingSkill>();
      s->projectileAttackRange = d.projectileAttackRange;
      s->sequencePulseAmount = d.sequencePulseAmount;
      s->intervalBetweenPulses = d.intervalBetweenPulses;
      s->projectileAmountPerPulse = d.projectileAmountPerPulse;
      s->intervalBetweenProjectileLaunch = d.intervalBetweenProjectileLaunch;
      s->projectileSpawnHeight = d.projectileSpawnHeight;
      s->projectileSpeed = d.projectileSpeed;
      s->damageAreaLifeTime = d.damageAreaLifeTime;
      s->areaDamageTickInterval = d.areaDamageTickInterval;
      s->areaDamagePerTick = d.areaDamagePerTick;
      record.bossSkill = s;
      break;
    }
    case BossSkillKind::Trail: {
      auto* s = obj->AddComponent<sb::TrailSkill>();
      s->projectileDamage = d.projectileDamage;
      s->cooldownBetweenDamage = d.cooldownBetweenDamage;
      s->intervalBetweenProjectileSpawn = d.intervalBetweenProjectileSpawn;
      s->projectileSpawnHeight = d.projectileSpawnHeight;
      s->projectileLifeTime = d.projectileLifeTime;
      // Created stopped like every effect here, and handed to the skill through its list of
      // particle systems.
      s->trailParticleSystems.push_back(Effect(w, "TrailFlames", obj, {0, 0.3f, 0}, {0.4f, 1, 0.3f, 1}, 40, 0.35f, true));
      record.bossSkill = s;
      disc = false;
      break;
    }
  }
  // The warning: its background shows the reach, its fill grows until the skill strikes.
  SceneObject* indicatorObj = Empty(w, "SkillIndicator" + std::to_string(index), obj, d.indicatorOffset);
  auto* indicator = indicatorObj->AddComponent<FillableIndicator>();
  // Background and fill are given the same size, so a full fill covers exactly the announced
  // reach. The fill lies 0.02 higher to stay visible on top.
  indicator->backgroundTr = Flat(w, "Background", indicatorObj, disc, d.indicatorSize, 0.04f, kWarningBack);
  indicator->fillableSprite = Flat(w, "Fill", indicatorObj, disc, d.indicatorSize, 0.06f, kWarningFill);
  record.skillIndicator = indicator;
  // The record is copied into the list, so its skill and indicator must be set before this. Skills
  // have to be added in ascending order to an empty list, or their positions no longer match the
  // animator's numbered triggers.
  boss.bossSkills.push_back(record);
}

// Binds methods by name, and the lookup happens when the event fires, not here. A name the boss
// does not know is therefore skipped without an error. Calling this twice on one event adds the
// listeners twice.
void HookEvents(BossBase& boss, engine::SceneEvent<>& event, const std::vector<std::string>& methods) {
  // The listener keeps a handle instead of a reference, so an event that fires after the boss is
  // gone does nothing. The method name is captured by copy and does not depend on the asset's
  // list.
  engine::Handle<BossBase> b(&boss);
  for (const std::string& name : methods)
    event.AddListener([b, name] {
      if (!b) return;
      if (const auto* method = b->FindMethod(name)) (*method)();
    });
}

// Fills a pattern that already exists, in place, and adds to its events. Use it once per pattern.
void CopyPattern(BossBase& boss, MovementPattern& out, const MovementPatternData& d) {
  out.bossMovementState = d.bossMovementState;
  out.delayTime = d.delayTime;
  out.patternTime = d.patternTime;
  out.isWalking = d.isWalking;
  out.skillIndex = d.skillIndex;
  out.posibility = d.posibility;
  HookEvents(boss, out.onMovementPatternStarted, d.onMovementPatternStarted);
  HookEvents(boss, out.onMovementPatternFinished, d.onMovementPatternFinished);
}

BossBase* AddBossKind(SceneObject& obj, BossKind kind) {
  switch (kind) {
    case BossKind::Barbarian:
      return obj.AddComponent<BarbarianBoss>();
    case BossKind::Viking:
      return obj.AddComponent<VikingBoss>();
    case BossKind::Skeleton:
      return obj.AddComponent<SkeletonBoss>();
  }
  // Reached only for a value outside the three kinds; such a boss becomes a barbarian rather than
  // a null pointer.
  return obj.AddComponent<BarbarianBoss>();
}

}  // namespace

// Only the asset name is required. Whether an asset of that name exists is not checked here but in
// BuildBoss.
BossPlacement ReadBossPlacement(const nlohmann::json& placement) {
  const char* what = "boss placement";
  // Looking up a key in JSON that is not an object finds nothing, so without this check an array
  // would be reported as a missing field.
  if (!placement.is_object()) throw std::runtime_error("boss placement: not an object");
  BossPlacement p;
  p.bossAsset = ReadString(placement, what, "bossAsset", "");
  // The empty fallback lets one test cover both an absent name and an empty one.
  if (p.bossAsset.empty()) Fail(what, "bossAsset", "is missing or empty");
  p.position = ReadVec3(placement, what, "position", p.position);
  p.yawDegrees = ReadFloat(placement, what, "yawDegrees", p.yawDegrees);
  return p;
}

// The four clamp points and the trigger position must be given, since no default could fit an
// arbitrary arena. All other fields keep the defaults of the struct when absent.
BossAreaPlacement ReadBossAreaPlacement(const nlohmann::json& j) {
  const char* what = "boss area placement";
  if (!j.is_object()) throw std::runtime_error("boss area placement: not an object");
  BossAreaPlacement p;
  p.minClampPointX = ReadVec3(j, what, "minClampPointX", p.minClampPointX, true);
  p.maxClampPointX = ReadVec3(j, what, "maxClampPointX", p.maxClampPointX, true);
  p.minClampPointZ = ReadVec3(j, what, "minClampPointZ", p.minClampPointZ, true);
  p.maxClampPointZ = ReadVec3(j, what, "maxClampPointZ", p.maxClampPointZ, true);
  p.triggerPosition = ReadVec3(j, what, "triggerPosition", p.triggerPosition, true);
  p.triggerSize = ReadVec3(j, what, "triggerSize", p.triggerSize);
  p.doorPosition = ReadVec3(j, what, "doorPosition", p.doorPosition);
  p.doorYawDegrees = ReadFloat(j, what, "doorYawDegrees", p.doorYawDegrees);
  p.doorWidth = ReadFloat(j, what, "doorWidth", p.doorWidth);
  p.leftDoorCloseTime = ReadFloat(j, what, "leftDoorCloseTime", p.leftDoorCloseTime);
  p.rightDoorCloseTime = ReadFloat(j, what, "rightDoorCloseTime", p.rightDoorCloseTime);
  // Ease names pass through as plain text. They are resolved in BuildBossArea, where an unknown
  // name falls back instead of throwing.
  p.leftDoorCloseEase = ReadString(j, what, "leftDoorCloseEase", p.leftDoorCloseEase);
  p.rightDoorCloseEase = ReadString(j, what, "rightDoorCloseEase", p.rightDoorCloseEase);
  p.cinematicEnabled = ReadBool(j, what, "cinematicEnabled", p.cinematicEnabled);
  p.bossCameraZoomInTransitionTime = ReadFloat(j, what, "bossCameraZoomInTransitionTime", p.bossCameraZoomInTransitionTime);
  p.bossCameraZoomOutTransitionTime =
      ReadFloat(j, what, "bossCameraZoomOutTransitionTime", p.bossCameraZoomOutTransitionTime);
  p.bossAnimTime = ReadFloat(j, what, "bossAnimTime", p.bossAnimTime);
  p.bossCameraTransitionEase = ReadString(j, what, "bossCameraTransitionEase", p.bossCameraTransitionEase);
  return p;
}

// Builds the boss under the given root and registers it there. The asset is looked up before
// anything is created, so an unknown name throws without leaving a half-built boss in the scene.
BossBase& BuildBoss(GamePart& scene, ArenaEnemyController& root, const BossPlacement& placement) {
  const BossAsset* asset = FindBossAsset(placement.bossAsset);
  if (!asset) throw std::runtime_error("boss placement: no boss asset '" + placement.bossAsset + "'");
  engine::World& w = scene.world;
  RegisterTemplates(w);
  // Components are added first and receive their references further down, so all the wiring has to
  // stay between this call and EndConstruction.
  w.BeginConstruction();
  SceneObject* obj = w.CreateObject(asset->name, &root.gameObject());
  obj->transform().SetPosition(placement.position);
  obj->transform().SetEulerAngles({0, placement.yawDegrees, 0});

  ModelParts parts = BuildModel(w, obj, asset->look);
  auto* health = obj->AddComponent<Health>();
  auto* animator = obj->AddComponent<engine::Animator>();
  animator->SetController(BossController(*asset));
  auto* agent = obj->AddComponent<engine::nav::NavMeshAgent>();
  // The agent starts with no speed and stays put until other code gives it one.
  agent->speed = 0;
  agent->radius = 0.5f * asset->look.scale;
  // The config value is multiplied by 60 on its way to the agent: 2 in the config becomes 120
  // here.
  agent->angularSpeed = asset->config.angularSpeed * 60.f;
  auto* collider = obj->AddComponent<engine::CapsuleCollider>();
  collider->SetRadius(0.5f * asset->look.scale);
  // Height and centre belong together: with the centre at half the height, the capsule stands on
  // the boss's origin. At scale 1.5 it is 3.6 high, centred at 1.8, with a radius of 0.75.
  collider->SetHeight(2.4f * asset->look.scale);
  collider->SetCenter({0, 1.2f * asset->look.scale, 0});
  // A trigger reports overlaps and does not push other bodies away.
  collider->SetIsTrigger(true);

  auto* movement = obj->AddComponent<BossMovementController>();
  BossBase* boss = AddBossKind(*obj, asset->kind);
  // The boss points into the asset instead of copying the config, so the asset has to outlive the
  // boss.
  boss->enemyConfig = &asset->config;
  boss->enemyModel = parts.model;
  boss->enemyCollider = collider;
  boss->enemyAC = animator;
  boss->enemyHealth = health;
  boss->enemyAgent = agent;
  boss->damageFeedbackTarget = parts.damageFeedback;
  boss->destroyParticleTarget = parts.damageFeedback;
  boss->weaponTarget = parts.weaponHolder;
  boss->weapon = parts.weapon;
  boss->registry = &root;
  boss->bossMovementController = movement;
  boss->rageParticle = Effect(w, "RageParticle", obj, {0, 1.5f * asset->look.scale, 0}, {1, 0.15f, 0.05f, 1}, 60, 0.3f, true);
  boss->chargeParticle = Effect(w, "ChargeParticle", obj, {0, 0.4f, 0}, {1, 0.9f, 0.6f, 1}, 80, 0.25f, true);
  // Parented to the weapon, so the trail follows the swing, and its offset is scaled by the model.
  // The rage effect above sits on the boss object and needs the scale in its height.
  boss->weaponTrail = Effect(w, "WeaponTrail", parts.weapon, {0, 0.9f, 0}, {1, 1, 1, 0.8f}, 50, 0.15f, true);
  // The melee reach: a disc of radius 1 at scale 1, scaled to the hit distance.
  SceneObject* marker = Empty(w, "MeleeAttackIndicator", obj);
  Flat(w, "Reach", marker, true, {2, 2}, 0.02f, kMeleeMarker);
  boss->meleeAttackIndicator = marker;
  // The cast is unchecked and relies on AddBossKind having created a SkeletonBoss for exactly this
  // kind.
  if (asset->kind == BossKind::Skeleton)
    static_cast<SkeletonBoss*>(boss)->cinematicParticle =
        Effect(w, "CinematicParticle", obj, {0, 0, 0}, {0.5f, 1, 0.9f, 1}, 70, 0.3f, false);

  // Runs in asset order, which makes each skill's position equal to the number used by the
  // animator and its triggers.
  for (std::size_t i = 0; i < asset->bossSkills.size(); ++i) AddSkill(w, *boss, asset->bossSkills[i], static_cast<int>(i));

  movement->boss = boss;
  movement->isPatternSystemActive = asset->isPatternSystemActive;
  CopyPattern(*boss, movement->movementPatternOfIdle, asset->movementPatternOfIdle);
  // The list gets its final size before any pattern is filled, so the patterns and their event
  // listeners are set up in place and are not moved by a growing vector.
  movement->movementPatternsOfBossFight.resize(asset->movementPatternsOfBossFight.size());
  for (std::size_t i = 0; i < asset->movementPatternsOfBossFight.size(); ++i)
    CopyPattern(*boss, movement->movementPatternsOfBossFight[i], asset->movementPatternsOfBossFight[i]);

  // The intro's camera: in front of the boss, looking at it.
  SceneObject* camObj = Empty(w, "BossCamera", obj, {0, 2.2f * asset->look.scale, 4.5f * asset->look.scale});
  // As a child of the boss the camera turns with its yaw and stays in front of it. At scale 2 it
  // sits 4.4 up and 9 ahead, aiming at a point 2.8 above the boss's origin.
  auto* cam = camObj->AddComponent<engine::camera::VirtualCamera>();
  cam->priority = 20;
  cam->body = engine::camera::VirtualCamera::Body::KeepPosition;
  cam->aim = engine::camera::VirtualCamera::Aim::LookAtTarget;
  cam->lookAt = obj;
  cam->aimOffset = {0, 1.4f * asset->look.scale, 0};
  // Stays off until the intro needs it, so its priority does not take over the view during normal
  // play.
  camObj->SetActive(false);

  // The boss is an enemy to the physics and to the surface bake.
  std::vector<SceneObject*> open{obj};
  // Walks the whole subtree, inactive objects included. It has to run after every child is
  // created, because a child added later would keep its own layer. Pooled projectiles are not
  // children of the boss, so they keep the skill layer.
  while (!open.empty()) {
    SceneObject* o = open.back();
    open.pop_back();
    o->SetLayer(kArenaEnemyLayer);
    for (const auto& child : o->children()) open.push_back(child.get());
  }
  root.boss = boss;
  w.EndConstruction();
  return *boss;
}

// Builds the area without needing a boss: the boss is looked up when the intro runs, so this
// function takes none.
BossArea& BuildBossArea(GamePart& scene, engine::SceneObject& battlefieldRoot, const BossAreaPlacement& p) {
  engine::World& w = scene.world;
  RegisterTemplates(w);
  w.BeginConstruction();
  SceneObject* areaObj = w.CreateObject("BossArea", &battlefieldRoot);
  auto* area = areaObj->AddComponent<BossArea>();
  auto marker = [&](const char* name, Vec3 at) {
    SceneObject* m = w.CreateObject(name, areaObj);
    // The points are world positions, so they hold wherever the battlefield root stands; Empty
    // would have placed them relative to the parent.
    m->transform().SetPosition(at);
    return m;
  };
  area->minClampPointX = marker("MinClampPointX", p.minClampPointX);
  area->maxClampPointX = marker("MaxClampPointX", p.maxClampPointX);
  area->minClampPointZ = marker("MinClampPointZ", p.minClampPointZ);
  area->maxClampPointZ = marker("MaxClampPointZ", p.maxClampPointZ);

  // The door: two leaves hinged at the ends of the opening, open until the intro closes them.
  SceneObject* doorObj = w.CreateObject("BossDoor", areaObj);
  doorObj->transform().SetPosition(p.doorPosition);
  doorObj->transform().SetEulerAngles({0, p.doorYawDegrees, 0});
  auto* door = doorObj->AddComponent<BossDoor>();
  const float half = p.doorWidth * 0.5f;
  const Color wood{0.35f, 0.2f, 0.12f, 1};
  SceneObject* left = Empty(w, "LeftDoor", doorObj, {-half, 0, 0});
  // The leaf is shifted by half its width so that it turns about the outer edge of the opening.
  // With a door width of 8, the left hinge is at -4 and the leaf spans -4 to 0; the right one
  // mirrors it and they meet in the middle.
  Prim(w, "Leaf", left, PrimitiveType::Box, {half * 0.5f, 1.5f, 0}, {half, 3, 0.3f}, wood);
  SceneObject* right = Empty(w, "RightDoor", doorObj, {half, 0, 0});
  Prim(w, "Leaf", right, PrimitiveType::Box, {-half * 0.5f, 1.5f, 0}, {half, 3, 0.3f}, wood);
  door->leftDoor = left;
  door->rightDoor = right;
  door->leftDoorCloseTime = p.leftDoorCloseTime;
  door->rightDoorCloseTime = p.rightDoorCloseTime;
  door->leftDoorCloseEase = EaseOf(p.leftDoorCloseEase);
  door->rightDoorCloseEase = EaseOf(p.rightDoorCloseEase);
  door->SetInitialRot();

  auto* cinematic = areaObj->AddComponent<BossCinematicController>();
  cinematic->cinematicEnabled = p.cinematicEnabled;
  cinematic->bossAreaDoor = door;
  cinematic->bossCameraZoomInTransitionTime = p.bossCameraZoomInTransitionTime;
  cinematic->bossCameraZoomOutTransitionTime = p.bossCameraZoomOutTransitionTime;
  cinematic->bossAnimTime = p.bossAnimTime;
  cinematic->bossCameraTransitionEase = BlendOf(p.bossCameraTransitionEase);

  SceneObject* triggerObj = w.CreateObject("BossAreaTrigger", areaObj);
  triggerObj->transform().SetPosition(p.triggerPosition);
  auto* box = triggerObj->AddComponent<engine::BoxCollider>();
  // The volume and the visible box below share size and centre, so what is seen is what triggers.
  // The placement's position is the middle of the box, not its foot.
  box->SetSize(p.triggerSize);
  box->SetIsTrigger(true);
  auto* mesh = Prim(w, "TriggerMesh", triggerObj, PrimitiveType::Box, Vec3{0}, p.triggerSize, Color{1, 0.2f, 0.2f, 0.2f})
                   ->GetComponent<engine::MeshRenderer>();
  auto* trigger = triggerObj->AddComponent<BossAreaTrigger>();
  trigger->bossArea = area;
  trigger->triggerMesh = mesh;
  // Both listeners hold this handle and not the raw pointer, so they do nothing once the
  // controller has been destroyed.
  engine::Handle<BossCinematicController> intro(cinematic);
  // The skeleton's intro effect rises while it plays its intro.
  cinematic->onAnimationStarted.AddListener([intro] {
    if (!intro) return;
    // The cast yields null for the other kinds and also when no boss is found, so only a skeleton
    // plays the effect. The duration is read when the event fires, so a later change to
    // bossAnimTime counts.
    if (auto* skeleton = dynamic_cast<SkeletonBoss*>(intro->FindBoss())) skeleton->PlayCinematicParticle(intro->bossAnimTime);
  });
  trigger->onTriggered.AddListener([intro] {
    // Called whether or not the cinematic is enabled; that flag sits on the controller and is not
    // tested here.
    if (intro) intro->StartBossCinematicRoutine();
  });
  w.EndConstruction();
  return *area;
}

// Without a boss no key is written at all, so a reader has to take missing keys as "no boss" and
// not as zero health.
void WriteBossReport(const BossBase* boss, nlohmann::json& arena) {
  if (!boss) return;
  const BossStatus s = boss->GetBossStatus();
  arena["bossHealth"] = s.health;
  arena["bossMaxHealth"] = s.maxHealth;
  // Death overrides the movement state, so the last pattern of a dead boss does not show up in the
  // report.
  arena["bossState"] = s.isDead ? std::string("dead") : s.movementState;
  arena["bossFightStarted"] = s.fightStarted;
  arena["bossMeleeAttacking"] = s.isMeleeAttacking;
  arena["bossCharging"] = s.isCharging;
}

// Prepares a scene before any boss is placed: it loads the assets that placements refer to by name
// and fills the pools, which turns the later registration calls for this world into no-ops.
void InstallArenaBosses(GamePart& scene) {
  LoadAllBossAssets();
  RegisterTemplates(scene.world);
}

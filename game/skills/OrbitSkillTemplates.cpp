// The orbiting and area skills' templates: the six skill objects (by their skill-list names)
// with their rings and anchor sets, and what they spawn, each made of coloured primitives so
// it reads at a glance: fiery orbs, steel shields facing out, silver short swords, teal
// companions with a green homing shot, a cyan ring on the ground, a pale translucent bubble.
// Entity colliders are triggers on the hero's sword layer, so they never touch the hero.
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "game/arena/ArenaLayers.h"
#include "game/runner/contracts/TemplateKit.h"
#include "game/skills/OrbitSkills.h"
#include "game/skills/ProjectileSkills.h"
#include "game/skills/SkillAssets.h"

namespace SkillSystem {

namespace {

using engine::Color;
using engine::PrimitiveType;
using engine::SceneObject;
using engine::Vec3;
using engine::World;
using runner_templates::Prim;

// The key the burst is registered under at the end. It differs from the name of the object built,
// "OrbExplosion", so a spawner has to ask for this one.
constexpr const char* kOrbExplosionVfx = "OrbExplosionVfx";

// An empty object used as a pivot, ring centre or anchor. Position and angles (in degrees) are
// relative to the parent, so the node follows whatever it hangs under.
SceneObject* Node(World& w, const char* name, SceneObject* parent, Vec3 local = Vec3(0), Vec3 euler = Vec3(0)) {
  SceneObject* o = w.CreateObject(name, parent);
  o->transform().SetLocalPosition(local);
  o->transform().SetLocalEulerAngles(euler);
  return o;
}

// The shipped data of one skill type as its concrete class. The cast gives null when the data is
// of another class, so a builder that reads fields from it needs a fallback. Builders also store
// the pointer in components, so the library has to outlive them.
template <class So>
const So* Asset(SkillType type) {
  return dynamic_cast<const So*>(SkillDataLibrary::Shipped().Find(type));
}

// A trigger on the sword layer: it meets enemies, never the hero.
SceneObject* EntityPart(World& w, const char* name, SceneObject* parent) {
  // Must come before SetLayer, which uses the arena's layer. It runs for each part built, so
  // Register has to accept repeated calls.
  ArenaLayers::Register();
  SceneObject* o = Node(w, name, parent);
  o->SetLayer(ArenaLayers::kArenaSword);
  return o;
}

// Entities --------------------------------------------------------------------------------

SceneObject* BuildDamageOrb(World& w, SceneObject* parent, const nlohmann::json&) {
  // The returned holder is bare: trigger and controller sit on the child "Orb". Whoever spawns the
  // orb places the holder and finds the controller below it, not on it.
  SceneObject* holder = w.CreateObject("DamageOrb", parent);
  SceneObject* orb = EntityPart(w, "Orb", holder);
  // Three spheres around one centre, each larger and fainter than the last (alpha 1, 0.55, 0.22),
  // so the core shines through the outer ones.
  Prim(w, "OrbCore", orb, PrimitiveType::Sphere, Vec3(0), Vec3(0.42f), {1, 0.92f, 0.55f, 1});
  Prim(w, "OrbFire", orb, PrimitiveType::Sphere, Vec3(0), Vec3(0.62f), {1, 0.55f, 0.1f, 0.55f});
  Prim(w, "OrbGlow", orb, PrimitiveType::Sphere, Vec3(0), Vec3(0.9f), {1, 0.35f, 0.05f, 0.22f});
  auto* collider = orb->AddComponent<engine::SphereCollider>();
  collider->SetIsTrigger(true);
  // Half of the glow's 0.9, so the trigger reaches as far as the orb is seen to. Change the two
  // together.
  collider->SetRadius(0.45f);
  orb->AddComponent<DamageOrbMinorController>();
  return holder;
}

// The holder turns to face the ring's centre, so the shield's face looks out along -Z, tilted
// up a little so the camera above sees it.
SceneObject* BuildRotatingShield(World& w, SceneObject* parent, const nlohmann::json&) {
  SceneObject* holder = w.CreateObject("RotatingShield", parent);
  SceneObject* shield = EntityPart(w, "Shield", holder);
  // The tilt is on the child, so turning the holder toward the centre does not wipe it out.
  shield->transform().SetLocalEulerAngles({25, 0, 0});
  // A cylinder stands along Y; the 90 degrees about X turn its flat side to face along Z.
  Prim(w, "ShieldRim", shield, PrimitiveType::Cylinder, Vec3(0), {1.5f, 0.07f, 1.5f}, {0.9f, 0.75f, 0.35f, 1},
       {90, 0, 0});
  // Each further layer lies more toward -Z, the outward side: face at -0.05, band at -0.12, boss
  // at -0.14. That keeps each one visible in front of the layer before it.
  Prim(w, "ShieldFace", shield, PrimitiveType::Cylinder, {0, 0, -0.05f}, {1.3f, 0.07f, 1.3f},
       {0.25f, 0.45f, 0.85f, 1}, {90, 0, 0});
  Prim(w, "ShieldBand", shield, PrimitiveType::Box, {0, 0, -0.12f}, {0.18f, 1.2f, 0.04f}, {0.9f, 0.9f, 0.95f, 1});
  Prim(w, "ShieldBoss", shield, PrimitiveType::Sphere, {0, 0, -0.14f}, Vec3(0.3f), {0.95f, 0.8f, 0.3f, 1});
  auto* collider = shield->AddComponent<engine::BoxCollider>();
  collider->SetIsTrigger(true);
  // Width and height equal the rim's 1.5, so the corners of the box reach a little past the round
  // shield.
  collider->SetSize({1.5f, 1.5f, 0.4f});
  shield->AddComponent<RotatingShieldMinorController>();
  return holder;
}

// Blade along +Z from the hilt at the origin.
SceneObject* BuildShortSword(World& w, SceneObject* parent, const nlohmann::json&) {
  // Unlike the orb and the shield there is no holder: the returned object itself carries the
  // trigger and the controller, and its +Z is the direction of the blade.
  SceneObject* sword = EntityPart(w, "ShortSword", parent);
  Prim(w, "Grip", sword, PrimitiveType::Box, {0, 0, 0.05f}, {0.09f, 0.09f, 0.3f}, {0.35f, 0.2f, 0.1f, 1});
  Prim(w, "Guard", sword, PrimitiveType::Box, {0, 0, 0.22f}, {0.42f, 0.08f, 0.08f}, {0.2f, 0.75f, 0.85f, 1});
  // Centred at 0.9 with a length of 1.25, the blade runs from 0.275 to 1.525 along Z, which is why
  // the tip sits at 1.53.
  Prim(w, "Blade", sword, PrimitiveType::Box, {0, 0, 0.9f}, {0.2f, 0.05f, 1.25f}, {0.86f, 0.89f, 0.95f, 1});
  Prim(w, "Edge", sword, PrimitiveType::Box, {0, 0.03f, 0.9f}, {0.05f, 0.02f, 1.2f}, {0.55f, 0.9f, 1, 1});
  // A square turned 45 degrees about Y, so one corner points forward. Its diagonal, 0.14 x 1.41,
  // is about 0.2, the blade's width, so the outline runs on without a step.
  Prim(w, "Tip", sword, PrimitiveType::Box, {0, 0, 1.53f}, {0.14f, 0.045f, 0.14f}, {0.86f, 0.89f, 0.95f, 1}, {0, 45, 0});
  auto* collider = sword->AddComponent<engine::BoxCollider>();
  collider->SetIsTrigger(true);
  collider->SetCenter({0, 0, 0.8f});
  // With its centre at 0.8 the box covers 0.1 to 1.5 along Z. It is 0.5 high although the blade is
  // only 0.05 thick, so enemies somewhat above or below the blade's plane are still met.
  collider->SetSize({0.35f, 0.5f, 1.4f});
  sword->AddComponent<ShortSwordMinorController>();
  return sword;
}

// The companions' state machine: Idle by default, Attack on the trigger, then back to Idle by
// itself.
std::shared_ptr<const engine::AnimatorController> CompanionAnimator() {
  // Built on the first call and shared by all companions afterwards. It is handed out as const
  // because a change would reach each of them.
  static const auto controller = [] {
    auto c = std::make_shared<engine::AnimatorController>();
    c->name = "CompanionAnimator";
    c->parameters = {{"AttackAnim", engine::AnimatorParameterType::Trigger}};
    engine::AnimatorLayer base;
    base.name = "Base";
    base.defaultState = "Idle";
    base.states = {{"Idle", "Idle"}, {"Attack", "Attack"}};
    engine::AnimatorTransition attack;
    attack.to = "Attack";
    // The parameter is matched by name, so this string must equal the one declared in parameters
    // above.
    attack.conditions = {{engine::ConditionMode::If, "AttackAnim"}};
    engine::AnimatorTransition back;
    back.from = "Attack";
    back.to = "Idle";
    // The way back has no condition, so the exit time is what ends Attack; without it nothing here
    // would lead back to Idle.
    back.hasExitTime = true;
    base.transitions = {attack, back};
    c->layers = {base};
    // The states refer to these clips by name, so a renamed clip has to be renamed in base.states
    // too. Only Idle loops.
    c->clips = {{"Idle", 1, true, {}}, {"Attack", 0.3f, false, {}}};
    return c;
  }();
  return controller;
}

SceneObject* BuildCompanion(World& w, SceneObject* parent, const nlohmann::json&) {
  SceneObject* holder = w.CreateObject("Companion", parent);
  // Controller, animator and muzzle sit on the body, not on the returned holder. No collider is
  // added, so the companion does not hit by touch.
  SceneObject* body = Node(w, "CompanionBody", holder);
  Prim(w, "Body", body, PrimitiveType::Sphere, Vec3(0), Vec3(0.7f), {0.2f, 0.72f, 0.68f, 1});
  Prim(w, "Belly", body, PrimitiveType::Sphere, {0, -0.08f, 0.14f}, Vec3(0.5f), {0.75f, 0.95f, 0.85f, 1});
  // The eyes and pupils lie toward +Z, which makes that the companion's front, the side its shots
  // leave from.
  Prim(w, "EyeL", body, PrimitiveType::Sphere, {-0.14f, 0.1f, 0.3f}, Vec3(0.16f), Color::White());
  Prim(w, "EyeR", body, PrimitiveType::Sphere, {0.14f, 0.1f, 0.3f}, Vec3(0.16f), Color::White());
  Prim(w, "PupilL", body, PrimitiveType::Sphere, {-0.14f, 0.1f, 0.37f}, Vec3(0.07f), {0.05f, 0.05f, 0.1f, 1});
  Prim(w, "PupilR", body, PrimitiveType::Sphere, {0.14f, 0.1f, 0.37f}, Vec3(0.07f), {0.05f, 0.05f, 0.1f, 1});
  Prim(w, "WingL", body, PrimitiveType::Box, {-0.45f, 0.12f, -0.05f}, {0.4f, 0.05f, 0.26f}, {0.85f, 1, 0.95f, 0.8f},
       {0, 0, 25});
  Prim(w, "WingR", body, PrimitiveType::Box, {0.45f, 0.12f, -0.05f}, {0.4f, 0.05f, 0.26f}, {0.85f, 1, 0.95f, 0.8f},
       {0, 0, -25});
  Prim(w, "Halo", body, PrimitiveType::Cylinder, {0, 0.48f, 0}, {0.42f, 0.02f, 0.42f}, {1, 0.95f, 0.5f, 0.85f});
  auto* companion = body->AddComponent<CompanionMinorController>();
  // The companion gets the data directly, apart from the skill's own dedicatedSkillSo. It is null
  // if the library has no CompanionSkillSo for this type.
  companion->companionSkillSo = Asset<CompanionSkillSo>(SkillType::CompanionSkill);
  auto* animator = body->AddComponent<engine::Animator>();
  animator->SetController(CompanionAnimator());
  companion->animator = animator;
  // At 0.45 along +Z the point lies outside the body's radius of 0.35 and ahead of the pupils at
  // 0.37, so a shot does not start inside the companion.
  companion->projectileSpawnPoint = Node(w, "ProjectileSpawnPoint", body, {0, 0, 0.45f});
  return holder;
}

SceneObject* BuildCompanionProjectile(World& w, SceneObject* parent, const nlohmann::json&) {
  // The shot gets no collider here; flight and hits are left to its controller, which sits on the
  // returned object.
  SceneObject* shot = w.CreateObject("CompanionProjectile", parent);
  Prim(w, "ShotCore", shot, PrimitiveType::Sphere, Vec3(0), Vec3(0.36f), {0.85f, 1, 0.6f, 1});
  Prim(w, "ShotGlow", shot, PrimitiveType::Sphere, Vec3(0), Vec3(0.7f), {0.35f, 1, 0.3f, 0.35f});
  // Turned to lie along Z and shifted to -0.4, so it trails behind a shot that flies toward +Z.
  Prim(w, "ShotTail", shot, PrimitiveType::Capsule, {0, 0, -0.4f}, {0.24f, 0.4f, 0.24f}, {0.35f, 1, 0.3f, 0.3f},
       {90, 0, 0});
  auto* trail = shot->AddComponent<engine::ParticleSystem>();
  trail->settings.loop = true;
  trail->settings.duration = 1;
  trail->settings.startLifetime = 0.35f;
  trail->settings.startSpeed = 0.2f;
  trail->settings.startSize = 0.18f;
  trail->settings.startColor = {0.5f, 1, 0.4f, 0.8f};
  trail->settings.maxParticles = 40;
  // 40 particles a second that live 0.35 s make about 14 at a time, well under the cap of 40, so
  // the trail does not break up.
  trail->settings.emission.rateOverTime = 40;
  shot->AddComponent<CompanionProjectileController>();
  return shot;
}

// A disc of radius 2 at scale 1 (the skill scales it to its radius), set 0.375 above the
// object's origin, which the skill lowers by as much: the ring lies on the ground.
SceneObject* BuildForceField(World& w, SceneObject* parent, const nlohmann::json&) {
  const float base = 0.375f;
  // Until the first upgrade the template's own size shows the shipped radius.
  const auto* so = Asset<ForceFieldSkillSo>(SkillType::ForceFieldSkill);
  // Half the radius, as the disc has radius 2 at scale 1: a damageRadius of 3 gives a scale of
  // 1.5. Without data the scale stays 1.
  const float startScale = so ? so->damageRadius * 0.5f : 1.0f;
  SceneObject* field = w.CreateObject("ForceField", parent);
  // The parts' lift is scaled with the field, so the drop must be too. At scale 1.5 both are
  // 0.5625 and cancel out; a fixed 0.375 would leave the ring floating.
  field->transform().SetLocalPosition({0, -base * startScale, 0});
  field->transform().SetLocalScale(Vec3(startScale));
  // Field, pulse and rim sit at 0.01, 0.015 and 0.02 above the base, because flat shapes at one
  // height would flicker through each other.
  Prim(w, "Field", field, PrimitiveType::Cylinder, {0, base + 0.01f, 0}, {4, 0.005f, 4}, {0.2f, 0.8f, 1, 0.16f});
  SceneObject* rim = Node(w, "Rim", field, {0, base + 0.02f, 0});
  const int segments = 32;
  // Straight bars make up the circle, 11.25 degrees apart. At radius 2 each has to span about
  // 12.57 / 32 = 0.39, and the bars are 0.42 long, so they overlap slightly and leave no gaps.
  // Fewer segments would need longer bars.
  for (int i = 0; i < segments; ++i) {
    const float yaw = 360.0f * static_cast<float>(i) / segments;
    SceneObject* seg = Node(w, "RimSegment", rim, Vec3(0), {0, yaw, 0});
    // The bar is moved 2 along the Z of its turned node, which puts it on the circle and lays its
    // long side along the edge.
    Prim(w, "Segment", seg, PrimitiveType::Box, {0, 0, 2}, {0.42f, 0.03f, 0.07f}, {0.45f, 0.95f, 1, 0.9f});
  }
  // The disc has a node of its own, so it can be scaled about the ring's centre without touching
  // the field or the rim. It starts at radius 1.6, inside the rim's 2.
  SceneObject* pulse = Node(w, "Pulse", field, {0, base + 0.015f, 0});
  Prim(w, "PulseDisc", pulse, PrimitiveType::Cylinder, Vec3(0), {3.2f, 0.005f, 3.2f}, {0.5f, 0.95f, 1, 0.2f});
  field->AddComponent<ForceFieldMinorController>();
  return field;
}

// Scale 3 as shipped (the data's full scale), the sphere's centre at the hero's chest.
SceneObject* BuildImmunityBubble(World& w, SceneObject* parent, const nlohmann::json&) {
  const auto* so = Asset<ImmunityBubbleSkillSo>(SkillType::ImmunityBubbleSkill);
  SceneObject* bubble = w.CreateObject("ImmunityBubble", parent);
  // A missing data object falls back to 3 on each axis.
  bubble->transform().SetLocalScale(so ? so->prefabScale : Vec3(3));
  // The offset is scaled with the bubble: 0.4 x 3 puts the centre 1.2 above the origin, and a
  // sphere 3 wide then spans from -0.3 to 2.7. Another scale moves the centre as well.
  Prim(w, "Bubble", bubble, PrimitiveType::Sphere, {0, 0.4f, 0}, Vec3(1), {0.62f, 0.82f, 1, 0.3f});
  Prim(w, "Shell", bubble, PrimitiveType::Sphere, {0, 0.4f, 0}, Vec3(1.04f), {0.85f, 0.92f, 1, 0.12f});
  Prim(w, "Sheen", bubble, PrimitiveType::Sphere, {-0.16f, 0.62f, -0.16f}, Vec3(0.18f), {1, 1, 1, 0.4f});
  // Nothing but the look is built here: the bubble has no collider and no controller.
  return bubble;
}

SceneObject* BuildOrbExplosion(World& w, SceneObject* parent, const nlohmann::json&) {
  SceneObject* fx = w.CreateObject("OrbExplosion", parent);
  auto* burst = fx->AddComponent<engine::ParticleSystem>();
  burst->settings.duration = 0.2f;
  burst->settings.startLifetime = 0.45f;
  burst->settings.startSpeed = 3.5f;
  burst->settings.startSize = 0.18f;
  burst->settings.startColor = {1, 0.6f, 0.15f, 1};
  burst->settings.shapeRadius = 0.2f;
  burst->settings.maxParticles = 18;
  // No steady stream: all the sparks come from the one burst of 18, which equals maxParticles.
  // Raise both together or the extra sparks are cut.
  burst->settings.emission.rateOverTime = 0;
  burst->settings.emission.burstCount = 18;
  return fx;
}

// Skills ----------------------------------------------------------------------------------

template <class Skill, class So>
Skill* SkillObject(World& w, SceneObject* parent, const char* name, SkillType type, SceneObject** out) {
  // The shared start of the six skill templates: one object with the skill component and its data.
  // The component is returned so the builder can wire it, and the object goes out through the
  // pointer because a builder has to return that.
  SceneObject* obj = w.CreateObject(name, parent);
  auto* skill = obj->AddComponent<Skill>();
  // Skill, So and type have to belong together: a type whose data is not a So compiles but leaves
  // dedicatedSkillSo null.
  skill->dedicatedSkillSo = Asset<So>(type);
  *out = obj;
  return skill;
}

SceneObject* BuildDamageOrbSkill(World& w, SceneObject* parent, const nlohmann::json&) {
  SceneObject* obj = nullptr;
  auto* skill = SkillObject<DamageOrbSkill, DamageOrbSkillSo>(w, parent, "DamageOrbSkill", SkillType::DamageOrbSkill, &obj);
  // The centre of the orbs' ring, 1.2 above the skill object. The shields' centre is at 1.0, so
  // when both skills are open their rings turn at different heights.
  skill->damageOrbParentTransform = Node(w, "DamageOrbParent", obj, {0, 1.2f, 0});
  return obj;
}

SceneObject* BuildRotatingShieldSkill(World& w, SceneObject* parent, const nlohmann::json&) {
  SceneObject* obj = nullptr;
  auto* skill = SkillObject<RotatingShieldSkill, RotatingShieldSkillSo>(w, parent, "RotatingShieldSkill",
                                                                        SkillType::RotatingShieldSkill, &obj);
  skill->rotatingShieldParentTransform = Node(w, "RotatingShieldParent", obj, {0, 1.0f, 0});
  return obj;
}

// Anchors beside the hero, below its own swords' plane; the single set leaves the main
// sword's side (+X) free, the double set both sides.
SceneObject* BuildShortSwordSkill(World& w, SceneObject* parent, const nlohmann::json&) {
  SceneObject* obj = nullptr;
  auto* skill =
      SkillObject<ShortSwordSkill, ShortSwordSkillSo>(w, parent, "ShortSwordSkill", SkillType::ShortSwordSkill, &obj);
  skill->shortSwordsParentTransform = Node(w, "ShortSwordsParent", obj);
  SceneObject* single = Node(w, "SingleSwordParent", obj);
  // A short sword's blade points along its +Z, so the yaw turns it away from the hero: -90 degrees
  // for the anchor at -X, 0 for the one at +Z and 180 for the one at -Z. An anchor that is moved
  // needs its yaw changed to match.
  Node(w, "SingleSwordAnchor0", single, {-0.9f, 1.0f, 0}, {0, -90, 0});
  Node(w, "SingleSwordAnchor1", single, {0, 1.0f, 0.9f}, {0, 0, 0});
  Node(w, "SingleSwordAnchor2", single, {0, 1.0f, -0.9f}, {0, 180, 0});
  SceneObject* twin = Node(w, "DoubleSwordParent", obj);
  Node(w, "DoubleSwordAnchor0", twin, {0, 1.0f, 0.9f}, {0, 0, 0});
  Node(w, "DoubleSwordAnchor1", twin, {0, 1.0f, -0.9f}, {0, 180, 0});
  // The third sword goes on the diagonal: 0.65 on both axes is about 0.92 from the centre, nearly
  // the others' 0.9, and 45 degrees points it straight outward.
  Node(w, "DoubleSwordAnchor2", twin, {0.65f, 1.0f, 0.65f}, {0, 45, 0});
  skill->singleSwordParentTransform = single;
  skill->doubleSwordParentTransform = twin;
  return obj;
}

SceneObject* BuildCompanionSkill(World& w, SceneObject* parent, const nlohmann::json&) {
  SceneObject* obj = nullptr;
  auto* skill =
      SkillObject<CompanionSkill, CompanionSkillSo>(w, parent, "CompanionSkill", SkillType::CompanionSkill, &obj);
  // Left at the skill's origin, without a height of its own, unlike the orbs' and shields'
  // centres.
  skill->companionParentTransform = Node(w, "CompanionParent", obj);
  return obj;
}

SceneObject* BuildForceFieldSkill(World& w, SceneObject* parent, const nlohmann::json&) {
  SceneObject* obj = nullptr;
  auto* skill = SkillObject<ForceFieldMajorSkill, ForceFieldSkillSo>(w, parent, "ForceFieldMajorSkill",
                                                                     SkillType::ForceFieldSkill, &obj);
  // The ForceField template has no collider, so the layers to be hit are given to the skill here.
  skill->layerMask = SkillAreaHitLayerMask();  // the blasts' layers: enemies and the boss
  return obj;
}

SceneObject* BuildImmunityBubbleSkill(World& w, SceneObject* parent, const nlohmann::json&) {
  SceneObject* obj = nullptr;
  // The returned component is not needed: beyond its data this skill has no anchors or parents to
  // wire.
  SkillObject<ImmunityBubbleSkill, ImmunityBubbleSkillSo>(w, parent, "ImmunityBubbleSkill",
                                                          SkillType::ImmunityBubbleSkill, &obj);
  return obj;
}

}  // namespace

// Stores the builders by name and builds nothing yet, so it must run before the first of these
// names is asked for. The six skills come first, then what they spawn.
void RegisterOrbitSkillTemplates() {
  engine::Templates::Register("DamageOrbSkill", BuildDamageOrbSkill);
  engine::Templates::Register("RotatingShieldSkill", BuildRotatingShieldSkill);
  engine::Templates::Register("ShortSwordSkill", BuildShortSwordSkill);
  engine::Templates::Register("CompanionSkill", BuildCompanionSkill);
  // The key follows the class name, while the skill's type is ForceFieldSkill; the two are not
  // interchangeable.
  engine::Templates::Register("ForceFieldMajorSkill", BuildForceFieldSkill);
  engine::Templates::Register("ImmunityBubbleSkill", BuildImmunityBubbleSkill);
  engine::Templates::Register("DamageOrb", BuildDamageOrb);
  engine::Templates::Register("RotatingShield", BuildRotatingShield);
  engine::Templates::Register("ShortSword", BuildShortSword);
  engine::Templates::Register("Companion", BuildCompanion);
  engine::Templates::Register("CompanionProjectile", BuildCompanionProjectile);
  engine::Templates::Register("ForceField", BuildForceField);
  engine::Templates::Register("ImmunityBubble", BuildImmunityBubble);
  engine::Templates::Register(kOrbExplosionVfx, BuildOrbExplosion);
}

}  // namespace SkillSystem

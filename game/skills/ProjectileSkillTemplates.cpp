// The projectile skills' templates: the four skills by their skill-list names, their
// projectiles built of coloured primitives, and the bomb's explosion effect.
//   DaggerProjectile        a blade and hilt that turns to face where it flies; trigger box,
//                           a rigid body without gravity; 1 unit above the skill
//   BombProjectile          a dark round bomb with a lit fuse; 1 unit above the skill
//   BoomerangProjectile     a wooden V whose first child is what spins; 1 unit above the skill
//   FallingSwordProjectile  a large sword, point down, whose first child is the blade that
//                           drops onto the point, and a shadow where it strikes
//   BombExplosionVfx        an orange burst and a flash that swells and fades
#include <nlohmann/json.hpp>

#include "engine/core/MeshRenderer.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "game/runner/contracts/TemplateKit.h"
#include "game/skills/ProjectileSkills.h"
#include "game/skills/SkillAssets.h"

namespace SkillSystem {

using engine::Color;
using engine::PrimitiveType;
using engine::SceneObject;
using engine::Vec3;
using runner_templates::Prim;

namespace {

// Flight speed depends on this: the same push moves a heavier body more slowly.
constexpr float kDaggerMass = 0.02f;

// Turns the dagger's model along its body's flight.
class FaceFlight : public engine::Component {
 public:
  // The body sits on the projectile's root, while this component sits on the model below it.
  engine::Rigidbody* body = nullptr;
  // Runs late in the frame, after the Update calls that may have changed the flight.
  void LateUpdate() override {
    if (!body) return;
    const Vec3 v = body->velocity();
    // A body almost at rest has no usable direction, so the model keeps its last rotation.
    if (engine::Magnitude(v) > 1e-3f) transform().SetRotation(engine::LookRotation(v));
  }
};

// The explosion's flash: swells and fades each time the effect comes out of its pool.
class BlastFlash : public engine::Component {
 public:
  engine::MeshRenderer* renderer = nullptr;
  void OnEnable() override {
    // The builder sets renderer only after adding the component, so an enable before that does
    // nothing.
    if (!renderer) return;
    engine::Transform& t = transform();
    // Stops tweens left from an earlier showing, which would otherwise go on changing the scale
    // and alpha set below.
    engine::tween::Kill(&t);
    t.SetLocalScale(Vec3(0.5f));
    renderer->visible = true;
    renderer->color.a = 0.7f;
    // The swell ends at 0.3 s and the fade at 0.45 s, so the flash spends its last 0.15 s fading
    // at full size.
    engine::tween::DOScale(t, 6.0f, 0.3f).SetEase(engine::tween::Ease::OutQuad);
    engine::MeshRenderer* r = renderer;
    // Tied to the transform as its target, so that the Kill above also reaches this fade and its
    // completion step, which would hide a flash shown again.
    engine::tween::Float(0.7f, 0.0f, 0.45f, [r](float a) { r->color.a = a; })
        .SetTarget(&t)
        .OnComplete([r] { r->visible = false; });
  }
};

// The template keeps the name pointer and not a copy of the text, so name must outlive the
// registration; the callers pass string literals. The same name is given to the object made.
template <class Skill, class So>
void RegisterSkill(const char* name, SkillType type) {
  engine::Templates::Register(name, [name, type](engine::World& w, SceneObject* parent, const nlohmann::json&) {
    SceneObject* obj = w.CreateObject(name, parent);
    auto* skill = obj->AddComponent<Skill>();
    // The cast yields null when the library's entry for this type is not a So, so type and So have
    // to be paired correctly at registration.
    skill->dedicatedSkillSo = dynamic_cast<const So*>(SkillDataLibrary::Shipped().Find(type));
    return obj;
  });
}

// Shared start of the four projectiles: puts the root on the skill projectile layer, at an offset
// local to its parent.
SceneObject* ProjectileRoot(engine::World& w, const char* name, SceneObject* parent, Vec3 offset) {
  SceneObject* root = w.CreateObject(name, parent);
  root->SetLayer(kSkillProjectileLayer);
  root->transform().SetLocalPosition(offset);
  return root;
}

SceneObject* BuildDagger(engine::World& w, SceneObject* parent) {
  return w.Build([&] {
    SceneObject* root = ProjectileRoot(w, "DaggerProjectile", parent, {0, 1, 0});
    auto* box = root->AddComponent<engine::BoxCollider>();
    box->SetSize({0.3f, 0.3f, 1.0f});
    box->SetIsTrigger(true);
    auto* body = root->AddComponent<engine::Rigidbody>();
    // Light enough that its push of speed x step / mass is the skill's speed in units a second.
    body->SetMass(kDaggerMass);
    // Without gravity and drag the dagger keeps the velocity of its push, flying straight at
    // constant speed.
    body->SetUseGravity(false);
    body->SetDrag(0);
    body->SetAngularDrag(0);
    // The body itself never turns; only the model below it does, through FaceFlight.
    body->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
    root->AddComponent<DaggerProjectile>();
    SceneObject* model = w.CreateObject("Dagger", root);
    model->transform().SetLocalScale(Vec3(2.2f));
    model->AddComponent<FaceFlight>()->body = body;
    const Color steel{0.85f, 0.88f, 0.95f, 1}, gold{0.95f, 0.75f, 0.2f, 1}, leather{0.4f, 0.22f, 0.1f, 1};
    // The dagger is laid out along +Z, the axis LookRotation points along the flight. The blade
    // runs from -0.11 to 0.39, where the tip sits.
    Prim(w, "Blade", model, PrimitiveType::Box, {0, 0, 0.14f}, {0.09f, 0.03f, 0.5f}, steel);
    // A square turned by 45 degrees makes the point: its diagonal, 0.064 x 1.414, is about the
    // blade's width of 0.09.
    Prim(w, "Tip", model, PrimitiveType::Box, {0, 0, 0.39f}, {0.064f, 0.03f, 0.064f}, steel, {0, 45, 0});
    Prim(w, "Guard", model, PrimitiveType::Box, {0, 0, -0.12f}, {0.28f, 0.06f, 0.06f}, gold);
    Prim(w, "Grip", model, PrimitiveType::Cylinder, {0, 0, -0.22f}, {0.06f, 0.08f, 0.06f}, leather, {90, 0, 0});
    Prim(w, "Pommel", model, PrimitiveType::Sphere, {0, 0, -0.32f}, Vec3(0.09f), gold);
    return root;
  });
}

SceneObject* BuildBomb(engine::World& w, SceneObject* parent) {
  return w.Build([&] {
    SceneObject* root = ProjectileRoot(w, "BombProjectile", parent, {0, 1, 0});
    auto* sphere = root->AddComponent<engine::SphereCollider>();
    sphere->SetRadius(0.4f);
    sphere->SetIsTrigger(true);
    // Set while building, so every bomb made from the template already carries the mask.
    root->AddComponent<BombProjectile>()->layerMask = SkillAreaHitLayerMask();
    SceneObject* model = w.CreateObject("Bomb", root);
    Prim(w, "Shell", model, PrimitiveType::Sphere, {0, 0, 0}, Vec3(0.8f), {0.13f, 0.13f, 0.17f, 1});
    Prim(w, "Shine", model, PrimitiveType::Sphere, {-0.16f, 0.18f, -0.2f}, Vec3(0.16f), {0.55f, 0.55f, 0.65f, 1});
    Prim(w, "Cap", model, PrimitiveType::Cylinder, {0, 0.4f, 0}, {0.24f, 0.06f, 0.24f}, {0.45f, 0.45f, 0.5f, 1});
    Prim(w, "Fuse", model, PrimitiveType::Cylinder, {0.05f, 0.55f, 0}, {0.06f, 0.12f, 0.06f}, {0.6f, 0.45f, 0.25f, 1},
         {0, 0, -20});
    Prim(w, "Spark", model, PrimitiveType::Sphere, {0.1f, 0.7f, 0}, Vec3(0.16f), {1, 0.75f, 0.1f, 1});
    return root;
  });
}

SceneObject* BuildBoomerang(engine::World& w, SceneObject* parent) {
  return w.Build([&] {
    SceneObject* root = ProjectileRoot(w, "BoomerangProjectile", parent, {0, 1, 0});
    auto* sphere = root->AddComponent<engine::SphereCollider>();
    sphere->SetRadius(0.7f);
    sphere->SetIsTrigger(true);
    root->AddComponent<BoomerangProjectile>();
    // Has to stay the root's first child, because that is the one the projectile spins.
    SceneObject* spinner = w.CreateObject("Spinner", root);
    const Color wood{0.86f, 0.56f, 0.2f, 1}, paint{0.85f, 0.15f, 0.12f, 1};
    // A V opening along +X about its middle; the arms' ends painted.
    for (float side : {1.0f, -1.0f}) {
      const float yaw = 35 * side;
      const float rad = glm::radians(yaw);
      // The direction in which a yaw turns the box's long X axis, so each arm's position agrees
      // with its rotation. A yaw of 35 gives about (0.82, 0, -0.57).
      const Vec3 along(std::cos(rad), 0, -std::sin(rad));
      // Moves the V back so that it spins about its middle: the arms' centres lie at x = 0.4 x cos
      // 35, about 0.33, and end up near 0.
      const Vec3 shift(-0.33f, 0, 0);
      Prim(w, "Arm", spinner, PrimitiveType::Box, along * 0.4f + shift, {0.8f, 0.08f, 0.2f}, wood, {0, yaw, 0});
      // Slightly thicker and wider than the arm and reaching from 0.72 to 0.84 along it, so the
      // paint covers the arm's end at 0.8.
      Prim(w, "Tip", spinner, PrimitiveType::Box, along * 0.78f + shift, {0.12f, 0.09f, 0.21f}, paint, {0, yaw, 0});
    }
    spinner->transform().SetLocalScale(Vec3(1.3f));
    return root;
  });
}

SceneObject* BuildFallingSword(engine::World& w, SceneObject* parent) {
  return w.Build([&] {
    SceneObject* root = ProjectileRoot(w, "FallingSwordProjectile", parent, {0, 0, 0});
    auto* box = root->AddComponent<engine::BoxCollider>();
    box->SetSize({0.4f, 1, 0.4f});
    // Raises the box by half its height, so it stands on the root's origin and spans 0 to 1.
    box->SetCenter({0, 0.5f, 0});
    box->SetIsTrigger(true);
    root->AddComponent<FallingSwordProjectile>()->layerMask = SkillAreaHitLayerMask();
    // Created before the shadow, as the first child is the part that drops. Its origin is the
    // sword's point, so a local position of zero puts the point on the strike spot.
    SceneObject* model = w.CreateObject("Sword", root);
    const Color steel{0.8f, 0.85f, 0.95f, 1}, gold{0.95f, 0.72f, 0.18f, 1};
    Prim(w, "Blade", model, PrimitiveType::Box, {0, 1.75f, 0}, {0.42f, 3.1f, 0.1f}, steel);
    // A little thicker than the blade, 0.12 against 0.1, so the strip shows on both faces.
    Prim(w, "Edge", model, PrimitiveType::Box, {0, 1.75f, 0}, {0.08f, 3.1f, 0.12f}, {0.6f, 0.65f, 0.75f, 1});
    Prim(w, "Point", model, PrimitiveType::Box, {0, 0.2f, 0}, {0.3f, 0.3f, 0.1f}, steel, {0, 0, 45});
    Prim(w, "Guard", model, PrimitiveType::Box, {0, 3.4f, 0}, {1.5f, 0.24f, 0.28f}, gold);
    Prim(w, "Grip", model, PrimitiveType::Cylinder, {0, 3.9f, 0}, {0.18f, 0.38f, 0.18f}, {0.35f, 0.18f, 0.08f, 1});
    Prim(w, "Pommel", model, PrimitiveType::Sphere, {0, 4.35f, 0}, Vec3(0.36f), gold);
    // Hangs on the root and not on the sword, so it stays at the strike spot while the blade comes
    // down.
    Prim(w, "Shadow", root, PrimitiveType::Cylinder, {0, 0.02f, 0}, {1.6f, 0.01f, 1.6f}, {0, 0, 0, 0.35f});
    return root;
  });
}

SceneObject* BuildBombExplosion(engine::World& w, SceneObject* parent) {
  return w.Build([&] {
    SceneObject* root = w.CreateObject("BombExplosionVfx", parent);
    auto* burst = root->AddComponent<engine::ParticleSystem>();
    engine::ParticleSettings& s = burst->settings;
    s.duration = 0.3f;
    s.loop = false;
    s.startLifetime = 0.7f;
    s.startSpeed = 7;
    s.startSize = 0.45f;
    s.startColor = {1, 0.55f, 0.1f, 1};
    s.gravityModifier = 0.3f;
    s.shapeRadius = 0.5f;
    s.maxParticles = 80;
    // No steady stream: all 60 particles come in one burst, which fits under the limit of 80.
    s.emission.rateOverTime = 0;
    s.emission.burstCount = 60;
    // Starts at the scale and alpha that BlastFlash sets again on each showing.
    SceneObject* flash = Prim(w, "Flash", root, PrimitiveType::Sphere, {0, 0.5f, 0}, Vec3(0.5f), {1, 0.8f, 0.3f, 0.7f});
    flash->AddComponent<BlastFlash>()->renderer = flash->GetComponent<engine::MeshRenderer>();
    return root;
  });
}

// Adapts a plain build function to the template signature; the JSON argument is ignored.
void RegisterProjectile(const char* name, SceneObject* (*build)(engine::World&, SceneObject*)) {
  engine::Templates::Register(name, [build](engine::World& w, SceneObject* parent, const nlohmann::json&) {
    return build(w, parent);
  });
}

}  // namespace

void RegisterProjectileSkillTemplates() {
  engine::LayerMask::SetLayerName(kSkillProjectileLayer, "SkillProjectile");
  // Each call pairs a skill class, its data class and its type; a wrong pairing still compiles but
  // leaves dedicatedSkillSo null.
  RegisterSkill<BombSkill, BombSkillSo>("BombSkill", SkillType::BombSkill);
  RegisterSkill<BoomerangSkill, BoomerangSkillSo>("BoomerangSkill", SkillType::BoomerangSkill);
  RegisterSkill<DaggerSkill, DaggerSkillSo>("DaggerSkill", SkillType::DaggerSkill);
  RegisterSkill<FallingSwordSkill, FallingSwordSkillSo>("FallingSwordSkill", SkillType::FallingSwordSkill);
  RegisterProjectile("DaggerProjectile", BuildDagger);
  RegisterProjectile("BombProjectile", BuildBomb);
  RegisterProjectile("BoomerangProjectile", BuildBoomerang);
  RegisterProjectile("FallingSwordProjectile", BuildFallingSword);
  RegisterProjectile("BombExplosionVfx", BuildBombExplosion);
}

}  // namespace SkillSystem

/*
 * Turns placement JSON into arena enemies modelled from primitives, and runs the pools of their
 * effect bursts. InstallArenaEnemies has to come first: it loads the assets that BuildArenaEnemy
 * looks up by name, and it binds the effect pools. From then on a battlefield gets one registry
 * root, each placement is read and checked, and BuildArenaEnemy assembles the enemy under that
 * root, storing each part it makes in the handle that play code uses. The animator controller and
 * pose table are read once and shared by the enemies.
 */
#include "game/arena/ArenaEnemyBuilder.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/anim/AnimJson.h"
#include "engine/core/Log.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/World.h"
#include "engine/di/SignalBus.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "game/arena/ArenaEnemy.h"
#include "game/arena/ArenaEnemyController.h"
#include "game/foundation/GameSignals.h"
#include "game/foundation/Health.h"

namespace {

using engine::Color;
using engine::PrimitiveType;
using engine::SceneObject;
using engine::Vec3;
using engine::World;
using json = nlohmann::json;

// ---- placements ----

[[noreturn]] void PlacementFault(const std::string& field, const std::string& problem) {
  throw std::runtime_error("enemy placement: field '" + field + "' " + problem);
}

Vec3 ReadVec(const json& j, const char* key) {
  // Callers make sure the key is there first: at() would throw the JSON library's own exception,
  // which is not the std::runtime_error promised for a bad placement.
  const json& v = j.at(key);
  // Whole numbers pass as well as fractions, so [1, 0, 2.5] is fine, while a fourth element or a
  // quoted number is refused.
  if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number())
    PlacementFault(key, "must be [x, y, z]");
  return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
}

template <class T>
void ReadOptional(const json& j, const char* key, T& out) {
  auto it = j.find(key);
  // An absent key leaves out as it was, so the defaults in ArenaEnemyPlacement hold: patrolSpeed
  // stays 1.5, for example. An explicit null is not absence and fails the type checks below.
  if (it == j.end()) return;
  if constexpr (std::is_same_v<T, bool>) {
    if (!it->is_boolean()) PlacementFault(key, "must be true or false");
  } else if constexpr (std::is_same_v<T, int>) {
    // Read wide and compared before the narrowing get below, so 3000000000 is refused instead of
    // turning into some other int. A value written as 1.0 counts as a float and is refused too.
    if (!it->is_number_integer() || it->get<long long>() < INT_MIN || it->get<long long>() > INT_MAX)
      PlacementFault(key, "must be an integer");
  } else {
    if (!it->is_number()) PlacementFault(key, "must be a number");
  }
  out = it->get<T>();
}

// ---- looks ----

struct Look {
  // Sizes apply before the model is scaled by level. hipSpread is each leg's distance from the
  // middle, so the hips lie twice that far apart.
  float legLength, legThickness, hipSpread;
  // Full width, height and depth of the torso, whichever shape draws it; BuildModel converts for
  // the capsule.
  Vec3 body;
  PrimitiveType bodyShape;
  float head;
  float armLength, armThickness;
  Color skin, limbs, cloth, accent;
};

Look LookOf(EnemyType type) {
  switch (type) {
    case EnemyType::viking:
      return {0.9f, 0.24f, 0.17f, {0.72f, 0.95f, 0.48f}, PrimitiveType::Box, 0.46f, 0.8f, 0.2f,
              {0.93f, 0.76f, 0.62f, 1}, {0.3f, 0.3f, 0.34f, 1}, {0.22f, 0.38f, 0.72f, 1}, {0.92f, 0.82f, 0.42f, 1}};
    case EnemyType::skeleton:
      return {0.95f, 0.12f, 0.13f, {0.44f, 0.8f, 0.26f}, PrimitiveType::Box, 0.42f, 0.85f, 0.11f,
              {0.92f, 0.9f, 0.82f, 1}, {0.88f, 0.86f, 0.78f, 1}, {0.78f, 0.76f, 0.68f, 1}, {0.1f, 0.1f, 0.12f, 1}};
    case EnemyType::Barbarian:
    // A type not listed gets the barbarian's sizes and colours, but the second switch in
    // BuildModel has no default, so it would go without belt, beard and hair. A new type needs a
    // case in both.
    default:
      return {0.78f, 0.3f, 0.2f, {0.9f, 0.85f, 0.6f}, PrimitiveType::Capsule, 0.48f, 0.75f, 0.26f,
              {0.82f, 0.58f, 0.4f, 1}, {0.82f, 0.58f, 0.4f, 1}, {0.58f, 0.3f, 0.14f, 1}, {0.8f, 0.36f, 0.1f, 1}};
  }
}

SceneObject* Node(World& w, const char* name, SceneObject* parent, Vec3 pos) {
  SceneObject* o = w.CreateObject(name, parent);
  // Model parts, markers and weapons come through here, so this one call keeps them on the enemy
  // layer. An object made straight from the world has to set its own.
  o->SetLayer(kArenaEnemyLayer);
  o->transform().SetLocalPosition(pos);
  return o;
}

SceneObject* Prim(World& w, const char* name, SceneObject* parent, PrimitiveType type, Vec3 pos, Vec3 scale,
                  Color color, Vec3 euler = Vec3(0)) {
  SceneObject* o = Node(w, name, parent, pos);
  o->transform().SetLocalEulerAngles(euler);
  o->transform().SetLocalScale(scale);
  o->AddComponent<engine::MeshRenderer>(type, color);
  return o;
}

// A limb hanging from its joint, so a pose turns it about the joint.
SceneObject* Limb(World& w, const char* joint, SceneObject* parent, Vec3 at, float length, float thickness,
                  Color color) {
  // The pivot carries no scale and the mesh hangs half a length below it. The halved height treats
  // the capsule as two units tall: a viking leg of 0.9 gets scale 0.45 and centre -0.45, so from a
  // hip at 0.9 it just reaches the floor.
  SceneObject* pivot = Node(w, joint, parent, at);
  Prim(w, "Mesh", pivot, PrimitiveType::Capsule, {0, -length * 0.5f, 0}, {thickness, length * 0.5f, thickness}, color);
  return pivot;
}

struct Model {
  SceneObject* root = nullptr;
  SceneObject* hand = nullptr;
  SceneObject* head = nullptr;
  SceneObject* chest = nullptr;
};

// The model faces +Z, feet at 0. Joints: Body, Head, ArmL, ArmR, LegL, LegR (the pose table's).
Model BuildModel(World& w, SceneObject* parent, EnemyType type, EnemyLevel level) {
  const Look k = LookOf(type);
  Model m;
  // The level's scale sits on this node and not on the enemy object, so level 2 draws the model at
  // 1.08 while the collider and the markers beside the model keep their size and height.
  m.root = Node(w, "Model", parent, Vec3(0));
  // Stronger levels stand a little taller.
  m.root->transform().SetLocalScale(Vec3(1 + 0.04f * static_cast<float>(level)));
  // Side -1 is the left, at negative x. The barbarian's limb colour equals its skin, so its legs
  // take the cloth colour; otherwise they would be as bare as its arms.
  for (int side : {-1, 1})
    Limb(w, side < 0 ? "LegL" : "LegR", m.root, {k.hipSpread * static_cast<float>(side), k.legLength, 0}, k.legLength,
         k.legThickness, type == EnemyType::Barbarian ? k.cloth : k.limbs);
  // The joint sits at hip height with head and arms beneath it, while the legs hang from the root.
  // Turning Body therefore leans the upper half and leaves the legs standing.
  SceneObject* body = Node(w, "Body", m.root, {0, k.legLength, 0});
  m.chest = body;
  // A capsule's height scale is half its height, as in Limb: the barbarian's 0.85 torso becomes
  // 0.425, while the box torsos use their height unchanged.
  const Vec3 bodyScale = k.bodyShape == PrimitiveType::Capsule ? Vec3(k.body.x, k.body.y * 0.5f, k.body.z) : k.body;
  Prim(w, "Torso", body, k.bodyShape, {0, k.body.y * 0.5f, 0}, bodyScale, k.cloth);
  SceneObject* head = Node(w, "Head", body, {0, k.body.y, 0});
  m.head = head;
  Prim(w, "Skull", head, PrimitiveType::Sphere, {0, k.head * 0.5f, 0}, Vec3(k.head), k.skin);
  // Half the torso plus half the arm puts the arm's inner side flush with the torso: for the
  // viking 0.36 + 0.1 = 0.46.
  const float shoulder = k.body.x * 0.5f + k.armThickness * 0.5f;
  SceneObject* armL = Limb(w, "ArmL", body, {-shoulder, k.body.y * 0.92f, 0}, k.armLength, k.armThickness, k.skin);
  SceneObject* armR = Limb(w, "ArmR", body, {shoulder, k.body.y * 0.92f, 0}, k.armLength, k.armThickness, k.skin);
  // Placed at the arm's lower end but under its joint, not its mesh, so a weapon held here follows
  // the arm's pose without being stretched by the mesh's scale.
  m.hand = Node(w, "Hand", armR, {0, -k.armLength, 0});

  switch (type) {
    case EnemyType::Barbarian:
      // Bare shoulders, a fur belt and a wild red beard.
      Prim(w, "Belt", body, PrimitiveType::Cylinder, {0, 0.12f, 0}, {k.body.x * 1.05f, 0.08f, k.body.z * 1.1f},
           {0.3f, 0.2f, 0.1f, 1});
      Prim(w, "Beard", head, PrimitiveType::Box, {0, 0.1f, 0.2f}, {0.34f, 0.26f, 0.14f}, k.accent);
      Prim(w, "Hair", head, PrimitiveType::Box, {0, 0.45f, -0.05f}, {0.44f, 0.14f, 0.42f}, k.accent);
      break;
    case EnemyType::viking:
      // Steel helmet with two horns, a blond beard and a round shield on the left arm.
      Prim(w, "Helmet", head, PrimitiveType::Sphere, {0, 0.33f, 0}, {0.5f, 0.34f, 0.5f}, k.limbs);
      // The sign mirrors both offset and tilt: the right horn stands at x 0.27 turned by -35
      // degrees, the left at -0.27 turned by +35, so both lean outwards.
      for (int side : {-1, 1})
        Prim(w, "Horn", head, PrimitiveType::Capsule, {0.27f * static_cast<float>(side), 0.5f, 0},
             {0.08f, 0.16f, 0.08f}, {0.95f, 0.92f, 0.8f, 1}, {0, 0, -35.0f * static_cast<float>(side)});
      Prim(w, "Beard", head, PrimitiveType::Box, {0, 0.08f, 0.2f}, {0.32f, 0.3f, 0.12f}, k.accent);
      // A child of the left arm's joint, so it swings with that arm. The quarter turn about Z
      // points the flat cylinder's axis sideways, leaving its face to the enemy's left.
      Prim(w, "Shield", armL, PrimitiveType::Cylinder, {-0.12f, -0.45f, 0.05f}, {0.6f, 0.04f, 0.6f},
           {0.55f, 0.32f, 0.15f, 1}, {0, 0, 90});
      break;
    case EnemyType::skeleton:
      // Ribs across a narrow chest, dark eye sockets.
      for (int i = 0; i < 3; ++i)
        Prim(w, "Rib", body, PrimitiveType::Box, {0, 0.3f + 0.15f * static_cast<float>(i), 0.02f},
             {k.body.x * 1.25f, 0.05f, k.body.z * 1.1f}, k.limbs);
      // The skull has radius 0.21. Each eye's centre is about 0.19 from the skull's centre and its
      // radius is 0.05, so the eyes stand out by roughly 0.03; moved much further back they would
      // vanish inside.
      for (int side : {-1, 1})
        Prim(w, "Eye", head, PrimitiveType::Sphere, {0.09f * static_cast<float>(side), 0.24f, 0.17f}, Vec3(0.1f),
             k.accent);
      Prim(w, "Jaw", head, PrimitiveType::Box, {0, 0.05f, 0.08f}, {0.24f, 0.08f, 0.2f}, k.skin);
      break;
  }
  return m;
}

Color KindTint(EnemyType type) { return LookOf(type).cloth; }

engine::ParticleSettings Burst(int count, float speed, float lifetime, float size, Color color, float gravity) {
  engine::ParticleSettings s;
  s.duration = 0.2f;
  s.loop = false;
  s.startLifetime = lifetime;
  s.startSpeed = speed;
  s.startSize = size;
  s.startColor = color;
  s.gravityModifier = gravity;
  s.shapeRadius = 0.2f;
  s.maxParticles = count;
  // No steady emission: the particles come from the single burst, and maxParticles equals its
  // count so that none is held back.
  s.emission.rateOverTime = 0;
  s.emission.burstCount = count;
  return s;
}

engine::ParticleSettings EffectSettings(ArenaEnemyEffect effect) {
  // The longest of these is over within about a second (0.2 s duration, 0.8 s lifetime), well
  // inside kReturnAfter. A lifetime beyond 3 s would be cut off when the object goes back to its
  // pool.
  switch (effect) {
    case ArenaEnemyEffect::Blood:
      return Burst(12, 3, 0.5f, 0.14f, {0.8f, 0.05f, 0.05f, 1}, 1);
    case ArenaEnemyEffect::Die:
      return Burst(20, 2, 0.8f, 0.25f, {0.25f, 0.25f, 0.28f, 1}, 0.2f);
    case ArenaEnemyEffect::Destroy:
    default:
      // White is only the starting value: Play overwrites it with the caller's tint for this
      // effect.
      return Burst(30, 4, 0.7f, 0.2f, Color::White(), 0.6f);
  }
}

void AddStunnedParticle(World& w, ArenaEnemy& enemy, SceneObject& head) {
  SceneObject* o = Node(w, "StunnedParticle", &head, {0, 0.7f, 0});
  auto* ps = o->AddComponent<engine::ParticleSystem>();
  // The effect loops, so starting on wake would show every new enemy as stunned; it waits for an
  // explicit Play through the enemy's handle.
  ps->playOnAwake = false;
  ps->settings.loop = true;
  ps->settings.duration = 1;
  ps->settings.startLifetime = 0.8f;
  ps->settings.startSpeed = 0.6f;
  ps->settings.startSize = 0.12f;
  ps->settings.startColor = {1, 0.9f, 0.2f, 1};
  ps->settings.shapeRadius = 0.3f;
  ps->settings.maxParticles = 24;
  // Ten a second living 0.8 s means about 8 alive at once, well below the cap of 24.
  ps->settings.emission.rateOverTime = 10;
  enemy.stunnedParticle = ps;
}

template <class T>
std::shared_ptr<const T> ReadAnimFile(const char* file, engine::AnimRead<T> (*load)(const std::string&)) {
  const std::string path = std::string(TARNWICK_ASSETS_DIR) + "/arena/enemies/anim/" + file;
  engine::AnimRead<T> read = load(path);
  if (!read) engine::Log::Error(path + ": " + read.error);
  return read.value;
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> ArenaEnemyAnimatorController() {
  // The static makes the first call the only read. A failed read is kept as well, so the fault is
  // logged once and later calls return the same null without trying again.
  static const auto controller = ReadAnimFile("EnemyAnimator.json", &engine::LoadAnimatorController);
  return controller;
}

std::shared_ptr<const engine::PoseTable> ArenaEnemyPoseTable() {
  static const auto table = ReadAnimFile("EnemyPoses.json", &engine::LoadPoseTable);
  return table;
}

ArenaEnemyPlacement ReadArenaEnemyPlacement(const json& j) {
  if (!j.is_object()) throw std::runtime_error("enemy placement: expected an object");
  // A new placement field must be added here as well as read below, or data that uses it is
  // refused.
  static constexpr const char* kFields[] = {
      "enemyAsset",  "position",     "yawDegrees",       "isPatrolable",    "patrolBegin",      "patrolEnd",
      "startAttackingAfterTakeDamage", "walkingAnimIndex", "idleAnimIndex", "setRandomIdleAnim", "patrolSpeed",
      "patrolLoopStepDelay"};
  // Checked before anything is read: a misspelt optional key would otherwise be ignored and its
  // default used without a word.
  for (auto& [key, value] : j.items()) {
    bool known = false;
    for (const char* f : kFields) known = known || key == f;
    if (!known) PlacementFault(key, "is not a field of an enemy placement");
  }
  ArenaEnemyPlacement p;
  // The contains test must come first, because operator[] on a const object is undefined for a
  // missing key.
  if (!j.contains("enemyAsset") || !j["enemyAsset"].is_string() || j["enemyAsset"].get<std::string>().empty())
    PlacementFault("enemyAsset", "must name an enemy asset");
  p.enemyAsset = j["enemyAsset"].get<std::string>();
  if (!j.contains("position")) PlacementFault("position", "is missing");
  p.position = ReadVec(j, "position");
  ReadOptional(j, "yawDegrees", p.yawDegrees);
  ReadOptional(j, "isPatrolable", p.isPatrolable);
  // Depends on isPatrolable having just been read. Without this check a patrolling enemy lacking a
  // marker would walk to the default point 0, 0, 0.
  if (p.isPatrolable) {
    for (const char* key : {"patrolBegin", "patrolEnd"})
      if (!j.contains(key)) PlacementFault(key, "is needed by a patrolling enemy");
  }
  // Read even for an enemy that does not patrol, so a malformed marker is reported either way.
  if (j.contains("patrolBegin")) p.patrolBegin = ReadVec(j, "patrolBegin");
  if (j.contains("patrolEnd")) p.patrolEnd = ReadVec(j, "patrolEnd");
  ReadOptional(j, "startAttackingAfterTakeDamage", p.startAttackingAfterTakeDamage);
  ReadOptional(j, "walkingAnimIndex", p.walkingAnimIndex);
  ReadOptional(j, "idleAnimIndex", p.idleAnimIndex);
  ReadOptional(j, "setRandomIdleAnim", p.setRandomIdleAnim);
  ReadOptional(j, "patrolSpeed", p.patrolSpeed);
  ReadOptional(j, "patrolLoopStepDelay", p.patrolLoopStepDelay);
  return p;
}

ArenaEnemyController& BuildArenaEnemyRoot(GamePart& scene, SceneObject& battlefieldRoot) {
  return *scene.world.Build([&] {
    SceneObject* obj = scene.world.CreateObject("Enemies", &battlefieldRoot);
    obj->SetLayer(kArenaEnemyLayer);
    return obj->AddComponent<ArenaEnemyController>();
  });
}

ArenaEnemy& BuildArenaEnemy(GamePart& scene, ArenaEnemyController& root, const ArenaEnemyPlacement& placement) {
  const EnemyConfigSO* config = FindEnemyConfig(placement.enemyAsset);
  // Thrown before any object is created, so a wrong asset name leaves no half-built enemy in the
  // scene.
  if (!config) throw std::runtime_error("no arena enemy asset named '" + placement.enemyAsset + "'");
  World& w = scene.world;
  return *w.Build([&] {
    SceneObject* holder = &root.gameObject();
    SceneObject* obj = Node(w, placement.enemyAsset.c_str(), holder, placement.position);
    obj->transform().SetLocalEulerAngles({0, placement.yawDegrees, 0});
    // The enemy first, so its frame's choices reach the animator in the same frame.
    auto* enemy = obj->AddComponent<ArenaEnemy>();
    enemy->enemyConfig = config;
    enemy->registry = &root;
    enemy->effectTint = KindTint(config->enemyType);
    enemy->startAttackingAfterTakeDamage = placement.startAttackingAfterTakeDamage;
    enemy->setRandomIdleAnim = placement.setRandomIdleAnim;
    enemy->idleAnimIndex = placement.idleAnimIndex;
    enemy->isPatrolable = placement.isPatrolable;
    enemy->patrolSpeed = placement.patrolSpeed;
    enemy->patrolLoopStepDelay = placement.patrolLoopStepDelay;
    enemy->walkingAnimIndex = placement.walkingAnimIndex;

    auto* animator = obj->AddComponent<engine::Animator>();
    animator->SetController(ArenaEnemyAnimatorController());
    enemy->enemyAC = animator;
    auto* agent = obj->AddComponent<engine::nav::NavMeshAgent>();
    agent->speed = config->initialMoveSpeed;
    // The capsule below takes the same radius, so the room the agent keeps when finding a path
    // matches the body that can be hit.
    agent->radius = config->navMeshObstacleRadius;
    agent->acceleration = 30;
    enemy->enemyAgent = agent;
    enemy->enemyHealth = obj->AddComponent<Health>();
    auto* capsule = obj->AddComponent<engine::CapsuleCollider>();
    capsule->SetRadius(config->navMeshObstacleRadius);
    capsule->SetHeight(2);
    // Height 2 centred at 1 spans 0 to 2, starting at the feet, where the object's origin lies.
    capsule->SetCenter({0, 1, 0});
    enemy->enemyCollider = capsule;
    auto* body = obj->AddComponent<engine::Rigidbody>();
    // The agent moves this object. A dynamic body would also answer to gravity and contacts and
    // pull against it.
    body->SetIsKinematic(true);
    body->SetUseGravity(false);

    const Model model = BuildModel(w, obj, config->enemyType, config->enemyLevel);
    enemy->enemyModel = model.root;
    enemy->weaponTarget = model.hand;
    auto* poses = obj->AddComponent<engine::PoseDriver>();
    poses->animator = animator;
    poses->SetTable(ArenaEnemyPoseTable());
    AddStunnedParticle(w, *enemy, *model.head);
    // Attached to the enemy and not to the model, so neither poses nor the level's scale move it.
    enemy->damageFeedbackTarget = Node(w, "DamageFeedbackTarget", obj, {0, 2.6f, 0});
    enemy->destroyParticleTarget = Node(w, "DestroyParticleTarget", obj, {0, 1.1f, 0});

    // Markers beside the enemy, not under it: they must stay where the patrol turns.
    enemy->patrolBeginTr = Node(w, "PatrolBegin", holder, placement.patrolBegin);
    enemy->patrolEndTr = Node(w, "PatrolEnd", holder, placement.patrolEnd);
    // Comes last, so the registry is handed an enemy whose config, components and markers are
    // already set.
    if (root.isStarted()) root.AddEnemyToAllEnemiesList(enemy);
    return enemy;
  });
}

void InstallArenaEnemies(GamePart& scene) {
  if (auto* bus = scene.container.TryResolve<engine::di::SignalBus>()) bus->DeclareSignal<sword::events::ArenaEnemyKilledEvent>();
  engine::LayerMask::SetLayerName(kArenaEnemyLayer, "ArenaEnemy");
  LoadAllEnemyConfigs();
  // Called for the side effect alone: both files are read now, so a fault shows in the log at
  // install and not when the first enemy is built.
  ArenaEnemyAnimatorController();
  ArenaEnemyPoseTable();
  auto* particles = scene.world.CreateObject("ArenaEnemyParticles")->AddComponent<ArenaEnemyParticles>();
  // Enemies receive the pools by injection, so this binding has to exist before the first of them
  // is injected.
  scene.container.Bind<ArenaEnemyParticles>(particles);
}

engine::SceneObject* BuildArenaEnemyWeapon(World& w, const std::string& name, SceneObject& parent) {
  const Color wood{0.45f, 0.3f, 0.16f, 1};
  const Color steel{0.78f, 0.8f, 0.85f, 1};
  // Stays null when no name below matches. The weapons share one layout, with the grip near the
  // origin and the length along +Z, so any of them fits the same hand node.
  SceneObject* weapon = nullptr;
  w.Build([&] {
    if (name == "Axe") {
      weapon = Node(w, "Axe", &parent, Vec3(0));
      Prim(w, "Handle", weapon, PrimitiveType::Cylinder, {0, 0, 0.35f}, {0.07f, 0.5f, 0.07f}, wood, {90, 0, 0});
      Prim(w, "Blade", weapon, PrimitiveType::Box, {0, 0.14f, 0.75f}, {0.06f, 0.38f, 0.3f}, steel);
    } else if (name == "Hammer") {
      weapon = Node(w, "Hammer", &parent, Vec3(0));
      Prim(w, "Handle", weapon, PrimitiveType::Cylinder, {0, 0, 0.35f}, {0.07f, 0.45f, 0.07f}, wood, {90, 0, 0});
      Prim(w, "Head", weapon, PrimitiveType::Box, {0, 0, 0.8f}, {0.22f, 0.4f, 0.22f}, {0.5f, 0.5f, 0.55f, 1});
    } else if (name == "Sword") {
      weapon = Node(w, "Sword", &parent, Vec3(0));
      Prim(w, "Grip", weapon, PrimitiveType::Cylinder, {0, 0, 0.05f}, {0.06f, 0.1f, 0.06f}, wood, {90, 0, 0});
      Prim(w, "Guard", weapon, PrimitiveType::Box, {0, 0, 0.16f}, {0.3f, 0.05f, 0.05f}, {0.6f, 0.5f, 0.2f, 1});
      Prim(w, "Blade", weapon, PrimitiveType::Box, {0, 0, 0.6f}, {0.07f, 0.03f, 0.8f}, steel);
    }
  });
  if (!weapon) engine::Log::Warning("Arena enemy weapon '" + name + "' has no look");
  return weapon;
}

// ---- effect pools ----

void ArenaEnemyParticles::Awake() {
  // Runs over the enum's values, which also index pools_. A further effect needs this bound, the
  // array's size, the name below and EffectSettings extended together.
  for (int i = 0; i < 3; ++i) {
    const auto effect = static_cast<ArenaEnemyEffect>(i);
    // effect is captured by value because the pool calls this factory later, when the loop's
    // variable is gone.
    pools_[i] = std::make_unique<engine::ObjectPool>(world(), [effect](World& w) {
      return w.Build([&] {
        SceneObject* obj = w.CreateObject(effect == ArenaEnemyEffect::Blood ? "EnemyBlood"
                                          : effect == ArenaEnemyEffect::Die ? "EnemyDie"
                                                                            : "EnemyDestroy");
        obj->AddComponent<engine::ParticleSystem>()->settings = EffectSettings(effect);
        return obj;
      });
    });
  }
}

engine::SceneObject* ArenaEnemyParticles::Play(ArenaEnemyEffect effect, Vec3 position, Color tint) {
  engine::ObjectPool* pool = pools_[static_cast<int>(effect)].get();
  // Before Awake has filled the array there is no pool, so the burst is skipped and the caller
  // gets null.
  if (!pool) return nullptr;
  SceneObject* instance = pool->Get(position, engine::Identity());
  if (!instance) return nullptr;
  if (auto* ps = instance->GetComponent<engine::ParticleSystem>()) {
    // Set on every play, since a reused instance still has the colour of the enemy it last burst
    // for.
    if (effect == ArenaEnemyEffect::Destroy) ps->settings.startColor = tint;
    ps->Stop(true);
    ps->Play();
  }
  // Runs on this component and not on the burst, so the return does not depend on the pooled
  // object's own routines.
  StartRoutine(ReturnToPool(instance, pool));
  return instance;
}

engine::Routine ArenaEnemyParticles::ReturnToPool(engine::Handle<SceneObject> instance, engine::ObjectPool* pool) {
  co_await engine::WaitForSeconds{kReturnAfter};
  // Much can happen in the wait: the handle is empty if the object was destroyed, and an inactive
  // object is no longer out in use, so releasing it could put it in the pool twice.
  if (!instance || instance->IsBeingDestroyed() || !instance->activeSelf()) co_return;
  pool->Release(instance.get());
}

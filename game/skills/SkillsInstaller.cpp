/*
 * Builds the skills' part of the scene in three stages. InstallArenaSkills binds the skill data
 * and registers the skill templates, then creates the managers object with its components, and
 * finally binds those components in the same container. The data comes first because VfxManager's
 * effect list is resolved from the container. A registered template is only a factory: the skill
 * object, its component and its asset link are made when the factory runs.
 */
#include "game/skills/SkillsInstaller.h"

#include <memory>

#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "game/combat/ComboTexts.h"
#include "game/data/AssetLibrary.h"
#include "game/data/DamageTextConfig.h"
#include "game/runner/contracts/TemplateKit.h"
#include "game/skills/CentralCritChanceManager.h"
#include "game/skills/CentralDamageIndicatorManager.h"
#include "game/skills/CentralDamageManager.h"
#include "game/skills/CentralStatManagers.h"
#include "game/skills/OrbitSkills.h"
#include "game/skills/PassiveSkills.h"
#include "game/skills/ProjectileSkills.h"
#include "game/skills/SkillAssets.h"
#include "game/skills/VfxManager.h"

namespace SkillSystem {

void SkillSystemInstaller::InstallBindings() {
  const SkillDataLibrary& data = SkillDataLibrary::Shipped();
  // Each make_shared builds a separate object from the library's data, so the container does not
  // hold the library's own instance.
  container().Bind(std::make_shared<SkillContainer>(data.skillContainer()));
  container().Bind(std::make_shared<VfxContainer>(data.vfxContainer()));
  container().Bind(std::make_shared<PlayerXpContainer>(data.playerXpContainer()));
}

namespace {

// Registers a factory under the given name. The lambda keeps the name as a bare pointer and runs
// later, so callers must pass text that outlives the registration, as the string literals below
// do.
template <class Skill, class So>
void RegisterSkill(const char* name, SkillType type) {
  engine::Templates::Register(name, [name, type](engine::World& w, engine::SceneObject* parent, const nlohmann::json&) {
    engine::SceneObject* obj = w.CreateObject(name, parent);
    auto* skill = obj->AddComponent<Skill>();
    // Set as soon as the component exists, because opening the skill reads its stats from this
    // asset. The cast gives null when the asset found is not a So, and SkillScriptBase::Initialize
    // then opens every stat at 0.
    skill->dedicatedSkillSo = dynamic_cast<const So*>(SkillDataLibrary::Shipped().Find(type));
    return obj;
  });
}

}  // namespace

void RegisterPassiveSkillTemplates() {
  // The name follows the component class while the type selects the asset, and the two are spelled
  // differently: HpUpgradeSkill goes with HpPowerUp. A wrong type still compiles, but the cast in
  // the factory then yields a null asset.
  RegisterSkill<HpUpgradeSkill, HpUpgradeSkillSo>("HpUpgradeSkill", SkillType::HpPowerUp);
  RegisterSkill<MovementUpgradeSkill, MovementUpgradeSkillSo>("MovementUpgradeSkill", SkillType::MovementPowerUp);
  RegisterSkill<DamageUpgradeSkill, DamageUpgradeSkillSo>("DamageUpgradeSkill", SkillType::DamagePowerUp);
  RegisterSkill<SkillSpeedUpgradeSkill, SkillSpeedUpgradeSkillSo>("SkillSpeedUpgradeSkill",
                                                                   SkillType::SkillSpeedPowerUp);
  RegisterSkill<SkillAreaUpgradeSkill, SkillAreaUpgradeSkillSo>("SkillAreaUpgradeSkill",
                                                                 SkillType::SkillAreaEffectPowerUp);
  RegisterSkill<HpRegenUpgradeSkill, HpRegenUpgradeSkillSo>("HpRegenUpgradeSkill", SkillType::HpRegenPowerUp);
  RegisterSkill<CriticalChanceUpgradeSkill, CriticalChanceUpgradeSkillSo>("CriticalChanceUpgradeSkill",
                                                                           SkillType::CriticalChancePowerUp);
  RegisterSkill<HpLifeStealUpgradeSkill, HpLifeStealUpgradeSkillSo>("HpLifeStealUpgradeSkill",
                                                                     SkillType::HpLifeStealPowerUp);
}

}  // namespace SkillSystem

void InstallArenaSkills(GamePart& scene) {
  using namespace SkillSystem;
  SkillSystemInstaller data;
  data.InstallInto(scene.container);
  RegisterPassiveSkillTemplates();
  RegisterProjectileSkillTemplates();
  RegisterOrbitSkillTemplates();

  auto* managers = scene.world.CreateObject("CentralSkillManagers");
  auto* damage = managers->AddComponent<CentralDamageManager>();
  auto* crit = managers->AddComponent<CentralCritChanceManager>();
  auto* lifeSteal = managers->AddComponent<CentralHpLifeStealManager>();
  auto* move = managers->AddComponent<CentralMoveSpeedManager>();
  auto* area = managers->AddComponent<CentralSkillAreaManager>();
  auto* speed = managers->AddComponent<CentralSkillSpeedManager>();
  auto* indicator = managers->AddComponent<CentralDamageIndicatorManager>();
  // Off until the player enters the arena: the runner's hits are reported on the same bus.
  auto* feedback = scene.world.CreateObject("ArenaDamageFeedback", managers);
  // Done before the components are added, so they join an object that is already inactive.
  feedback->SetActive(false);
  // The switch sits on the managers object rather than on the feedback object it refers to, which
  // is inactive at this point.
  managers->AddComponent<ArenaFeedbackSwitch>()->feedback = feedback;
  auto* numbers = feedback->AddComponent<ArenaDamageNumbers>();
  numbers->damageFeedback = runner_templates::kDamageFeedback;
  auto* combo = feedback->AddComponent<combat::ComboTexts>();
  combo->textFeedback = runner_templates::kTextFeedback;
  combo->textConfig = &AssetLibrary::Shipped().Load<DamageTextConfig>(GameAssets::DamageTexts);
  auto* vfx = managers->AddComponent<VfxManager>();
  // Finds the effect list bound by InstallInto above. If this were null, CreateVfx would return
  // null for every request.
  vfx->vfxContainer = scene.container.TryResolve<VfxContainer>();

  // These bindings are plain pointers to components of the managers object, unlike the shared
  // pointers used for the data.
  scene.container.Bind(damage);
  scene.container.Bind(crit);
  scene.container.Bind(lifeSteal);
  scene.container.Bind(move);
  scene.container.Bind(area);
  scene.container.Bind(speed);
  scene.container.Bind(indicator);
  scene.container.Bind(vfx);
  // The same two components are bound again under their interfaces, so code that knows only the
  // arena contracts reaches these instances.
  scene.container.BindAs<IArenaDamagePipeline>(damage);
  scene.container.BindAs<IArenaCriticalChance>(crit);
}

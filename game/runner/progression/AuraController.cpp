/*
 * Grants auras and merges their looks into one. GenerateAura fills the config slot of the type,
 * applies the bonus to the swords or the rotate speed, closes pop-ups offering it and spawns the
 * effect, which AddAura hands to AddAuraColor and AuraOverride. The three config slots double as
 * the granted flags, and auraColorList is shared with the colour routine, which keeps reading it
 * while it runs. StopAura ends the routine and empties this state again.
 */
#include "game/runner/progression/AuraController.h"

#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/runner/player/MainSword.h"
#include "game/runner/player/PlayerController.h"
#include "game/runner/player/PlayerSword.h"
#include "game/runner/player/SwordController.h"
#include "game/runner/progression/PlayerUpgradeController.h"

namespace tween = engine::tween;

void RotateObject::Update() {
  engine::Vec3 axis(0);
  axis[static_cast<int>(rotationRotAxis)] = 1;
  const float angle = glm::radians(rotationSpeed * engine::Time::deltaTime());
  // Multiplying on the right turns about the object's own axis, and the frame time makes the speed
  // independent of the frame rate: -10 degrees per second over a 0.02 s frame is -0.2 degrees.
  transform().SetLocalRotation(transform().localRotation() * glm::angleAxis(angle, axis));
}

void AuraBase::StopAuraEffect() {
  if (engine::SceneObject* effect = auraEffect.get()) world().Destroy(effect);
}

void AuraController::Awake() {
  if (!playerController) playerController = PlayerController::Find();
}

const AuraConfig* AuraController::GetAuraConfig(AuraType auraType) const {
  for (const AuraConfig* c : auraConfigs)
    if (c && c->auraType == auraType) return c;
  return nullptr;
}

bool AuraController::IsAuraAlreadyGenerated(AuraType auraType) const {
  // A type whose config was not found leaves its slot null and so does not count as generated.
  switch (auraType) {
    case AuraType::Damage: return damageAuraConfig != nullptr;
    case AuraType::RotateSpeed: return rotateSpeedAuraConfig != nullptr;
    case AuraType::Length: return lengthAuraConfig != nullptr;
  }
  return false;
}

void AuraController::GenerateAura(AuraType auraType) {
  const AuraConfig* config = GetAuraConfig(auraType);
  PlayerController* player = playerController.get();
  SwordController* swords = player ? player->GetSwordController() : nullptr;
  auto eachMainSword = [swords](auto&& f) {
    if (!swords) return;
    if (swords->doubleSword)
      if (PlayerSword* second = swords->GetSecondSword())
        if (MainSword* main = second->mainSword.get()) f(*main);
    if (PlayerSword* hand = swords->GetPlayerSword())
      if (MainSword* main = hand->mainSword.get()) f(*main);
  };
  switch (auraType) {
    case AuraType::Length:
      if (lengthAuraConfig) return;
      lengthAuraConfig = config;
      if (config) eachMainSword([config](MainSword& m) { m.SetSwordLenght(config->GetBonusValuePercent()); });
      break;
    case AuraType::RotateSpeed:
      if (rotateSpeedAuraConfig) return;
      rotateSpeedAuraConfig = config;
      if (auto* upgrades = player ? player->GetPlayerUpgradeController() : nullptr) upgrades->SetRotateSpeed();
      break;
    case AuraType::Damage:
      if (damageAuraConfig) return;
      // Stored before the calls below: they take no config, so code they reach can look it up
      // through GetDamageAuraConfig.
      damageAuraConfig = config;
      eachMainSword([](MainSword& m) { m.SetSwordDamage(); });
      if (swords) swords->AddCollectableSwordsAuraDamage();
      break;
  }
  // An open pop-up offering this aura has nothing left to offer.
  for (IAuraOfferPopup* popup : world().FindObjectsOfType<IAuraOfferPopup>())
    if (popup->OfferedAuraType() == auraType) popup->CloseForGeneratedAura();
  if (!config) return;
  engine::SceneObject* parent = auraTarget ? auraTarget.get() : &gameObject();
  if (engine::SceneObject* aura = engine::Templates::Instantiate(world(), config->auraEffect, parent)) AddAura(*aura);
}

void AuraController::AddAura(engine::SceneObject& auraObject) {
  AuraBase* aura = auraObject.GetComponentInChildren<AuraBase>(true);
  if (!aura) return;
  generatedAuraList.emplace_back(aura);
  // The rune colour has to be listed before AuraOverride, which destroys the new aura's main
  // effect and may start the routine that needs a filled list.
  AddAuraColor(*aura);
  AuraOverride(*aura);
}

void AuraController::AddAuraColor(AuraBase& aura) {
  if (engine::ParticleSystem* rune = aura.runeEffect.get()) auraColorList.push_back(rune->settings.startColor);
}

void AuraController::AuraOverride(AuraBase& newAura) {
  if (generatedAuraList.size() <= 1) return;
  AuraBase* first = generatedAuraList.front().get();
  if (first) {
    // The parts move to the first aura before StopAuraEffect, so they outlive the new aura's main
    // effect if they hang under it.
    for (engine::SceneObject* part : {newAura.sparkEffect.get(), newAura.verticalCircles.get()})
      if (part) part->SetParent(&first->gameObject(), false);
  }
  generatedAuraList.pop_back();
  newAura.StopAuraEffect();
  // One routine serves the later auras too, because each pass reads auraColorList again and picks
  // up colours added since.
  if (!colorTransitionRoutine) StartColorTransitionRoutine();
}

void AuraController::StartColorTransitionRoutine() { colorTransitionRoutine = StartRoutine(ColorTransitionRoutine()); }

void AuraController::StopColorTransitionRoutine() {
  if (colorTransitionRoutine) StopRoutine(colorTransitionRoutine);
  colorTransitionRoutine = 0;
}

int AuraController::NextDifferentColor(const std::vector<engine::Color>& colors, int after, engine::Color current) {
  const int n = static_cast<int>(colors.size());
  for (int step = 1; step <= n; ++step) {
    // With three colours and after = 2 the search visits 0, 1 and finally 2 itself; the second
    // modulo keeps the index in range for a negative after. An empty list skips the loop, so n is
    // not 0 here.
    const int i = ((after + step) % n + n) % n;
    const engine::Color& c = colors[static_cast<std::size_t>(i)];
    const float dr = c.r - current.r, dg = c.g - current.g, db = c.b - current.b, da = c.a - current.a;
    // A squared distance: colours less than about 0.00001 apart count as the same, which tolerates
    // float rounding.
    if (dr * dr + dg * dg + db * db + da * da >= 1e-10f) return i;
  }
  return -1;
}

engine::Routine AuraController::ColorTransitionRoutine() {
  AuraBase* first = generatedAuraList.empty() ? nullptr : generatedAuraList.front().get();
  if (!first || auraColorList.empty()) {
    colorTransitionRoutine = 0;
    co_return;
  }
  // The tint moves from the particles' start colour to the renderers, whose colour the loop below
  // tweens; the main effect keeps its alpha.
  if (engine::SceneObject* effect = first->auraEffect.get()) {
    firstAuraMaterial = effect->GetComponent<engine::MeshRenderer>();
    if (auto* ps = effect->GetComponent<engine::ParticleSystem>())
      ps->settings.startColor = {1, 1, 1, ps->settings.startColor.a};
  }
  if (engine::ParticleSystem* rune = first->runeEffect.get()) {
    firstAuraRuneMaterial = rune->gameObject().GetComponent<engine::MeshRenderer>();
    rune->settings.startColor = engine::Color::White();
  }
  for (auto* m : {firstAuraMaterial.get(), firstAuraRuneMaterial.get()})
    if (m) m->color = auraColorList.front();
  int last = 0;
  for (;;) {
    engine::MeshRenderer* rune = firstAuraRuneMaterial.get();
    const engine::Color current = rune ? rune->color : auraColorList.front();
    const int next = NextDifferentColor(auraColorList, last, current);
    if (next >= 0) {
      const engine::Color target = auraColorList[static_cast<std::size_t>(next)];
      for (auto* m : {firstAuraMaterial.get(), firstAuraRuneMaterial.get()}) {
        if (!m) continue;
        engine::Handle<engine::MeshRenderer> h(m);
        tween::To([h] { return h ? h->color : engine::Color::White(); },
                  [h](engine::Color c) {
                    if (auto* r = h.get()) r->color = c;
                  },
                  target, colorTransitionTime)
            .SetEase(tween::Ease::Linear)
            .SetTarget(m);
      }
      last = next;
    }
    // Counted from the tween's start: with the default times a 0.6 s blend is followed by 0.4 s of
    // rest.
    co_await engine::WaitForSeconds{colorTransitionDelay};
  }
}

void AuraController::StopAura() {
  // Has to come before the clearing: a pass without a rune renderer takes auraColorList.front(),
  // which is undefined on an empty list.
  StopColorTransitionRoutine();
  auraColorList.clear();
  firstAuraMaterial = nullptr;
  firstAuraRuneMaterial = nullptr;
  damageAuraConfig = rotateSpeedAuraConfig = lengthAuraConfig = nullptr;
  if (!generatedAuraList.empty()) {
    if (AuraBase* first = generatedAuraList.front().get()) first->StopAuraEffect();
    generatedAuraList.clear();
  }
}

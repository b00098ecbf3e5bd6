#pragma once
// The sword in the swordman's hand. Damage = level data + included outfit + sword skill
// (+ both aura damages while a damage aura is on); before each hit it hands its skill to
// targets that take one.
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/data/SwordAssets.h"
#include "game/runner/player/SwordBase.h"

class PlayerController;

class MainSword : public SwordBase {
 public:
  const MainSwordData* mainSwordData = nullptr;
  engine::Handle<engine::SceneObject> mainSwordObject;
  engine::Handle<engine::SceneObject> swordSkillTarget;
  const SwordSkillConfig* swordSkillConfig = nullptr;
  engine::Handle<PlayerController> playerController;
  engine::Handle<engine::SceneObject> swordSkillObject;

  void SetSwordDamage();
  void LoadSwordLenght();
  void SetSwordLenght(float rangeValue);
  void SetLenght(engine::Vec3 v) { transform().SetLocalScale(v); }
  void MainSwordObjectEnabled(bool status);
  void GenerateSwordSkill();
  void SetSwordSkillConfig(const SwordSkillConfig* config) { swordSkillConfig = config; }
  const SwordSkillConfig* GetSwordSkillConfig() const { return swordSkillConfig; }
  const MainSwordData* GetSwordData() const { return mainSwordData; }

  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  engine::Connection evolveSubscription_;
};

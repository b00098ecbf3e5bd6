#pragma once
// What the arena's pieces know of each other: the hit contract every enemy, boss and the hero
// carry, and the hero's and the visit's states. The controller, the hero, the enemies and the
// skills each live in their own files and meet only here and through the scene's container.
#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "game/foundation/SoundType.h"

enum class ArenaCharacterState { Idle = 0, Spinning = 1, Paused = 2, Death = 3, Revive = 4, Won = 5 };
enum class ReviveType { Stamina = 0, Health = 1, None = 2 };

// A sword or a skill finds its target by asking the touched object for this.
class IArenaDamageable {
 public:
  virtual void TakeDamage(int damageAmount, bool pushBackAnimEnabled, float pushBackForce,
                          bool punchScaleAnimEnabled) = 0;
  // Where damage numbers appear; null for the hero.
  virtual engine::Transform* GetDamageFeedbackTransform() = 0;

 protected:
  ~IArenaDamageable() = default;
};

// The one damage rule of the arena hero's hits (sword and skills): power-up percentage,
// critical roll, life steal, the target's TakeDamage, the number and the hit sound. The skills
// folder answers it (CentralDamageManager), bound in the scene's container; the arena's own
// pieces sit below the skills and call it through this.
class IArenaDamagePipeline {
 public:
  virtual void DamageToTarget(int damageValue, IArenaDamageable* arenaDamageable, SoundType soundType,
                              int instanceID, bool isPushBack, bool punchScaleAnimEnabled, bool canCritical,
                              float pushBackForce, bool canLifeSteal) = 0;

 protected:
  ~IArenaDamagePipeline() = default;
};

class Health;
struct BattlefieldConfigSO;

// The running visit as the enemies, the panels and the skills drive it; the arena controller
// answers (bound in the scene's container).
class IArenaBattle {
 public:
  virtual void StartBattle() = 0;
  virtual void PauseBattle() = 0;
  virtual void ContinueBattle() = 0;
  virtual void StartBossFight() = 0;
  // When the boss fight proper begins: the boss's health to the boss bar.
  virtual void SetArenaBossHealth() = 0;
  virtual void FinishBossFight(bool isWin) = 0;
  virtual bool BossFightStarted() const = 0;
  virtual bool IsBattlePaused() const = 0;
  // Null outside a visit.
  virtual const BattlefieldConfigSO* GetCurrentBattlefieldConfig() const = 0;
  // The current battlefield's completion timer in whole seconds (0 outside a visit).
  virtual int GetCompleteTimer() const = 0;
  virtual void IncreaseKilledEnemyCountOnBattleField() = 0;
  virtual int GetKilledEnemyCountOnBattleField() const = 0;
  // After a refused revive before the boss fight: the reward bar, which ends the visit.
  virtual void ActivateRewardBar() = 0;

 protected:
  ~IArenaBattle() = default;
};

// The arena hero as others read and drive it; the hero's controller answers.
class IArenaHero {
 public:
  virtual engine::Transform& HeroTransform() = 0;
  // The spinning body, from which skills throw.
  virtual engine::Transform& ReturnSwordmanTransform() = 0;
  virtual IArenaDamageable& HeroDamageable() = 0;
  virtual Health& HeroHealth() = 0;
  virtual ArenaCharacterState GetCurrentCharacterState() const = 0;
  virtual bool IsDead() const = 0;
  virtual void Revive(ReviveType reviveType) = 0;
  // Ends the visit: the swords come back and the battle finishes (back to the hub).
  virtual void Death() = 0;
  virtual float GetCurrentStamina() const = 0;
  virtual float GetInitialStamina() const = 0;
  virtual float GetStaminaReviveValueForStaminaRevive() const = 0;
  // Boosts: stamina seconds, and speed as its own term of the speed (a movement skill keeps it).
  virtual void IncreaseStamina(float value) = 0;
  virtual void IncreaseMovementSpeedWithValue(int value) = 0;

 protected:
  ~IArenaHero() = default;
};

// One battlefield's registry of live enemies and its boss (on the battlefield's enemy root).
class IArenaEnemyRegistry {
 public:
  virtual void PushBackEnemiesForRevive(float radius) = 0;
  virtual void MoveToInitialPosForAllEnemies() = 0;
  virtual int AliveEnemyCount() const = 0;

 protected:
  ~IArenaEnemyRegistry() = default;
};

// The skill system's events, between the hero's second sword and the short-sword skill.
namespace SkillSystem {
struct EventManager {
  static inline engine::Event<> SecondSwordEnabled;
  static inline engine::Event<> SecondSwordDisabled;
  // Installed by the hero's sword controller while it is enabled.
  static inline std::function<bool()> IsDoubleSwordActive;
  // Nothing raises or hears these two.
  static inline engine::Event<int> SetHpPowerUpPercentage;
  static inline engine::Event<int> SetMovementPowerUpPercentage;
};
}  // namespace SkillSystem

// The offer of boosts before a battle. The hero opens it when it stands ready; the offer
// closes onto the start screen (at once when none is due).
class IArenaStartOffer {
 public:
  virtual void OpenStartOffer() = 0;

 protected:
  ~IArenaStartOffer() = default;
};

// The screen a battle starts from: the start-battle panel, the path indicator and the arena
// double-sword button, hidden while the start offer is up.
class IArenaStartScreen {
 public:
  virtual void StartScreenEnabled(bool status) = 0;

 protected:
  ~IArenaStartScreen() = default;
};

// The arena hero's walking speed: the initial speed (base plus the hub upgrade, taken when the
// hero is switched on) raised by the movement skill's percentage, plus the visit's paid speed
// boosts, a term of their own, so the skill opening, upgrading or resetting keeps them.
struct ArenaHeroSpeed {
  float initialSpeed = 0;
  int percentage = 0;
  float boosts = 0;

  float Speed() const { return initialSpeed + initialSpeed * static_cast<float>(percentage) / 100.0f + boosts; }
  // The hero switched on: a fresh visit.
  void Reset(float initial) {
    initialSpeed = initial;
    percentage = 0;
    boosts = 0;
  }
};

// The hero's movement as the skills' movement manager drives it; the hero's movement
// controller answers (bound in the scene's container), keeping its speed as ArenaHeroSpeed.
class IArenaHeroMovement {
 public:
  // The movement skill's percentage: sets that term only; paid boosts stay.
  virtual void IncreaseMovementSpeedWithPercentage(int percentage) = 0;

 protected:
  ~IArenaHeroMovement() = default;
};

// The hero's critical-hit chance, refreshed from the hub's upgrade when the hero is switched
// on; the skills' critical-chance manager answers (bound in the scene's container).
class IArenaCriticalChance {
 public:
  virtual void GetCurrentHubCritBoostValue() = 0;

 protected:
  ~IArenaCriticalChance() = default;
};

// The hero's immortality once the boss is dead (the hero's controller answers, bound in the
// scene's container; a world without it skips the step).
class IArenaHeroImmortality {
 public:
  virtual void SetImmortalStatus(bool status) = 0;

 protected:
  ~IArenaHeroImmortality() = default;
};

// The skills as the arena's flow drives them; the skills folder answers (bound in the scene's
// container, optional: a world without skills skips every step).
class IArenaSkillSystem {
 public:
  // Level set-up: the skills the battlefield's arena type allows, none owned.
  virtual void CreateSkills(const BattlefieldConfigSO& config) = 0;
  // Battle finished: the owned skills and the player level reset.
  virtual void ResetSkills() = 0;
  // The skill manager's object on or off with the hero's states (skills stop acting when off).
  virtual void SkillManagerEnabled(bool status) = 0;
  // Battle started: the level display.
  virtual void ShowSkillPanel() = 0;
  // Revive: the protective bubble opens for these seconds, if the map has it.
  virtual void OpenReviveImmunity(float seconds) = 0;
  // The re-roll button's cover hidden and its limit reloaded (a chest touched, the hub loaded).
  virtual void ResetSkillSelectSkipIt() = 0;

 protected:
  ~IArenaSkillSystem() = default;
};

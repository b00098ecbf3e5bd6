/*
 * Supplies light fakes that count or sum what is asked of them, for tests that need no world full
 * of enemies. The hero here is permanently dead, and members a test has not prepared for throw
 * instead of returning something made up. Transform, health and battlefield config are pointers
 * that the test fills in and continues to own.
 */
#pragma once
// Stand-ins for the hero and the ad service the arena's pieces take from the container.
#include <stdexcept>
#include <string>

#include "engine/core/Transform.h"
#include "game/arena/ArenaContracts.h"
#include "game/foundation/GameServices.h"

namespace arena_fakes {

struct FakeHero : IArenaHero {
  // Must point at a transform before either transform getter is called, since both dereference it.
  engine::Transform* t = nullptr;
  int deaths = 0;
  engine::Transform& HeroTransform() override { return *t; }
  engine::Transform& ReturnSwordmanTransform() override { return *t; }
  // There is no damage target here; the exception makes a test that reaches for one fail at that
  // spot.
  IArenaDamageable& HeroDamageable() override { throw std::logic_error("not in these tests"); }
  Health* health = nullptr;
  Health& HeroHealth() override {
    // The health is optional: tests that need it set the pointer, and in the others a request ends
    // in this exception rather than a null dereference.
    if (!health) throw std::logic_error("no health in this test");
    return *health;
  }
  ArenaCharacterState GetCurrentCharacterState() const override { return ArenaCharacterState::Death; }
  bool IsDead() const override { return true; }
  void Revive(ReviveType) override {}
  // Counts the calls and changes nothing else: IsDead is true before the first one as well.
  void Death() override { ++deaths; }
  float GetCurrentStamina() const override { return 0; }
  float GetInitialStamina() const override { return 0; }
  float GetStaminaReviveValueForStaminaRevive() const override { return 0; }
  float stamina = 0;
  int speedBoost = 0;
  // Adds up the amounts, so two boosts of 5 read as 10; the number of calls is not kept. The speed
  // boost below works alike.
  void IncreaseStamina(float value) override { stamina += value; }
  void IncreaseMovementSpeedWithValue(int value) override { speedBoost += value; }
};

struct FakeBattle : IArenaBattle {
  int pauses = 0, continues = 0, kills = 0;
  void StartBattle() override {}
  void PauseBattle() override { ++pauses; }
  void ContinueBattle() override { ++continues; }
  void StartBossFight() override {}
  void SetArenaBossHealth() override {}
  void FinishBossFight(bool) override {}
  bool BossFightStarted() const override { return false; }
  // Follows from the two counts: one pause gives 1 > 0, paused, and one continue after it gives 1
  // > 1, running. Two pauses in a row need two continues.
  bool IsBattlePaused() const override { return pauses > continues; }
  const BattlefieldConfigSO* config = nullptr;
  // Null until the test sets a config.
  const BattlefieldConfigSO* GetCurrentBattlefieldConfig() const override { return config; }
  int GetCompleteTimer() const override { return 42; }
  void IncreaseKilledEnemyCountOnBattleField() override { ++kills; }
  int GetKilledEnemyCountOnBattleField() const override { return kills; }
  void ActivateRewardBar() override {}
};

struct FakeAds : IAdService {
  int requests = 0;
  // The comma operator counts the request first and then returns true, so the caller is told each
  // time that the ad was shown.
  bool ShowInterstitialIfCan(const std::string&) override { return ++requests, true; }
  void EnabledBanner() override {}
  void DisableBanner() override {}
};

}  // namespace arena_fakes

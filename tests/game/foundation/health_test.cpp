/*
 * Checks a health component through damage, healing, changes of the maximum, death and the drawing
 * of its two-layer bar. Each test builds its owners with Make and steps a frame, in which health
 * is filled to the maximum, before it checks the results. Listeners on the two events count deaths
 * and bar refreshes, which shows how often a callback ran and not just that it did. Animations and
 * delays are observed by stepping simulated time to points before and after their end.
 */
#include "game/foundation/Health.h"

#include <gtest/gtest.h>

#include <cmath>

#include "StoreFixture.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Image.h"
#include "game/arena/ArenaCharacterController.h"
#include "game/feedback/SFXManager.h"

namespace {

// A health on "enemy" with a world-space bar below it holding the two fill images.
class HealthTest : public testing_support::WorldStoreTest {
 protected:
  // Builds the owner, its bar and the fill images in one Build call. With withBar false the three
  // bar references stay unset. The counters belong to the fixture, so they add up over all healths
  // made in one test.
  Health* Make(float max, bool withBar = true, engine::SceneObject* parent = nullptr) {
    return world.Build([&] {
      engine::SceneObject* owner = world.CreateObject("enemy", parent);
      auto* h = owner->AddComponent<Health>();
      h->maxHealth = max;
      h->damageFillFxAnimDuration = 0.5f;
      if (withBar) {
        engine::SceneObject* bar = world.CreateObject("HealthBar", owner);
        h->healthBar = bar;
        h->healthBarFillImg = world.CreateObject("Fill", bar)->AddComponent<engine::ui::Image>();
        h->healthBarFxFillImg = world.CreateObject("FxFill", bar)->AddComponent<engine::ui::Image>();
      }
      h->onDead.AddListener([this] { ++deaths; });
      h->onUpdateHealthBar.Add([this] { ++refreshes; });
      return h;
    });
  }
  int deaths = 0;
  int refreshes = 0;
};

TEST_F(HealthTest, FirstFrameFillsUpAndShowsTheBarAsConfigured) {
  Health* h = Make(80);
  // This value must be lost: the first frame overwrites it with the maximum of 80.
  h->currentHealth = 3;
  h->isEnabledOnStart = false;
  Step();
  EXPECT_FLOAT_EQ(h->GetCurrentHealth(), 80);
  EXPECT_FALSE(h->isDead);
  EXPECT_FALSE(h->healthBar->activeSelf());
  EXPECT_FLOAT_EQ(h->healthBarFillImg->fillAmount(), 1);
  EXPECT_FLOAT_EQ(h->healthBarFxFillImg->fillAmount(), 1);
  // The refresh is counted even though the bar itself is hidden.
  EXPECT_EQ(refreshes, 1);
}

TEST_F(HealthTest, KillingBlowClampsToZeroAndDiesOnce) {
  Health* h = Make(20);
  Step();
  // 20 - 30 would be -10; the stored value stops at 0.
  h->TakeDamage(30);
  EXPECT_FLOAT_EQ(h->currentHealth, 0);
  EXPECT_TRUE(h->isDead);
  EXPECT_EQ(deaths, 1);
  int refreshed = refreshes;
  // Damage to a dead owner is dropped entirely, so neither the death event nor a bar refresh
  // follows.
  h->TakeDamage(5);
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(refreshes, refreshed);
  h->Heal(5);  // heals still add but do not revive
  EXPECT_FLOAT_EQ(h->currentHealth, 5);
  EXPECT_TRUE(h->isDead);
  h->ResetHealth(false);
  EXPECT_FALSE(h->isDead);
  EXPECT_FLOAT_EQ(h->currentHealth, 20);
}

TEST_F(HealthTest, MaximumChangesAndHealCap) {
  struct Row {
    const char* what;
    std::function<void(Health&)> change;
    float max, current;
  };
  // Each row starts at 100 of 200. The percentage row scales both numbers by 1.25, giving 250 and
  // 125; the value row adds 50 to both. Setting the maximum leaves the current health alone.
  const Row rows[] = {
      {"percentage", [](Health& h) { h.IncreaseMaxHealth(25); }, 250, 125},
      {"value", [](Health& h) { h.IncreaseMaxHealthWithValue(50); }, 250, 150},
      {"heal past the cap", [](Health& h) { h.Heal(500); }, 200, 200},
      {"set max only", [](Health& h) { h.SetMaxHealth(300); }, 300, 100},
  };
  for (const Row& r : rows) {
    Health* h = Make(200);
    Step();
    h->currentHealth = 100;
    r.change(*h);
    EXPECT_FLOAT_EQ(h->GetMaxHealth(), r.max) << r.what;
    EXPECT_FLOAT_EQ(h->GetCurrentHealth(), r.current) << r.what;
  }
}

TEST_F(HealthTest, MainFillJumpsAndTheEffectFillTrails) {
  Health* h = Make(100);
  h->isEnabledOnStart = true;
  Step();
  h->TakeDamage(40);
  EXPECT_FLOAT_EQ(h->healthBarFillImg->fillAmount(), 0.6f);
  // This is half of the 0.5 second effect, so the trailing fill has to lie strictly between its
  // old value 1 and its target 0.6.
  StepSeconds(0.25f);
  float mid = h->healthBarFxFillImg->fillAmount();
  EXPECT_LT(mid, 1.0f);
  EXPECT_GT(mid, 0.6f);
  // The total is now 0.55 seconds, just past the end of the effect.
  StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(h->healthBarFxFillImg->fillAmount(), 0.6f);
  h->currentHealth = 20;  // a refresh without animation sets both at once
  h->UpdateHealthBarFill(false);
  EXPECT_FLOAT_EQ(h->healthBarFxFillImg->fillAmount(), 0.2f);
}

TEST_F(HealthTest, HiddenBarPopsInOnceOverAThirdOfASecond) {
  Health* h = Make(100);
  Step();
  h->TakeDamage(10);
  engine::SceneObject* bar = h->healthBar.get();
  EXPECT_TRUE(bar->activeSelf());
  // The bar is switched on at scale 0 and grows from there, so it never flashes at full size
  // first.
  EXPECT_FLOAT_EQ(bar->transform().localScale().x, 0);
  StepSeconds(0.15f);
  float mid = bar->transform().localScale().x;
  EXPECT_GT(mid, 0);
  // 0.35 seconds have passed in total, a little more than the third of a second the pop takes.
  StepSeconds(0.2f);
  EXPECT_FLOAT_EQ(bar->transform().localScale().x, 1);
  h->TakeDamage(10);  // shown already: no second pop
  // A restarted pop would put the scale back to 0 in this same frame.
  EXPECT_FLOAT_EQ(bar->transform().localScale().x, 1);
}

// Without a bar the refresh event stays silent as well, although health itself still changes.
TEST_F(HealthTest, WithoutABarNothingIsRefreshed) {
  Health* h = Make(50, false);
  Step();
  h->TakeDamage(10);
  h->Heal(5);
  h->ResetHealth(true);
  EXPECT_EQ(refreshes, 0);
}

TEST_F(HealthTest, DeathClosesOrDestroysTheBarButNotBoth) {
  Health* closing = Make(10);
  closing->closeBarOnDead = true;
  Health* both = Make(10);
  both->closeBarOnDead = true;
  both->destroyBarOnDead = true;
  // A handle is kept because the owner is destroyed later; it then tests false, where a raw
  // pointer would dangle.
  engine::Handle<engine::SceneObject> bothObj = &both->gameObject();
  Step();
  closing->TakeDamage(10);
  both->TakeDamage(10);
  EXPECT_TRUE(closing->IsInvoking("BarDisabled"));
  // When both flags are set destruction wins, and the call that would hide the bar is not
  // scheduled.
  EXPECT_FALSE(both->IsInvoking("BarDisabled"));
  // Closing and destroying are both delayed: nothing has happened after 0.1 seconds, and both are
  // done by 0.2.
  StepSeconds(0.1f);
  EXPECT_TRUE(closing->healthBar->activeSelf());
  EXPECT_TRUE(bothObj);
  StepSeconds(0.1f);
  EXPECT_FALSE(closing->healthBar->activeSelf());
  EXPECT_FALSE(bothObj);
}

// Zero health over a zero maximum would be 0 / 0, which is NaN in floating point, so the fill
// needs its own answer for this case.
TEST_F(HealthTest, ZeroMaximumShowsAnEmptyBarNotNaN) {
  Health* h = Make(0);
  Step();
  h->UpdateHealthBarFill(false);
  EXPECT_FLOAT_EQ(h->healthBarFillImg->fillAmount(), 0);
  EXPECT_FALSE(std::isnan(h->healthBarFxFillImg->fillAmount()));
}

TEST_F(HealthTest, ArenaHeroPlaysTheHurtSoundOnEveryDamage) {
  auto* sfx = world.Build([&] {
    auto* m = world.CreateObject("SFXManager")->AddComponent<SFXManager>();
    m->isAudioEnabled = true;
    return m;
  });
  SFXManager::SetInstance(sfx);
  engine::SceneObject* hero = world.CreateObject("hero");
  // The controller sits on the parent while the health is on a child, so isPlayerCharacter has to
  // be found by looking up the hierarchy.
  hero->AddComponent<ArenaCharacterController>();
  Health* heroHealth = Make(100, true, hero);
  Health* enemy = Make(100);
  Step();
  EXPECT_TRUE(heroHealth->isPlayerCharacter);
  EXPECT_FALSE(enemy->isPlayerCharacter);
  enemy->TakeDamage(5);
  heroHealth->TakeDamage(5);
  StepSeconds(0.2f);
  heroHealth->TakeDamage(5);
  auto& played = world.Service<engine::AudioSystem>().nullDevice()->played();
  // Three hits were dealt but only two sounds are expected, because the enemy's hit is silent.
  ASSERT_EQ(played.size(), 2u);
  EXPECT_EQ(played[0].clip.name, "sfx_arena_player_get_damage");
  // The sound is tied to the object that carries the health, not to the hero above it.
  EXPECT_EQ(sfx->lastID, heroHealth->gameObject().GetInstanceID());
  SFXManager::Init();
}

TEST_F(HealthTest, LookCamKeepsTheWorldRotationIdentity) {
  engine::SceneObject* turning = world.CreateObject("turning");
  Health* h = Make(10, true, turning);
  h->isLookCam = true;
  turning->transform().SetRotation(engine::Euler(0, 90, 0));
  Step();
  engine::Quat q = h->transform().rotation();
  // Inheriting the parent's 90 degree turn would give a w of about 0.707. The absolute value is
  // taken because q and -q are the same rotation.
  EXPECT_NEAR(std::fabs(q.w), 1.0f, 1e-5f);
}

}  // namespace

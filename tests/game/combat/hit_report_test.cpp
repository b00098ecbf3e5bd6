// The one hit path: a target's report reaches the scene's subscribers (built only when someone
// listens), and the combat layer's numbers and combo texts serve any fight that fires it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "WorldFixture.h"
#include "engine/core/Templates.h"
#include "engine/di/SceneContext.h"
#include "game/combat/CombatInstaller.h"
#include "game/combat/ComboTexts.h"
#include "game/combat/DamageFeedback.h"
#include "game/combat/DamageNumbers.h"
#include "game/combat/HitReport.h"

namespace {

// Hands ReportHit a function that builds the report instead of a finished report, so the counter
// inside it tells how often a report was really built. Fields not set here keep their defaults,
// and with those a report shows a number.
class TestTarget : public engine::Component, public combat::HitReporter {
 public:
  int built = 0;
  void Hit(int amount, bool combo) {
    ReportHit([&] {
      built += 1;
      combat::HitReport r;
      r.amount = amount;
      r.position = transform().position();
      r.combo = combo;
      r.source = &gameObject();
      return r;
    });
  }
};

// A fight whose numbers ride with one anchor at a fixed depth.
class AnchoredNumbers : public combat::DamageNumbers {
 public:
  engine::Handle<engine::SceneObject> anchor;
  float depth = 2;
  float centreX = 0;

 protected:
  // Without an anchor this returns null, so numbers get no parent. With one, they become its
  // children and ride along with it.
  engine::Transform* NumberParent() override { return anchor ? &anchor->transform() : nullptr; }
  float NumberDepth() override { return depth; }
  float OverTimeCentreX() override { return centreX; }
};

class HitReportTest : public testing_support::WorldTest {
 protected:
  engine::di::SignalBus* bus = nullptr;
  // The template builders below capture nothing, since they outlive the fixture that registers
  // them; that is why the count they raise has to be static.
  static inline int textsShown = 0;  // the builders are registered for the whole binary

  void SetUp() override {
    auto* context = world.CreateObject("SceneContext")->AddComponent<engine::di::SceneContext>();
    context->Install<combat::CombatInstaller>();
    bus = context->container().TryResolve<engine::di::SignalBus>();
    engine::Templates::Register("CombatTestNumber",
                                [](engine::World& w, engine::SceneObject* parent, const nlohmann::json&) {
                                  auto* obj = w.CreateObject("Number", parent);
                                  // LiveNumbers() finds numbers by this component, so a number
                                  // built without it would not be counted.
                                  obj->AddComponent<DamageFeedback>();
                                  return obj;
                                });
    // Being static, the count would otherwise carry over from the test before.
    textsShown = 0;
    engine::Templates::Register("CombatTestText",
                                [](engine::World& w, engine::SceneObject* parent, const nlohmann::json&) {
                                  textsShown += 1;
                                  return w.CreateObject("Text", parent);
                                });
  }
  TestTarget* Target() {
    auto* t = world.CreateObject("Target")->AddComponent<TestTarget>();
    Step();
    return t;
  }
  int LiveNumbers() {
    int n = 0;
    // An object whose destruction has begun can still be found, so it is left out of the count.
    for (auto* d : world.FindObjectsOfType<DamageFeedback>()) n += d->IsBeingDestroyed() ? 0 : 1;
    return n;
  }
};

TEST_F(HitReportTest, AReportIsBuiltOnlyWhenSomeoneListensAndReachesEverySubscriberOnce) {
  TestTarget* target = Target();
  target->Hit(5, true);
  EXPECT_EQ(target->built, 0);  // nobody listens: nothing read, nothing fired

  std::vector<int> seen;
  {
    // The connection unsubscribes when it goes out of scope at the closing brace. The hit of 9
    // after the block therefore reaches nobody and is not built, which leaves 5 and 7 seen and two
    // reports built.
    engine::Connection hits = bus->Connect<combat::HitReport>([&](const combat::HitReport& r) {
      seen.push_back(r.amount);
      EXPECT_EQ(r.source.get(), &target->gameObject());
    });
    target->Hit(5, true);
    target->Hit(7, false);
  }
  target->Hit(9, true);
  EXPECT_EQ(seen, (std::vector<int>{5, 7}));
  EXPECT_EQ(target->built, 2);

  // A world with no bus (no scene context): the target reports nothing and does not fail.
  engine::World bare;
  auto* lone = bare.CreateObject("Lone")->AddComponent<TestTarget>();
  bare.Run(1, kDt);
  lone->Hit(3, true);
  EXPECT_EQ(lone->built, 0);
}

TEST_F(HitReportTest, NumbersFollowTheFightsPlacementAndOnlyReportsThatShowOne) {
  auto* anchor = world.CreateObject("Anchor");
  anchor->transform().SetPosition({0, 0, 30});
  auto* numbers = world.CreateObject("Numbers")->AddComponent<AnchoredNumbers>();
  numbers->anchor = anchor;
  numbers->damageFeedback = "CombatTestNumber";
  TestTarget* target = Target();
  target->transform().SetPosition({1, 0, 28});

  target->Hit(4, false);
  ASSERT_EQ(LiveNumbers(), 1);
  DamageFeedback* number = world.FindObjectOfType<DamageFeedback>();
  EXPECT_EQ(number->gameObject().parent(), anchor);
  // The local depth comes from NumberDepth() and not from the target: its own z relative to the
  // anchor would be 28 - 30 = -2.
  EXPECT_FLOAT_EQ(number->transform().localPosition().z, 2);
  EXPECT_FLOAT_EQ(number->damage, 4);

  combat::HitReport totalOnly;
  totalOnly.amount = 10;
  // Such a report carries an amount but asks for no number, so the count stays at 1.
  totalOnly.number = false;
  bus->Fire(totalOnly);
  EXPECT_EQ(LiveNumbers(), 1);

  combat::HitReport tick;
  tick.amount = 2;
  // Damage over time takes another path: a number does appear, but it is not parented, although
  // the anchor is set.
  tick.overTime = true;
  tick.position = {5, 0, 10};
  bus->Fire(tick);
  ASSERT_EQ(LiveNumbers(), 2);
  for (auto* d : world.FindObjectsOfType<DamageFeedback>()) {
    // The first number is still alive and does have the anchor as its parent, so only the new one
    // is checked.
    if (d == number) continue;
    EXPECT_EQ(d->gameObject().parent(), nullptr);  // a tick stays where it rose
  }

  numbers->SetEnabled(false);
  // While the component is disabled a hit adds no number, and the two already shown stay.
  target->Hit(4, false);
  EXPECT_EQ(LiveNumbers(), 2);
}

TEST_F(HitReportTest, ComboTextsCountComboReportsOnceEachAcrossADisabledSpell) {
  DamageTextConfig config;
  config.comboResetTime = 1;
  // The 3 is the combo count at which this text is shown.
  config.indicatorTexts = {{"GOOD!", 3, {0, 1, 0, 1}, engine::Vec3(1), 0.3f, engine::Vec3(0)}};
  auto* texts = world.CreateObject("ComboTexts")->AddComponent<combat::ComboTexts>();
  texts->textConfig = &config;
  texts->textFeedback = "CombatTestText";
  TestTarget* target = Target();

  target->Hit(1, true);
  target->Hit(1, false);  // not a combo hit
  EXPECT_EQ(texts->hitCount, 1);
  texts->gameObject().SetActive(false);  // the fight is left
  target->Hit(1, true);
  EXPECT_EQ(texts->hitCount, 1);
  texts->gameObject().SetActive(true);  // and entered again: still one subscription
  target->Hit(1, true);
  target->Hit(1, true);
  // The count goes from 1 to 2 to 3, so the hit taken while inactive is lost but the count itself
  // survives. A second subscription made on re-entry would count each of the last two hits twice
  // and end at 5. Reaching 3 shows the one text.
  EXPECT_EQ(texts->hitCount, 3);
  EXPECT_EQ(textsShown, 1);
  // Longer than the reset time of 1 s without a combo hit, so the count starts over.
  StepSeconds(1.2f);
  EXPECT_EQ(texts->hitCount, 0);
}

}  // namespace

/*
 * Drives SFXManager in a stepped world whose null audio device records the voices it is given, so
 * a test reads what was played instead of listening. Sounds are asked for by two routes:
 * PlaySound, which holds a type back through soundPlayTimers, and PlayFromAudioSource, which plays
 * on the caller's own source and leaves those timers alone. Time moves only when a test steps the
 * world, so the checks on the gap depend on how far it was stepped between calls.
 */
#include "game/feedback/SFXManager.h"

#include <gtest/gtest.h>

#include "StoreFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/foundation/Keys.h"
#include "game/foundation/SaveManager.h"

namespace {

class SFXManagerTest : public testing_support::WorldStoreTest {
 protected:
  // Held by the fixture because the manager is given only a raw pointer to it and reads it during
  // the test body.
  AudioClipList clips{{
      {0.8f, SoundType::GateHit, {"gate_hit", 0.3f}},
      {0.5f, SoundType::WoodHit, {"wood_hit", 0.3f}},
      {1.0f, SoundType::ChestJump, {"chest_jump", 0.6f}},
      {1.0f, SoundType::Bamboo, {}},  // an entry without a clip
  }};
  SFXManager* sfx = nullptr;

  void SetUp() override {
    sfx = world.Build([&] {
      auto* m = world.CreateObject("SFXManager")->AddComponent<SFXManager>();
      m->audioClipSO = &clips;
      m->isAudioEnabled = true;
      return m;
    });
  }
  // The record grows over the whole test, so callers compare its total size or look at back() for
  // the latest voice.
  const std::vector<engine::AudioVoice>& played() {
    return world.Service<engine::AudioSystem>().nullDevice()->played();
  }
};

// The gap is 0.12 s for each type: the second GateHit at 0.05 s is dropped, the one at 0.15 s
// plays, and WoodHit in between is not held up.
TEST_F(SFXManagerTest, ATypeReplaysOnlyAfterTheGapOtherTypesPlayMeanwhile) {
  sfx->PlaySound(SoundType::GateHit, 0);
  StepSeconds(0.05f);
  sfx->PlaySound(SoundType::WoodHit, 0);
  sfx->PlaySound(SoundType::GateHit, 0);  // 0.05 s after the first
  ASSERT_EQ(played().size(), 2u);
  EXPECT_EQ(played()[0].clip.name, "gate_hit");
  EXPECT_FLOAT_EQ(played()[0].volume, 0.8f);
  EXPECT_TRUE(played()[0].oneShot);
  EXPECT_EQ(played()[1].clip.name, "wood_hit");
  StepSeconds(0.1f);  // 0.15 s after the first
  sfx->PlaySound(SoundType::GateHit, 0);
  EXPECT_EQ(played().size(), 3u);
}

// The first call from an id plays at pitch 1 and later ones stay within 3 percent of it. Steps of
// 0.2 s outlast the 0.12 s gap; with shorter ones a call would be dropped and back() would show
// the voice before it.
TEST_F(SFXManagerTest, RepeatedCallsFromOneObjectVaryThePitch) {
  const int id = 42;
  std::vector<float> pitches;
  for (int i = 0; i < 3; ++i) {
    sfx->PlaySound(SoundType::GateHit, id);
    pitches.push_back(played().back().pitch);
    StepSeconds(0.2f);
  }
  ASSERT_EQ(played().size(), 3u);
  EXPECT_FLOAT_EQ(pitches[0], 1.0f);
  for (int i = 1; i < 3; ++i) {
    EXPECT_GE(pitches[i], 0.97f);
    EXPECT_LE(pitches[i], 1.03f);
  }
  for (int i = 0; i < 2; ++i) {  // no caller object: never varied
    sfx->PlaySound(SoundType::WoodHit, 0);
    EXPECT_FLOAT_EQ(played().back().pitch, 1.0f);
    StepSeconds(0.2f);
  }
  sfx->PlaySound(SoundType::GateHit, 7);  // another object: back to 1
  EXPECT_FLOAT_EQ(played().back().pitch, 1.0f);
}

// The timer starts before the saved setting is looked at, so a muted call still uses up the gap
// and the call right after switching sounds on is silent too.
TEST_F(SFXManagerTest, SoundsSwitchedOffPlayNothingButStillStartTheTimer) {
  SaveManager::SaveValue(Keys::SOUNDS_ENABLED, false);
  sfx->PlaySound(SoundType::GateHit, 0);
  EXPECT_TRUE(played().empty());
  EXPECT_FLOAT_EQ(sfx->soundPlayTimers[SoundType::GateHit], 0.12f);
  SaveManager::SaveValue(Keys::SOUNDS_ENABLED, true);
  sfx->PlaySound(SoundType::GateHit, 0);
  EXPECT_TRUE(played().empty());  // still within the gap
}

// Unlike the saved setting, this flag stops a call before the timer is touched, and it covers both
// routes.
TEST_F(SFXManagerTest, AudioDisabledDoesNothingAtAll) {
  sfx->isAudioEnabled = false;
  sfx->PlaySound(SoundType::GateHit, 0);
  auto* own = world.CreateObject("barrel")->AddComponent<engine::AudioSource>();
  sfx->PlayFromAudioSource(own, SoundType::ChestJump);
  EXPECT_TRUE(played().empty());
  EXPECT_TRUE(sfx->soundPlayTimers.empty());
}

TEST_F(SFXManagerTest, PausedGameKeepsAThrottledTypeSilent) {
  sfx->PlaySound(SoundType::GateHit, 0);
  engine::Time::SetTimeScale(0);
  // A full second of stepping is far beyond the gap, yet at time scale 0 the timer does not run
  // down.
  StepSeconds(1);
  sfx->PlaySound(SoundType::GateHit, 0);
  EXPECT_EQ(played().size(), 1u);
  engine::Time::SetTimeScale(1);
  StepSeconds(0.15f);
  sfx->PlaySound(SoundType::GateHit, 0);
  EXPECT_EQ(played().size(), 2u);
}

// Bamboo has an entry without a clip, while PortalTransport has no entry in the list at all.
TEST_F(SFXManagerTest, MissingEntriesAndClipsAreSilent) {
  sfx->PlaySound(SoundType::Bamboo, 0);
  sfx->PlaySound(SoundType::PortalTransport, 0);
  EXPECT_TRUE(played().empty());
}

// Calls 0.05 s apart both play because this route has no gap, and a null source is ignored, which
// leaves two voices after three calls.
TEST_F(SFXManagerTest, OwnSourcePlaysEveryCallWithTheEntrysClipAndVolume) {
  auto* own = world.CreateObject("barrel")->AddComponent<engine::AudioSource>();
  sfx->PlayFromAudioSource(own, SoundType::ChestJump);
  StepSeconds(0.05f);
  sfx->PlayFromAudioSource(own, SoundType::ChestJump);
  sfx->PlayFromAudioSource(nullptr, SoundType::ChestJump);
  ASSERT_EQ(played().size(), 2u);
  EXPECT_FALSE(played()[1].oneShot);
  EXPECT_EQ(own->clip.name, "chest_jump");
  EXPECT_FLOAT_EQ(own->volume, 1.0f);
  EXPECT_TRUE(own->isPlaying());
  EXPECT_TRUE(sfx->soundPlayTimers.empty());
}

TEST_F(SFXManagerTest, ListenerIsTheMainCameraOrAWarningIsLogged) {
  // The fixture built its manager before a camera existed, so its listener is empty; the second
  // manager finds the camera as it is added.
  EXPECT_FALSE(sfx->audioListenerTr);
  engine::SceneObject* cam = world.CreateObject("Main Camera");
  cam->SetTag(Keys::TAG_MAIN_CAMERA);
  auto* second = world.CreateObject("SFX2")->AddComponent<SFXManager>();
  EXPECT_EQ(second->audioListenerTr.get(), cam);

  world.Destroy(cam);
  Step();
  engine::LogCapture log;
  world.CreateObject("SFX3")->AddComponent<SFXManager>();
  EXPECT_TRUE(
      log.Contains("There is no camera with tag 'MainCamera'. Please assign a AudioListener transform to "
                   "audioListenerTr"));
}

TEST_F(SFXManagerTest, NoneIsMadeOnDemandAndABareOneHasASourceAndTheShippedCatalogue) {
  SFXManager::Init();
  world.Destroy(&sfx->gameObject());
  Step();
  // With the earlier manager gone, I() throws instead of creating one.
  EXPECT_THROW(SFXManager::I(), SingletonError);
  world.CreateObject("SFXManager")->AddComponent<SFXManager>();  // as the feedback installer makes it
  SFXManager* made = SFXManager::I();
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(made->source);
  made->isAudioEnabled = true;
  // No audioClipSO was assigned here, so this clip name has to come from the shipped catalogue.
  made->PlaySound(SoundType::ArenaPlayerGetDamage, 3);
  ASSERT_EQ(played().size(), 1u);
  EXPECT_EQ(played()[0].clip.name, "sfx_arena_player_get_damage");
  SFXManager::Init();
}

}  // namespace

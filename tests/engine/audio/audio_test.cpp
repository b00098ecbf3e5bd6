/*
 * Checks how audio sources keep their playing state and what they hand to the device. The null
 * device records plays and stops, so the tests read those lists instead of listening, while
 * stepping the world moves playback time on.
 */
#include "engine/audio/Audio.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "support/WorldFixture.h"

namespace {

class AudioTest : public testing_support::WorldTest {
 protected:
  engine::AudioSource* MakeSource(float clipLength, bool loop = false) {
    auto* src = world.CreateObject("speaker")->AddComponent<engine::AudioSource>();
    src->clip = {"hit", clipLength};
    src->loop = loop;
    return src;
  }
  engine::NullAudioDevice& device() { return *world.Service<engine::AudioSystem>().nullDevice(); }
};

TEST_F(AudioTest, ClipPlaysForItsLengthAtItsPitchOnRealTime) {
  auto* src = MakeSource(0.5f);
  src->pitch = 2;
  src->Play();
  EXPECT_TRUE(src->isPlaying());
  engine::Time::SetTimeScale(0);  // a paused game keeps its sounds going
  Step(10);
  EXPECT_TRUE(src->isPlaying());
  // Pitch 2 uses up the 0.5 s clip in 0.25 s, or 15 frames; the first 10 reached only 0.33 s of
  // it.
  Step(6);  // 16 frames of 1/60 s at pitch 2 run past 0.5 s of clip
  EXPECT_FALSE(src->isPlaying());
  ASSERT_EQ(device().played().size(), 1u);
  EXPECT_EQ(device().played()[0].clip.name, "hit");
  EXPECT_FLOAT_EQ(device().played()[0].pitch, 2);
}

TEST_F(AudioTest, LoopPlaysUntilStoppedAndStopReachesTheDevice) {
  auto* src = MakeSource(0.1f, true);
  src->Play();
  // Ten times the clip's length, so only looping can keep it playing.
  Step(60);
  EXPECT_TRUE(src->isPlaying());
  src->Stop();
  EXPECT_FALSE(src->isPlaying());
  ASSERT_EQ(device().stopped().size(), 1u);
  EXPECT_EQ(device().stopped()[0], static_cast<std::uint64_t>(src->GetInstanceID()));
}

TEST_F(AudioTest, PlayRestartsAndOneShotsOverlapWithoutChangingState) {
  auto* src = MakeSource(1.0f);
  src->volume = 0.5f;
  src->PlayOneShot({"ding", 0.2f}, 0.4f);
  EXPECT_FALSE(src->isPlaying());
  src->Play();
  Step(30);
  src->Play();  // from the start again
  // 70 frames since the first Play exceed the 1 s clip, but only 40 since the second, so it still
  // plays only if the restart reset its position.
  Step(40);
  EXPECT_TRUE(src->isPlaying());
  ASSERT_EQ(device().played().size(), 3u);
  EXPECT_TRUE(device().played()[0].oneShot);
  // The source's volume times the shot's: 0.5 * 0.4.
  EXPECT_FLOAT_EQ(device().played()[0].volume, 0.2f);
  // The one stop comes from the second Play ending the first.
  EXPECT_EQ(device().stopped().size(), 1u);
}

TEST_F(AudioTest, EmptyClipPlaysNothingAndDisablingStops) {
  auto* src = MakeSource(1.0f);
  src->PlayOneShot({}, 1);
  src->clip = {};
  src->Play();
  EXPECT_TRUE(device().played().empty());
  src->clip = {"hum", 5};
  src->Play();
  // No step runs after Play, so the clip cannot have ended by itself.
  src->gameObject().SetActive(false);
  EXPECT_FALSE(src->isPlaying());
}

}  // namespace

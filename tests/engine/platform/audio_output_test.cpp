// Generated tones and the mixer behind the desktop's audio device.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/World.h"
#include "engine/platform/AudioOutput.h"
#include "engine/platform/Mixer.h"
#include "engine/platform/ToneSynth.h"

namespace {

using engine::platform::Mixer;
using engine::platform::MixRequest;
using engine::platform::ToneFor;

TEST(ToneSynthTest, EachNameHasItsOwnStableToneInAnAudibleRange) {
  const std::vector<std::string> names = {"ShieldEnemyHit", "GateHit",         "CollectSword", "WoodHit",
                                          "RockHit",        "IronHit",         "GoldHit",      "DiamondHit",
                                          "GatePositive",   "GateNegative",    "ButtonClick",  "ChestOpen",
                                          "OnMoneyCollect", "PortalTransport", "MergeSwords",  "EnemySlice"};
  std::set<std::pair<int, int>> seen;  // (pitch in cents, second note in cents): heard apart
  for (const auto& n : names) {
    // A second call with the same name must give an equal tone, so nothing random or counted may
    // feed into it.
    auto t = ToneFor(n);
    EXPECT_EQ(t, ToneFor(n));
    EXPECT_GE(t.frequency, 250);
    EXPECT_LE(t.frequency, 1500);
    EXPECT_GT(t.seconds, 0.05f);
    EXPECT_LT(t.seconds, 0.3f);
    // Pitch is rounded to steps of 25 cents and the glide to whole semitones, so tones that differ
    // by less than that can count as the same. 500 Hz gives 10758.9 / 25, rounded to 430, and 1000
    // Hz, an octave up, gives 478. Two names may share a starting pitch if their second notes lie
    // at different intervals.
    int cents = static_cast<int>(std::lround(1200 * std::log2(t.frequency) / 25));
    int interval = static_cast<int>(std::lround(1200 * std::log2(t.glideTo / t.frequency) / 100));
    EXPECT_TRUE(seen.insert({cents, interval}).second) << n << " sounds like another name";
  }
}

TEST(ToneSynthTest, ToneStartsAndEndsQuietlyWithoutClipping) {
  auto samples = engine::platform::RenderTone(ToneFor("ButtonClick"), 44100);
  // This has to stop the test on failure, because front() and back() on an empty vector are
  // undefined.
  ASSERT_GT(samples.size(), 1000u);
  // A tone that began or ended away from zero would be heard as a click.
  EXPECT_LT(std::fabs(samples.front()), 0.01f);
  EXPECT_LT(std::fabs(samples.back()), 0.01f);
  float peak = 0;
  for (float s : samples) peak = std::max(peak, std::fabs(s));
  EXPECT_GT(peak, 0.1f);
  EXPECT_LE(peak, 1.0f);
}

class MixerTest : public ::testing::Test {
 protected:
  static constexpr int kRate = 8000;
  // Declared before the mixer because the mixer's loader writes to it. "Recorded" loads as 800
  // samples of 0.25, a tenth of a second at kRate; for other names the loader returns nothing and
  // the mixer still plays them.
  std::vector<std::string> loaded;
  Mixer mixer{kRate, [this](const std::string& clip) -> std::optional<std::vector<float>> {
                loaded.push_back(clip);
                if (clip == "Recorded") return std::vector<float>(kRate / 10, 0.25f);
                return std::nullopt;
              }};
  std::vector<float> Pull(int frames) {
    // The buffer starts at 9.0, a value no clamped mix can produce, so frames that Mix failed to
    // write would show up, silent ones included.
    std::vector<float> out(static_cast<std::size_t>(frames), 9.0f);
    mixer.Mix(out.data(), frames);
    return out;
  }
};

TEST_F(MixerTest, ASourcePlaysOneClipAtATimeWhileOneShotsOverlap) {
  mixer.Play({1, "GateHit"});
  mixer.Play({1, "GoldHit"});  // replaces GateHit on source 1
  EXPECT_EQ(mixer.playing(), 1);
  // Both one-shots carry source 1 yet replace neither its clip nor each other: GoldHit, two clicks
  // and source 2's GateHit make four.
  mixer.Play({1, "ButtonClick", 0, 1, 1, false, true});
  mixer.Play({1, "ButtonClick", 0, 1, 1, false, true});
  mixer.Play({2, "GateHit"});
  EXPECT_EQ(mixer.playing(), 4);
  mixer.Stop(1);  // one-shots play out
  EXPECT_EQ(mixer.playing(), 3);
  Pull(kRate);  // a second: every generated tone has ended
  EXPECT_EQ(mixer.playing(), 0);
}

TEST_F(MixerTest, RecordingsAreLoadedOnceAndMixedAtTheirVolume) {
  mixer.Play({1, "Recorded", 0, 0.5f});
  mixer.Play({1, "Recorded", 0, 0.5f});
  auto out = Pull(100);
  // The second Play replaced the first on source 1, so one voice is heard: 0.25 * 0.5 = 0.125. Two
  // voices would give 0.25.
  EXPECT_FLOAT_EQ(out[10], 0.125f);
  EXPECT_EQ(std::count(loaded.begin(), loaded.end(), "Recorded"), 1);
  mixer.Play({2, ""});  // no clip: nothing
  EXPECT_EQ(mixer.playing(), 1);
}

TEST_F(MixerTest, LoopsKeepPlayingUntilStoppedAndLoudMixesAreClamped) {
  mixer.Play({1, "Recorded", 0.1f, 1, 1, true});
  // Eight more sources join the loop, so the raw sum is 9 * 0.25 = 2.25, which must come out as
  // 1.0. The 400 frames pulled next are half of the recording, so all nine are still sounding.
  for (int s = 2; s < 10; ++s) mixer.Play({static_cast<std::uint64_t>(s), "Recorded"});
  auto out = Pull(kRate / 20);
  EXPECT_FLOAT_EQ(*std::max_element(out.begin(), out.end()), 1.0f);
  Pull(kRate);
  EXPECT_EQ(mixer.playing(), 1);
  EXPECT_FLOAT_EQ(Pull(10)[0], 0.25f);
  mixer.Stop(1);
  EXPECT_EQ(mixer.playing(), 0);
  EXPECT_EQ(Pull(10)[0], 0.0f);
}

}  // namespace

namespace {

// The engine's audio sources reach the desktop mixer.
TEST(AudioOutputTest, AudioSourcesPlayThroughTheMixer) {
  engine::World world;
  // Built without a loader, so no recording is needed for a clip to count as playing.
  Mixer mixer(8000);
  world.Service<engine::AudioSystem>().SetDevice(engine::platform::MakeAudioDevice(mixer));
  auto* source = world.CreateObject("Speaker")->AddComponent<engine::AudioSource>();
  source->clip = {"MoveConveyor", 1.0f};
  source->loop = true;
  source->Play();
  source->PlayOneShot({"ButtonClick", 0.2f});
  EXPECT_EQ(mixer.playing(), 2);
  source->Stop();
  EXPECT_EQ(mixer.playing(), 1) << "the one-shot plays out";
}

}  // namespace

// The synthesised game sounds: one for every sound the game plays, each a playable WAV of a
// length that suits its event, audible, unclipped, without clicks, and made the same way on
// every build.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <string>

#include "AudioStats.h"
#include "USoundEffects.h"
#include "USoundNames.h"
#include "USynth.h"
#include "UWavFile.h"

namespace dorvessa {
namespace {

// Longest a sound may last, in ms. A synchronous sound holds the game: the card sound is
// heard for every card of a deal. The clock ticks every second.
int LongestMs(std::string_view name, bool synchronous) {
  static const std::map<std::string, int, std::less<>> Limits = {
      {"WHodsDo", 250}, {"STimerA", 200}, {"STimerB", 250}, {"WOpenFo", 700}, {"WToMenK", 900}};
  if (const auto it = Limits.find(name); it != Limits.end()) return it->second;
  return synchronous ? 800 : 4500;
}

TEST(SoundEffects, EveryGameSoundIsAPlayableWavThatFitsItsEvent) {
  std::map<std::vector<int16_t>, std::string> seen;
  for (const TGameSound& sound : GameSounds()) {
    SCOPED_TRACE(sound.FName);
    const std::vector<int16_t> samples = MakeSoundEffect(sound.FName);
    ASSERT_FALSE(samples.empty());
    const std::vector<uint8_t> wav = MakeWav(samples, 1, SoundRate);
    const auto info = ParseWav(wav);
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->Channels, 1);
    EXPECT_EQ(info->BitsPerSample, 16);
    EXPECT_GE(info->DurationMs(), 40);
    EXPECT_LE(info->DurationMs(), LongestMs(sound.FName, sound.FSynchronous));

    const test::TLevels all = test::Levels(samples);
    EXPECT_GT(all.Peak, 0.3);  // audible
    EXPECT_LT(all.Peak, 0.9);  // headroom
    EXPECT_EQ(all.FullScale, 0u);
    EXPECT_GT(all.Rms, 0.02);
    // Starts and ends at rest: no click when it is cut in or out.
    EXPECT_LT(std::abs(samples.front()), 330);
    EXPECT_LT(std::abs(samples.back()), 330);
    // No DC offset (it would thump through the speaker).
    double mean = 0;
    for (const int16_t s : samples) mean += s;
    EXPECT_LT(std::abs(mean / static_cast<double>(samples.size())), 100.0);

    EXPECT_EQ(MakeSoundEffect(sound.FName), samples) << "not the same on a second build";
    const auto [it, fresh] = seen.emplace(samples, sound.FName);
    EXPECT_TRUE(fresh) << "sounds the same as " << it->second;
  }
  EXPECT_TRUE(MakeSoundEffect("WNoSuch").empty());
}

// A sine of `hz` through a filter: the gain after it settles.
double Gain(TBiquad filter, float hz) {
  double top = 0;
  for (int i = 0; i < 4000; ++i) {
    const float x = std::sin(2 * std::numbers::pi_v<float> * hz * static_cast<float>(i) /
                             static_cast<float>(SoundRate));
    const float y = filter.Process(x);
    if (i > 2000) top = std::max(top, static_cast<double>(std::abs(y)));
  }
  return top;
}

TEST(SoundEffects, FiltersPassAndStopTheRightBands) {
  struct Case {
    const char* name;
    TBiquad filter;
    float hz;
    double low, high;
  };
  const Case cases[] = {
      {"low-pass passes lows", TBiquad::LowPass(1000, 0.707f), 100, 0.95, 1.05},
      {"low-pass stops highs", TBiquad::LowPass(1000, 0.707f), 8000, 0.0, 0.05},
      {"high-pass passes highs", TBiquad::HighPass(1000, 0.707f), 8000, 0.95, 1.05},
      {"high-pass stops lows", TBiquad::HighPass(1000, 0.707f), 100, 0.0, 0.05},
      {"band-pass passes its centre", TBiquad::BandPass(2000, 2.0f), 2000, 0.95, 1.05},
      {"band-pass stops an octave off", TBiquad::BandPass(2000, 2.0f), 500, 0.0, 0.2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const double g = Gain(c.filter, c.hz);
    EXPECT_GE(g, c.low);
    EXPECT_LE(g, c.high);
  }
}

TEST(SoundEffects, FinishSetsThePeakAndTrimsTheSilentTail) {
  TSignal s(SoundRate, 0.0f);  // one second: a tenth of a second of tone, then silence
  for (std::size_t i = 0; i < SoundRate / 10; ++i) {
    s[i] = 0.2f * std::sin(static_cast<float>(i) * 0.3f);
  }
  const std::vector<int16_t> out = Finish(s, 0.5f);
  EXPECT_LT(out.size(), SoundRate / 10 + SoundRate / 100);
  EXPECT_GT(out.size(), SoundRate / 20);
  EXPECT_NEAR(test::Levels(out).Peak, 0.5, 0.02);
  EXPECT_EQ(out.back(), 0);
}

}  // namespace
}  // namespace dorvessa

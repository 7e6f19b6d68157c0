// The spoken card names: every voice of the phrase table exists in the installed espeak-ng and
// speaks a card's name at a sensible length; the finishing of a phrase cuts its silence.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>

#include "AudioStats.h"
#include "UCardPhrases.h"
#include "UVoiceSynth.h"

namespace dorvessa {
namespace {

TEST(Voices, EveryLanguageSpeaksTheAceOfSpades) {
  std::ifstream in(DORVESSA_CARD_PHRASES, std::ios::binary);
  const TCardPhrases table = ReadCardPhrases(
      std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
  ASSERT_TRUE(table.Problems.empty());
  std::string error;
  ASSERT_TRUE(StartSpeech(error)) << error;
  for (int l = 0; l < LanguageCount; ++l) {
    const std::string& voice = table.Voices[static_cast<std::size_t>(l)];
    SCOPED_TRACE(voice);
    const auto spoken = Speak(voice, table.Phrases.at("Pi5A")[static_cast<std::size_t>(l)], error);
    ASSERT_TRUE(spoken.has_value()) << error;
    const double seconds = static_cast<double>(spoken->size()) / SpeechRate;
    EXPECT_GT(seconds, 0.4);
    EXPECT_LT(seconds, 2.5);
    EXPECT_NEAR(test::Levels(*spoken).Peak, 0.7, 0.02);
  }
  EXPECT_FALSE(Speak("no-such-voice", "ace of spades", error).has_value());
  EXPECT_NE(error.find("no-such-voice"), std::string::npos);
}

TEST(Voices, PolishingCutsTheSilenceAroundAPhrase) {
  // Half a second of quiet hiss, 0.3 s of a vowel-like tone, a second of quiet hiss.
  constexpr int Rate = static_cast<int>(SpeechRate);
  std::vector<int16_t> raw;
  for (int i = 0; i < Rate / 2; ++i) raw.push_back(static_cast<int16_t>(i % 7 - 3));
  for (int i = 0; i < Rate * 3 / 10; ++i) {
    raw.push_back(static_cast<int16_t>(8000 * std::sin(i * 0.05)));
  }
  for (int i = 0; i < Rate; ++i) raw.push_back(static_cast<int16_t>(i % 5 - 2));
  const std::vector<int16_t> polished = PolishSpeech(raw, SpeechRate);
  const double seconds = static_cast<double>(polished.size()) / SpeechRate;
  EXPECT_GT(seconds, 0.3);
  EXPECT_LT(seconds, 0.4);
  EXPECT_NEAR(test::Levels(polished).Peak, 0.7, 0.02);
  EXPECT_TRUE(PolishSpeech(std::vector<int16_t>(SpeechRate, 3), SpeechRate).empty());
}

}  // namespace
}  // namespace dorvessa

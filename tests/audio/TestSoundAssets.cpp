// The packed resource libraries of a build: the own archive holds every sound the game plays
// and the song, the voice library every card in every language, all playable. Skipped until
// the asset build has run.
#include <gtest/gtest.h>

#include <filesystem>

#include "AudioStats.h"
#include "UAssetNames.h"
#include "UResourceLibrary.h"
#include "USoundNames.h"
#include "UWavFile.h"
#include "UWords.h"

namespace dorvessa {
namespace {

const std::filesystem::path Data = DORVESSA_DATA_DIR;

// Checks a WAV resource and returns its length in ms (0 when it is no WAV).
int CheckWav(const std::vector<uint8_t>& bytes) {
  const auto info = ParseWav(bytes);
  if (!info) return 0;
  EXPECT_EQ(info->BitsPerSample, 16);
  const auto* samples = reinterpret_cast<const int16_t*>(bytes.data() + info->DataOffset);
  const test::TLevels l = test::Levels({samples, info->DataSize / 2});
  EXPECT_GT(l.Peak, 0.25);
  EXPECT_EQ(l.FullScale, 0u);
  return info->DurationMs();
}

TEST(SoundAssets, TheOwnArchiveHoldsEverySoundAndTheSong) {
  const auto own = TResourceLibrary::OpenFile(Data / "Dorvessa4Own.zip");
  if (!own) GTEST_SKIP() << "no asset build yet";
  for (const TGameSound& sound : GameSounds()) {
    SCOPED_TRACE(sound.FName);
    const auto bytes = own->Find(ResRcData, sound.FName);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_GT(CheckWav(*bytes), 0);
  }
  const auto song = own->Find(ResRcData, MusicResourceName);
  ASSERT_TRUE(song.has_value());
  ASSERT_GT(song->size(), 1000u);
  EXPECT_EQ(std::string(song->begin(), song->begin() + 4), "MThd");
}

TEST(SoundAssets, TheVoiceLibrarySpeaksEveryCardInEveryLanguage) {
  const auto voices = TResourceLibrary::OpenFile(Data / VoiceLibraryFile);
  if (!voices) GTEST_SKIP() << "no asset build yet";
  for (int l = 0; l < LanguageCount; ++l) {
    for (int n = 1; n <= 52; ++n) {
      const std::string name = VoiceResourceName(CardOfNumber(n), l);
      SCOPED_TRACE(name);
      const auto bytes = voices->Find(ResRcData, name);
      ASSERT_TRUE(bytes.has_value());
      const int ms = CheckWav(*bytes);
      EXPECT_GT(ms, 300);
      EXPECT_LT(ms, 3000);
    }
  }
}

}  // namespace
}  // namespace dorvessa

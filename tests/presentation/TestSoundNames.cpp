// The names of the spoken card recordings: the card's asset name, "Voice" and the voice suffix
// of the language, which for Japanese and Korean differs from the picture suffix.
#include <gtest/gtest.h>

#include "USoundNames.h"

namespace dorvessa {
namespace {

TEST(SoundNames, VoiceRecordingsFollowCardAndLanguage) {
  struct Case {
    TCard card;
    int language;
    const char* name;
  };
  const Case cases[] = {
      {TCard{RankTen, SuitClubs}, 0, "Kr10VoiceEng"},
      {TCard{RankQueen, SuitDiamonds}, 3, "Bu3QVoiceFra"},
      {TCard{RankAce, SuitSpades}, 1, "Pi5AVoiceRus"},
      {TCard{'2', SuitHearts}, 5, "Ch02VoiceChi"},
      {TCard{RankJack, SuitHearts}, 8, "Ch2JVoiceJap"},  // pictures use "Eng" here
      {TCard{RankKing, SuitClubs}, 9, "Kr4KVoiceKor"},
      {TCard{'7', SuitSpades}, 10, "Pi07VoiceEng"},  // no such language: English
      {EmptyCard, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(VoiceResourceName(c.card, c.language), c.name);
  }
}

}  // namespace
}  // namespace dorvessa

// The answer formats: markers, number answers, single records, record lists, field conversion.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "UAnswerRecords.h"
#include "UAnswers.h"

namespace dorvessa {
namespace {

// Both readers take the digits after the last '$', but never the answer's final character. So
// "$17" yields only "1", while "$17\n" yields 17 because the line break is the character dropped.
TEST(AnswersTest, NumberAnswerNeverTakesTheLastCharacter) {
  struct Case {
    std::string answer;
    std::optional<int32_t> number;
  };
  // The run must fit an int32. 2147483647 is accepted, and eleven nines are refused rather than
  // wrapped.
  const Case cases[] = {
      {"$17", 1},                  // the last character is not part of the number
      {"$17\n", 17},               // the service ends a number with a line break
      {"ok$3$42\n", 42},           // the last "$" counts
      {"$42\n$", 42},              // a "$" that is the last character is not used
      {"$12ab\n", 12},             // the run ends at the first non-digit
      {"$\n", std::nullopt},       // an empty run
      {"$a1\n", std::nullopt},     // no digit right after the "$"
      {"17\n", std::nullopt},      // no "$"
      {"$", std::nullopt},         // nothing at all
      {"", std::nullopt},          //
      {"$99999999999\n", std::nullopt},  // too large for a number of the service
      {"$2147483647\n", 2147483647},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    EXPECT_EQ(ReadNumberAnswer(c.answer), c.number);
    const TAnswer<int32_t> read = ReadNumber(c.answer);
    EXPECT_EQ(read.Ok, c.number.has_value());
    // ReadNumber reports failure as Ok false with Value -1, which is what value_or(-1) checks.
    EXPECT_EQ(read.Value, c.number.value_or(-1));
  }
}

// SingleRecordText takes the text after the first '$' up to the closing '$'. Without a closing
// '$', the answer's last character is dropped instead: "$a b c" loses 'c', and "$a b c\n" loses
// only the line break.
TEST(AnswersTest, SingleRecordNeedsItsClosingDollar) {
  struct Case {
    std::string answer;
    std::optional<std::string> record;
  };
  const Case cases[] = {
      {"ok$a b c$\n", "a b c"},
      {"$a b c", "a b "},  // without the closing "$" the last character is lost
      {"$a b c\n", "a b c"},
      {"$$", ""},
      {"$", ""},
      {"no record", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    const auto record = SingleRecordText(c.answer);
    ASSERT_EQ(record.has_value(), c.record.has_value());
    if (record) {
      EXPECT_EQ(std::string(*record), *c.record);
    }
  }
}

TEST(AnswersTest, RecordListReadsAtMostTenRecordsClosedByStars) {
  std::string eleven;
  // Builds "$r1*$r2*…$r11*\n". The eleventh record is ignored, so a list never holds more than ten
  // texts.
  for (int i = 1; i <= 11; ++i) eleven += "$r" + std::to_string(i) + "*";
  eleven += "\n";
  const auto texts = RecordListTexts(eleven);
  ASSERT_EQ(texts.size(), 10u);
  EXPECT_EQ(texts.front(), "r1");
  EXPECT_EQ(texts.back(), "r10");
  // Without its "*" the last record loses the answer's last character.
  const auto open = RecordListTexts("$a b*$c d");
  ASSERT_EQ(open.size(), 2u);
  EXPECT_EQ(open[1], "c ");
  // A "$" as the last character opens nothing.
  EXPECT_EQ(RecordListTexts("$a*$").size(), 1u);
}

// "a  c" split on blanks: field 1 is "a", the empty stretch between the two blanks is field 2, and
// "c" is field 3. Index 0 and any index past the end give "".
TEST(AnswersTest, FieldsAreNumberedFromOneAndTwoSeparatorsGiveAnEmptyField) {
  const TFields f("a  c", ' ');
  EXPECT_EQ(f.Field(1), "a");
  EXPECT_EQ(f.Field(2), "");
  EXPECT_EQ(f.Field(3), "c");
  EXPECT_EQ(f.Field(4), "");  // past the end
  EXPECT_EQ(f.Field(0), "");
}

TEST(AnswersTest, IntegersConvertStrictlyAndRealsTakeAnySeparator) {
  struct IntCase {
    const char* text;
    std::optional<int32_t> value;
  };
  // ReadServiceInt accepts only an optional sign followed by digits that fit an int32. A leading
  // blank, a lone sign or any other character refuses the text. So "2147483648" fails, while
  // "-2147483648" gives INT32_MIN.
  for (const IntCase& c : std::initializer_list<IntCase>{{"12", 12},
                                                        {"-7", -7},
                                                        {"+3", 3},
                                                        {"12a", std::nullopt},
                                                        {"", std::nullopt},
                                                        {"-", std::nullopt},
                                                        {" 1", std::nullopt},
                                                        {"2147483648", std::nullopt},
                                                        {"-2147483648", INT32_MIN},
                                                        {"$1A", std::nullopt}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ReadServiceInt(c.text), c.value);
  }
  struct RealCase {
    const char* text;
    std::optional<double> value;
  };
  // ReadServiceReal takes '.' or ',' as the decimal separator and allows blanks around the number.
  // Any second separator refuses the text ("1.2.3"), and a non-digit in the middle is read as the
  // separator, so "1e5" gives 1.5.
  for (const RealCase& c : std::initializer_list<RealCase>{{"12.5", 12.5},
                                                          {"12,5", 12.5},
                                                          {"-4.8", -4.8},
                                                          {"7", 7.0},
                                                          {" 1.5 ", 1.5},
                                                          {"1.2.3", std::nullopt},
                                                          {"abc", std::nullopt},
                                                          {"nan", std::nullopt},
                                                          {"1e5", 1.5},  // every other character is a separator
                                                          {"", std::nullopt},
                                                          {"-", std::nullopt}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ReadServiceReal(c.text), c.value);
  }
}

TEST(AnswersTest, MarkersOfTheRegistrationAndThePlaceTake) {
  struct Case {
    const char* answer;
    int registered;
    int place;
  };
  // The two readers share markers but number them differently. "ok" gives 0 for both. "is" gives 1
  // for a registration and 2 for a place take. Anything else, even "o", gives 2 and 1. Where both
  // markers appear, "is" is the one used.
  const Case cases[] = {
      {"ok\n", 0, 0},
      {"is\n", 1, 2},
      {"ok is\n", 1, 2},  // "is" wins over "ok"
      {"\n", 2, 1},
      {"", 2, 1},
      {"o", 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    EXPECT_EQ(ReadRegisterAnswer(c.answer), c.registered);
    EXPECT_EQ(ReadPlaceTakeAnswer(c.answer), c.place);
  }
}

// A player from Nord or Reno: "no" inside the record is the record's text, not the marker.
TEST(AnswersTest, LogInLooksForNoOutsideTheRecordOnly) {
  // Twelve fields separated by blanks; the tenth field, 15, becomes R04.
  const std::string record =
      "Reno USA 3-034 M a@b.c 01.02.2024 xxx xxx xxx 15 0 0";
  const auto reno = ReadLogInAnswer("ok$" + record + "$\n");
  ASSERT_TRUE(reno.Ok);
  EXPECT_EQ(reno.Value.City, "Reno");
  EXPECT_EQ(reno.Value.Country1, "USA");
  EXPECT_EQ(reno.Value.Country2, "3-034");
  EXPECT_EQ(reno.Value.Sex, 'M');
  EXPECT_EQ(reno.Value.EMail, "a@b.c");
  EXPECT_EQ(reno.Value.DateR, "01.02.2024");
  EXPECT_EQ(reno.Value.R04, 15);
  const auto nord = ReadLogInAnswer("$Nord Norway 1-035 W nord@no.no 01.02.2024 xxx xxx xxx 0 0 0$");
  ASSERT_TRUE(nord.Ok);
  EXPECT_EQ(nord.Value.City, "Nord");
  EXPECT_EQ(nord.Value.Sex, 'W');
  // The refusal itself.
  EXPECT_FALSE(ReadLogInAnswer("no\n").Ok);
  // "no" before the record refuses the answer even though a record follows.
  EXPECT_FALSE(ReadLogInAnswer("no$Reno$\n").Ok);
  // No record: success with the defaults.
  const auto bare = ReadLogInAnswer("ok\n");
  ASSERT_TRUE(bare.Ok);
  EXPECT_EQ(bare.Value, TQelUser{});
  // A bad integer refuses the whole answer.
  EXPECT_FALSE(ReadLogInAnswer("$Reno USA 3-034 M a@b.c d xxx xxx xxx 1x 0 0$").Ok);
}

TEST(AnswersTest, CardAndQelsReadsAlsoIgnoreNoInsideTheRecord) {
  const auto card = ReadInfoAnswer("$Ann~Lee~I know Nord~1~e~w~s~o~v~t~f~tw~in~yt$\n");
  ASSERT_TRUE(card.Ok);
  EXPECT_EQ(card.Value.About, "I know Nord");
  EXPECT_EQ(card.Value.WebSite, "w");
  EXPECT_EQ(card.Value.Skype, "s");
  EXPECT_EQ(card.Value.YouTube, "yt");
  EXPECT_FALSE(ReadInfoAnswer("no\n").Ok);
  EXPECT_EQ(ReadQelsAnswer("$125$\n").Value, 125);
  EXPECT_FALSE(ReadQelsAnswer("no\n").Ok);
  // A QelS record must hold a strict integer; "12a" refuses it.
  EXPECT_FALSE(ReadQelsAnswer("$12a$\n").Ok);
}

TEST(AnswersTest, RatingTopTenTakesTheCountryCodeAndTheSeventhField) {
  // Records are split on '*'. Country takes the code in field 5, not the country name in field 4,
  // and Rating takes field 7 with either separator, so "3,25" gives 3.25.
  const auto top = ReadTopTenAnswer("$1 Ann Paris France 1-015 W 12.5*$2 Bob Oslo Norway 1-035 M 3,25*\n");
  ASSERT_TRUE(top.Ok);
  EXPECT_EQ(top.Value[0].Nick, "Ann");
  EXPECT_EQ(top.Value[0].City, "Paris");
  EXPECT_EQ(top.Value[0].Country, "1-015");
  EXPECT_EQ(top.Value[0].Sex, 'W');
  EXPECT_DOUBLE_EQ(top.Value[0].Rating, 12.5);
  EXPECT_EQ(top.Value[1].Country, "1-035");
  EXPECT_DOUBLE_EQ(top.Value[1].Rating, 3.25);
  // Only two records came, so the third slot keeps a default-built TQelTop10.
  EXPECT_EQ(top.Value[2], TQelTop10{});
}

TEST(AnswersTest, RecordTableFailsWholeOnABadIntegerAndKeepsDefaultsBelow) {
  // The gid argument, 68, is written into every row, including rows the answer did not fill. Those
  // rows keep Nick "#" and R10 "#*".
  const auto table = ReadRecordTableAnswer("$1 x 250 Ann 1-015 Paris M 5.7f t1 hello*\n", 68);
  ASSERT_TRUE(table.Ok);
  EXPECT_EQ(table.Value[0].Place, 1);
  EXPECT_EQ(table.Value[0].Score, 250);
  EXPECT_EQ(table.Value[0].Nick, "Ann");
  EXPECT_EQ(table.Value[0].Country, "1-015");
  EXPECT_EQ(table.Value[0].City, "Paris");
  EXPECT_EQ(table.Value[0].R10, "hello");
  EXPECT_EQ(table.Value[0].GID, 68);
  EXPECT_EQ(table.Value[1].Nick, "#");  // an empty row
  EXPECT_EQ(table.Value[1].R10, "#*");
  EXPECT_EQ(table.Value[1].GID, 68);
  // "12a" in the score field (field 3) fails the whole table.
  EXPECT_FALSE(ReadRecordTableAnswer("$1 x 12a Ann 1-015 Paris M v t h*\n", 68).Ok);
  // An answer with no rows is still accepted, with every row at its defaults.
  EXPECT_TRUE(ReadRecordTableAnswer("\n", 68).Ok);  // no rows at all
}

TEST(AnswersTest, TablesFillFromTheTenthAndPlacesComeInGroupsOfEight) {
  std::string record = "$x 10.0.0.1 25700 Y 0 r";
  for (int p = 1; p <= 4; ++p)
    record += " N" + std::to_string(p) + " " + std::to_string(p * 10) + " " +
              std::to_string(p) + " " + std::to_string(p + 100) + " C" + std::to_string(p) +
              " T" + std::to_string(p) + " W 1.2.3." + std::to_string(p);
  // Three records land in tables 10, 9 and 8, in that order: the first record fills the last slot
  // and each next one fills the slot below it.
  const auto tables = ReadTablesAnswer(record + "*" + record + "*" + record + "*\n");
  ASSERT_TRUE(tables.Ok);
  for (int t : {10, 9, 8}) {
    SCOPED_TRACE(t);
    const TQelTable_4& table = tables.Value[static_cast<std::size_t>(t - 1)];
    EXPECT_EQ(table.IP, "10.0.0.1");
    EXPECT_EQ(table.Port, 25700);
    EXPECT_EQ(table.Free, "Y");
    EXPECT_EQ(table.Places[2].Nick, "N3");
    EXPECT_EQ(table.Places[2].Score, 30);
    EXPECT_EQ(table.Places[2].Rating, 103);
    EXPECT_EQ(table.Places[3].IP, "1.2.3.4");
    EXPECT_EQ(table.Places[3].Sex, 'W');
  }
  EXPECT_EQ(tables.Value[6], TQelTable_4{});  // table 7 keeps its defaults
  EXPECT_EQ(tables.Value[0].IP, "0.0.0.0");
}

TEST(AnswersTest, SmallRecordsOfTheTablesAndStatistics) {
  const auto client = ReadClientAnswer("$Ann 10 4 -3 France Paris W 1.2.3.4$\n");
  ASSERT_TRUE(client.Ok);
  EXPECT_EQ(client.Value.Rating, -3);
  EXPECT_EQ(client.Value.IP, "1.2.3.4");
  const auto info = ReadServerInfoAnswer("$Y Tournament_at_eight$\n");
  ASSERT_TRUE(info.Ok);
  EXPECT_EQ(info.Value.ServerOn, 'Y');
  // Underscores in the server text come back as blanks.
  EXPECT_EQ(info.Value.ServerInfoText, "Tournament at eight");
  const auto rating = ReadClientRatingAnswer("$12 40 7$\n");
  EXPECT_EQ(rating.Value, (TClientRating{12, 40, 7}));
  // Three integers are required; with only two, the whole answer is refused.
  EXPECT_FALSE(ReadClientRatingAnswer("$12 40$\n").Ok);  // a missing integer
  const auto tour = ReadTourTopTenAnswer("$1 Ann Paris 1-015 W 880*\n", 68);
  EXPECT_EQ(tour.Value[0].Score, 880);
  // In a tour row, the sex field (field 5) lands in R07 and field 6 is the score.
  EXPECT_EQ(tour.Value[0].R07, "W");
  const auto stats =
      ReadStatsAnswer("$10 5 2 Ann 1 2 3 4 5 6 7 8 9 10 11 12 0 z*\n");
  ASSERT_TRUE(stats.Ok);
  EXPECT_EQ(stats.Value.Stat4, "Ann");
  EXPECT_EQ(stats.Value.StatX[11], 12);
  EXPECT_EQ(stats.Value.StatZ, "z");
  EXPECT_FALSE(ReadStatsAnswer("\n").Ok);
}

TEST(AnswersTest, StatisticsSavesAndTheNewsNumber) {
  struct Case {
    const char* answer;
    bool accepted;
  };
  // The accepted cases have " ok#" directly after a '$'. Without the blank, with "no", or with no
  // '$' at all, the save counts as refused.
  for (const Case& c : std::initializer_list<Case>{{"$ ok#\n", true},
                                                  {"x$1$ ok#", true},
                                                  {"$ok#", false},
                                                  {"$ no#", false},
                                                  {" ok#", false},
                                                  {"", false}}) {
    SCOPED_TRACE(c.answer);
    EXPECT_EQ(StatSaveAccepted(c.answer), c.accepted);
  }
  // The digits after "QelNews" are read with leading zeros ignored: "00042" gives 42. A run broken
  // by a letter gives 0, the same as a text without the marker.
  EXPECT_EQ(NewsNumberOf("<p>QelNews00042</p>"), 42);
  EXPECT_EQ(NewsNumberOf("QelNews12"), 12);
  EXPECT_EQ(NewsNumberOf("QelNews4a000"), 0);
  EXPECT_EQ(NewsNumberOf("no news here"), 0);
}

TEST(AnswersTest, GameRecordReadsTheRatingWithEitherSeparator) {
  // Eight fields. The third, the rating, may use ','. KonL is the fifth, Score the sixth, and R2
  // the eighth.
  const auto game = ReadGameRecordAnswer("$24 310 1,7 1 4 120 0 #$\n");
  ASSERT_TRUE(game.Ok);
  EXPECT_EQ(game.Value.Kon, 24);
  EXPECT_EQ(game.Value.Best, 310);
  EXPECT_DOUBLE_EQ(game.Value.Rating, 1.7);
  EXPECT_EQ(game.Value.KonL, 4);
  EXPECT_EQ(game.Value.Score, 120);
  EXPECT_EQ(game.Value.R2, "#");
  EXPECT_EQ(ReadGameRecordAnswer("\n").Value, TQelGame{});
  // A non-number in the rating field refuses the whole record.
  EXPECT_FALSE(ReadGameRecordAnswer("$24 310 x 1 4 120 0 #$").Ok);
}

}  // namespace
}  // namespace dorvessa

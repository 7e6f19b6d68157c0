// The rules of the status displays: base colour, clock and information display pictures,
// the information display's values and switch, lamps, move timers and the message panel.
#include <gtest/gtest.h>

#include <limits>

#include "UStatusRules.h"
#include "UWordsRows.h"

namespace dorvessa {
namespace {

// The cases pin the rule: colours 0 to 6 each give their own base colour while the background
// setting is non-zero, a background of 0 or a colour outside 0..6 (9 here) falls back to colour
// 0's 0x008000, and the purple flag wins over both, always giving 0x7800C8.
TEST(WindowColour, FollowsBackgroundColourUnlessNoBackgroundOrPurple) {
  struct TCase {
    int Colour, Background;
    bool Purple;
    uint32_t Expected;
  };
  for (const TCase& c : std::vector<TCase>{{0, 3, false, 0x008000},
                                           {1, 3, false, 0x800000},
                                           {2, 3, false, 0x804000},
                                           {3, 3, false, 0x808000},
                                           {4, 3, false, 0x008080},
                                           {5, 3, false, 0x000080},
                                           {6, 3, false, 0x800080},
                                           {5, 0, false, 0x008000},
                                           {9, 3, false, 0x008000},
                                           {5, 0, true, 0x7800C8},
                                           {1, 3, true, 0x7800C8}}) {
    EXPECT_EQ(WindowBaseColour(c.Colour, c.Background, c.Purple), c.Expected)
        << c.Colour << " " << c.Background << " " << c.Purple;
  }
}

// At 9:05 the hour has one digit, so no tens picture is drawn. The hour digit sits at 34 and the
// minutes at 61 and 81. The background always comes first, drawn at its own size (width and height
// 0).
TEST(Clock, NineOFiveHasNoHourTensAndBlinksItsColon) {
  // At 500 milliseconds the colon is not drawn, so only four pictures come back.
  const std::vector<TPictureDraw> firstHalf = ClockDraws(9, 5, 500);
  EXPECT_EQ(firstHalf, (std::vector<TPictureDraw>{{"GClockBG", 0, 0, 0, 0},
                                                  {"GBClock9", 34, 15, 0, 0},
                                                  {"GBClock0", 61, 15, 0, 0},
                                                  {"GBClock5", 81, 15, 0, 0}}));
  // One millisecond later the colon appears as a fifth and last draw, so the boundary between the
  // two halves lies between 500 and 501.
  const std::vector<TPictureDraw> secondHalf = ClockDraws(9, 5, 501);
  ASSERT_EQ(secondHalf.size(), 5u);
  EXPECT_EQ(secondHalf.back(), (TPictureDraw{"GBClockP", 55, 24, 0, 0}));
}

// 23:59 at millisecond 0 draws the background, the hour tens, the hour units and the two minute
// digits, which is five pictures with no colon.
TEST(Clock, TwoDigitHoursDrawTheirTens) {
  const std::vector<TPictureDraw> d = ClockDraws(23, 59, 0);
  ASSERT_EQ(d.size(), 5u);
  // The tens digit of the hour is the second draw, at x 14 on the same row as the other digits.
  EXPECT_EQ(d[1], (TPictureDraw{"GBClock2", 14, 15, 0, 0}));
  EXPECT_EQ(d[2].Name, "GBClock3");
  EXPECT_EQ(d[4].Name, "GBClock9");
}

// Up to three digits keep their natural size (W and H 0) and are spread 20 apart around the
// middle: one digit at 50, two at 38 and 58, three at 29, 49 and 69. Four, five and six digits
// shrink to widths 15, 12 and 9, all 40 high. Longer strings are cut to their first six digits.
TEST(InfoDisplay, DigitsArePlacedAndSizedByTheirCount) {
  struct TCase {
    std::string Digits;
    std::vector<int> X;
    int W;
  };
  for (const TCase& c : std::vector<TCase>{{"7", {50}, 0},
                                           {"00", {38, 58}, 0},
                                           {"123", {29, 49, 69}, 0},
                                           {"1234", {27, 42, 57, 72}, 15},
                                           {"12345", {28, 40, 52, 64, 76}, 12},
                                           {"123456", {15, 24, 33, 42, 51, 60}, 9},
                                           {"12345678", {15, 24, 33, 42, 51, 60}, 9}}) {
    const std::vector<TPictureDraw> d = InfoDigitDraws(c.Digits, "GGClock");
    ASSERT_EQ(d.size(), c.X.size()) << c.Digits;
    for (std::size_t i = 0; i < d.size(); ++i) {
      EXPECT_EQ(d[i].Name, "GGClock" + std::string(1, c.Digits[i])) << c.Digits;
      EXPECT_EQ(d[i].X, c.X[i]) << c.Digits << " #" << i;
      EXPECT_EQ(d[i].Y, 15);
      EXPECT_EQ(d[i].W, c.W) << c.Digits;
      // The height is set to 40 exactly when a width is set, and is otherwise left at 0.
      EXPECT_EQ(d[i].H, c.W == 0 ? 0 : 40) << c.Digits;
    }
  }
}

// "-4x" is placed as three characters, which is why 29 and 49 match the three-digit positions. The
// minus maps to the suffix M. The 'x' keeps its place but draws nothing, so only two pictures come
// back. An empty string draws none.
TEST(InfoDisplay, MinusUsesTheMPictureAndOtherCharactersLeaveTheirPlaceEmpty) {
  const std::vector<TPictureDraw> d = InfoDigitDraws("-4x", "GVClock");
  ASSERT_EQ(d.size(), 2u);
  EXPECT_EQ(d[0], (TPictureDraw{"GVClockM", 29, 15, 0, 0}));
  EXPECT_EQ(d[1], (TPictureDraw{"GVClock4", 49, 15, 0, 0}));
  EXPECT_TRUE(InfoDigitDraws("", "GVClock").empty());
}

// Counts are cut, not rounded: 999,999 stays 999 K, 1,234,567 gives 1 M and 25,900,000,000 gives
// 25 G. Below 1000 the number is shown whole with no letter.
TEST(InfoDisplay, LargeCountsAreShortenedAndTruncated) {
  struct TCase {
    int64_t Count;
    const char* Digits;
    const char* Letter;
  };
  for (const TCase& c : std::vector<TCase>{{0, "0", ""},
                                           {999, "999", ""},
                                           {1000, "1", "K"},
                                           {999'999, "999", "K"},
                                           {1'000'000, "1", "M"},
                                           {1'234'567, "1", "M"},
                                           {999'999'999, "999", "M"},
                                           {1'000'000'000, "1", "G"},
                                           {25'900'000'000, "25", "G"}}) {
    const TShortCount s = ShortenCount(c.Count);
    EXPECT_EQ(s.Digits, c.Digits) << c.Count;
    EXPECT_EQ(s.Letter, c.Letter) << c.Count;
  }
}

// The result is 100 times the second argument over the sum of both: 1 and 3 give 75, and 0 and 5
// give 100. Halves go to the even neighbour. A sum of zero or below gives "0". Two int64 maxima
// still give 50, so the sum of the arguments overflowing does not show in the result.
TEST(InfoDisplay, DynamicIqIsARoundedPercentage) {
  EXPECT_EQ(DynamicIqText(0, 0), "0");
  EXPECT_EQ(DynamicIqText(1, 3), "75");
  EXPECT_EQ(DynamicIqText(0, 5), "100");
  EXPECT_EQ(DynamicIqText(7, 1), "12");  // 12.5, ties to even
  EXPECT_EQ(DynamicIqText(5, 3), "38");  // 37.5
  EXPECT_EQ(DynamicIqText(-4, 0), "0");
  constexpr int64_t Max = std::numeric_limits<int64_t>::max();
  EXPECT_EQ(DynamicIqText(Max, Max), "50");
  EXPECT_EQ(DynamicIqText(0, Max), "100");
}

// A value-initialised connection record counts as no connection. Every mode from 1 to 7 then shows
// "00" with no letter, and its hint gets ": NO CONNECT" appended.
TEST(InfoDisplay, WithoutConnectionShowsDoubleZeroAndSaysSo) {
  for (int mode = 1; mode <= 7; ++mode) {
    const TInfoFace f = InfoFace(mode, {}, LanguageEnglish);
    EXPECT_EQ(f.Digits, "00") << mode;
    EXPECT_EQ(f.Letter, "") << mode;
    EXPECT_EQ(f.Hint, Text(InfoMode(mode).Hint, LanguageEnglish) + ": NO CONNECT") << mode;
  }
}

// Mode 2 shortens its value as ShortenCount does (1234567 gives 1 and M). Mode 3 keeps its value
// whole, minus sign included, and puts the name after the hint. Mode 7 puts the value after its
// hint.
TEST(InfoDisplay, ConnectedModesShowTheirValueNameAndLetter) {
  const TInfoFace games = InfoFace(2, {true, "1234567", ""}, LanguageEnglish);
  EXPECT_EQ(games.Digits, "1");
  EXPECT_EQ(games.Letter, "M");
  EXPECT_EQ(games.Hint, "Games played with PC");
  const TInfoFace best = InfoFace(3, {true, "-12", "Arvid"}, LanguageEnglish);
  EXPECT_EQ(best.Digits, "-12");
  EXPECT_EQ(best.Hint, "Best Windows Player: Arvid");
  const TInfoFace club = InfoFace(7, {true, "41", ""}, LanguageEnglish);
  EXPECT_EQ(club.Hint, "Club members: 41");
  EXPECT_STREQ(InfoMode(4).DigitSet, "GYClock");
  EXPECT_STREQ(InfoMode(4).Icon, "Android");
  EXPECT_STREQ(InfoMode(0).DigitSet, "GRClock");
}

// Only the first tick at second 1 of a minute returns that minute's mode; repeats and other
// seconds return 0. The mark left by 24:01 is only cleared by a tick at another second, so 27:01
// stays silent until 27:02 clears it and 28:01 fires again.
TEST(InfoDisplay, SwitchesOnceAtSecondOneOfEveryMinute) {
  TInfoSwitch sw;
  struct TStep {
    int Minute, Second, Mode;
  };
  for (const TStep& s : std::vector<TStep>{{23, 0, 0},
                                           {23, 1, 3},
                                           {23, 1, 0},
                                           {23, 1, 0},
                                           {23, 2, 0},
                                           {24, 0, 0},
                                           {24, 1, 4},
                                           {24, 1, 0},
                                           {27, 1, 0},  // still marked: no tick came between
                                           {27, 2, 0},
                                           {28, 1, 1}}) {
    EXPECT_EQ(sw.Tick(s.Minute, s.Second), s.Mode) << s.Minute << ":" << s.Second;
  }
  EXPECT_EQ(InfoModeForMinute(0), 1);
  EXPECT_EQ(InfoModeForMinute(59), 4);
}

// Account states 1, 2 and 3 light red, yellow and green, and any other state (0, 7) falls back to
// red. At 8 the timer has a yellow dial with red text, and at 7 a red dial with yellow text.
TEST(Indicators, LampAndMoveTimerFaces) {
  EXPECT_STREQ(AccountLampFace(1).Lamp, "LampR24");
  EXPECT_STREQ(AccountLampFace(2).Lamp, "LampY24");
  EXPECT_STREQ(AccountLampFace(3).Lamp, "LampG24");
  EXPECT_STREQ(AccountLampFace(0).Lamp, "LampR24");
  EXPECT_STREQ(AccountLampFace(7).Lamp, "LampR24");
  EXPECT_EQ(AccountLampFace(3).Hint, Words::RatedGameRunning);
  EXPECT_EQ(AccountLampFace(9).Hint, Words::NotLoggedIn);

  EXPECT_STREQ(MoveTimerFace(8).Dial, "GTimerY");
  EXPECT_EQ(MoveTimerFace(8).TextColour, 0xFF0000u);
  EXPECT_STREQ(MoveTimerFace(7).Dial, "GTimerR");
  EXPECT_EQ(MoveTimerFace(7).TextColour, 0xFFFF00u);
  // The timer is a square with the reference's height as its side, placed 10 right of its right
  // edge: 100 + 120 + 10 = 230, same top, 30 by 30.
  EXPECT_EQ(MoveTimerRect({100, 40, 120, 30}, 10), (TRect{230, 40, 30, 30}));
}

// Fits when at most `n` bytes long.
std::function<bool(std::string_view)> FitsBytes(std::size_t n) {
  // Measuring width in bytes lets each case state its room as a plain byte count.
  return [n](std::string_view t) { return t.size() <= n; };
}

// Five lines are added and only the last four stay, so the first scrolls out. The leading marker
// is stripped and the number passed with the line becomes its kind. An empty text and a broken
// marker both leave an empty line.
TEST(MemoLines, DropTheMarkerAndScrollAfterFourLines) {
  TMemoLines memo;
  for (int k = 1; k <= 5; ++k) memo.Add(k, "#line" + std::to_string(k), FitsBytes(100));
  ASSERT_EQ(memo.Lines().size(), 4u);
  EXPECT_EQ(memo.Lines().front().Text, "line2");
  EXPECT_EQ(memo.Lines().front().Kind, 2);
  EXPECT_EQ(memo.Lines().back().Text, "line5");
  EXPECT_EQ(memo.Lines().back().Kind, 5);
  memo.Add(1, "", FitsBytes(100));
  EXPECT_EQ(memo.Lines().back().Text, "");
  memo.Add(1, "\xF0\x41", FitsBytes(100));  // a broken marker from the wire
  EXPECT_EQ(memo.Lines().back().Text, "");
}

// Whole characters come off the end and "..." is appended until text and dots fit together. For
// example, "abcdefghij" in 6 bytes becomes "abc...", exactly 6. When nothing fits, the dots stand
// alone even though they take 3 bytes of a 2-byte room. With two-byte letters in 8 bytes, two
// letters and the dots take 7 bytes, and three would take 9.
TEST(MemoLines, LongTextsAreCutUntilTheyFitWithTheirDots) {
  struct TCase {
    const char* Text;  // with its marker
    std::size_t Room;  // bytes that fit
    const char* Line;
  };
  const TCase cases[] = {
      {"#short", 6, "short"},                           // fits: stays whole
      {"#abcdef", 6, "abcdef"},                         // fits exactly: no dots
      {"#abcdefghij", 6, "abc..."},                     // the dots need room too
      {"#abcdefghijklmnopqrstuvwxyz", 9, "abcdef..."},  // twenty characters come off
      {"#abcd", 2, "..."},                              // nothing fits: the dots alone
      {"#\xD0\x90\xD0\x91\xD0\x92\xD0\x93\xD0\x94", 8,
       "\xD0\x90\xD0\x91..."},                                         // whole letters come off
      {"\xC2\xA7\xD0\x90\xD0\x91\xD0\x92\xD0\x93", 6, "\xD0\x90..."},  // a two-byte marker
  };
  for (const TCase& c : cases) {
    TMemoLines memo;
    memo.Add(1, c.Text, FitsBytes(c.Room));
    EXPECT_EQ(memo.Lines()[0].Text, c.Line) << c.Text << " in " << c.Room;
  }
  EXPECT_EQ(MemoLineColour(2), 0x000080u);
  EXPECT_EQ(MemoLineColour(4), 0x808000u);
}

// Each banner is centred with halves going to even. The wait banner is 350 by 80: (760 − 350) / 2
// = 205 and (500 − 80) / 2 = 210. The GIF banner is 175 by 40: (760 − 175) / 2 = 292.5, which goes
// to 292. Recording is allowed only in the first state and only with the flag set.
TEST(Banners, AreCentredInTheClientArea) {
  EXPECT_EQ(WaitBannerRect(760, 500), (TRect{205, 210, 350, 80}));
  EXPECT_EQ(WaitBannerRect(761, 501), (TRect{206, 210, 350, 80}));  // 205.5, 210.5 to even
  EXPECT_EQ(GifBannerRect(760, 500), (TRect{292, 230, 175, 40}));
  EXPECT_TRUE(GifRecordingAllowed(1, true));
  EXPECT_FALSE(GifRecordingAllowed(1, false));
  EXPECT_FALSE(GifRecordingAllowed(3, true));
}

}  // namespace
}  // namespace dorvessa

// The calendar's date computations against independent facts: published Easter dates, the
// other published Easter algorithms, the standard library's calendar, and the zodiac's and
// the animals' boundaries.
#include <gtest/gtest.h>

#include <chrono>

#include "CalendarPrint.h"
#include "UCalendarDates.h"
#include "UWordsRows.h"

namespace dorvessa {

namespace {

struct TEasterCase {
  int Year;
  TDayMonth Western;
  TDayMonth Orthodox;
};

// Published dates, with the extremes of the Western one (22 March 1818 and 2285, 25 April
// 1943 and 2038) and the two years whose epact needs its correction (1954, 1981). The
// Orthodox date of 2285 is Meeus' (the Julian calendar then lags 15 days).
const TEasterCase KnownEasters[] = {
    {1818, {22, 3}, {26, 4}}, {1943, {25, 4}, {25, 4}}, {1954, {18, 4}, {25, 4}},
    {1981, {19, 4}, {26, 4}}, {2000, {23, 4}, {30, 4}}, {2001, {15, 4}, {15, 4}},
    {2002, {31, 3}, {5, 5}},  {2008, {23, 3}, {27, 4}}, {2010, {4, 4}, {4, 4}},
    {2011, {24, 4}, {24, 4}}, {2013, {31, 3}, {5, 5}},  {2015, {5, 4}, {12, 4}},
    {2016, {27, 3}, {1, 5}},  {2019, {21, 4}, {28, 4}}, {2021, {4, 4}, {2, 5}},
    {2024, {31, 3}, {5, 5}},  {2025, {20, 4}, {20, 4}}, {2026, {5, 4}, {12, 4}},
    {2027, {28, 3}, {2, 5}},  {2038, {25, 4}, {25, 4}}, {2285, {22, 3}, {26, 4}},
};

TEST(CalendarDates, EasterOnPublishedDates) {
  for (const TEasterCase& c : KnownEasters) {
    EXPECT_EQ(WesternEaster(c.Year), c.Western) << c.Year;
    EXPECT_EQ(OrthodoxEaster(c.Year), c.Orthodox) << c.Year;
  }
}

// Meeus' Julian computus, carried to the Gregorian calendar through day numbers.
TDayMonth MeeusOrthodox(int y) {
  const int a = y % 4, b = y % 7, c = y % 19;
  const int d = (19 * c + 15) % 30;
  const int e = (2 * a + 4 * b - d + 34) % 7;
  const int month = (d + e + 114) / 31;
  const int day = (d + e + 114) % 31 + 1;
  // Julian calendar date to day number, then to the Gregorian date.
  const int ja = (14 - month) / 12, jy = y + 4800 - ja, jm = month + 12 * ja - 3;
  const long jdn = day + (153 * jm + 2) / 5 + 365L * jy + jy / 4 - 32083;
  const std::chrono::sys_days unixEpoch{std::chrono::days{jdn - 2440588}};
  const std::chrono::year_month_day g{unixEpoch};
  EXPECT_EQ(static_cast<int>(g.year()), y);
  return {static_cast<int>(static_cast<unsigned>(g.day())),
          static_cast<int>(static_cast<unsigned>(g.month()))};
}

// The anonymous Gregorian algorithm (Meeus, Jones, Butcher).
TDayMonth AnonymousWestern(int y) {
  const int a = y % 19, b = y / 100, c = y % 100, d = b / 4, e = b % 4;
  const int f = (b + 8) / 25, g = (b - f + 1) / 3;
  const int h = (19 * a + b - d - g + 15) % 30;
  const int i = c / 4, k = c % 4;
  const int l = (32 + 2 * e + 2 * i - h - k) % 7;
  const int m = (a + 11 * h + 22 * l) / 451;
  return {(h + l - 7 * m + 114) % 31 + 1, (h + l - 7 * m + 114) / 31};
}

TEST(CalendarDates, EasterAgreesWithOtherAlgorithmsOverTheGregorianCentury) {
  // Beyond 2099 the Julian calendar lags 14 days and more: the Orthodox date must follow.
  for (int y = 1583; y <= 4099; ++y) {
    ASSERT_EQ(WesternEaster(y), AnonymousWestern(y)) << y;
    ASSERT_EQ(OrthodoxEaster(y), MeeusOrthodox(y)) << y;
  }
  EXPECT_EQ(OrthodoxEaster(2101), (TDayMonth{24, 4}));
}

TEST(CalendarDates, EasterIsASunday) {
  for (int y = 1900; y <= 2200; ++y) {
    const TDayMonth w = WesternEaster(y), o = OrthodoxEaster(y);
    ASSERT_EQ(WeekdayOf({y, w.Month, w.Day}), 1) << y;
    ASSERT_EQ(WeekdayOf({y, o.Month, o.Day}), 1) << y;
  }
}

TEST(CalendarDates, WeekdaysAndMonthLengthsAgreeWithTheStandardCalendar) {
  using namespace std::chrono;
  for (sys_days day = sys_days{1899y / January / 1}; day <= sys_days{2101y / December / 31};
       day += days{1}) {
    const year_month_day ymd{day};
    const int y = static_cast<int>(ymd.year());
    const int m = static_cast<int>(static_cast<unsigned>(ymd.month()));
    const int d = static_cast<int>(static_cast<unsigned>(ymd.day()));
    ASSERT_EQ(WeekdayOf({y, m, d}), static_cast<int>(weekday{day}.c_encoding()) + 1)
        << y << "-" << m << "-" << d;
    if (d == 1) {
      ASSERT_EQ(DaysInMonth(y, m),
                static_cast<int>(static_cast<unsigned>((ymd.year() / ymd.month() / last).day())));
      ASSERT_EQ(IsLeapYear(y), ymd.year().is_leap());
    }
  }
}

TEST(CalendarDates, LeapYears) {
  const struct {
    int Year;
    bool Leap;
  } cases[] = {{2024, true}, {2026, false}, {1900, false}, {2000, true}, {2100, false}};
  for (const auto& c : cases) EXPECT_EQ(IsLeapYear(c.Year), c.Leap) << c.Year;
}

TEST(CalendarDates, ShiftDaysCrossesMonthsAndStaysInTheYear) {
  const struct {
    int Year;
    TDayMonth From;
    int Days;
    TDayMonth To;
  } cases[] = {
      {2015, {30, 3}, 13, {12, 4}},   // the Julian date of Orthodox Easter 2015
      {2024, {5, 5}, 49, {23, 6}},    // into June
      {2024, {28, 2}, 1, {29, 2}},    // a leap day
      {2025, {28, 2}, 1, {1, 3}},     // no leap day
      {2025, {1, 3}, -47, {13, 1}},   // backwards over February
      {2025, {31, 12}, 1, {31, 12}},  // never into the next year
      {2025, {1, 1}, -1, {1, 1}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ShiftDays(c.Year, c.From, c.Days), c.To) << c.Year << " " << c.Days;
}

TEST(CalendarDates, ZodiacChangesOnItsBoundaries) {
  const struct {
    TDayMonth Day;
    std::string_view Picture;
  } cases[] = {
      {{20, 3}, "R_12"}, {{21, 3}, "R_01"}, {{20, 4}, "R_01"}, {{21, 4}, "R_02"},
      {{20, 5}, "R_02"}, {{21, 5}, "R_03"}, {{21, 6}, "R_03"}, {{22, 6}, "R_04"},
      {{22, 7}, "R_04"}, {{23, 7}, "R_05"}, {{23, 8}, "R_05"}, {{24, 8}, "R_06"},
      {{23, 9}, "R_06"}, {{24, 9}, "R_07"}, {{23, 10}, "R_07"}, {{24, 10}, "R_08"},
      {{22, 11}, "R_08"}, {{23, 11}, "R_09"}, {{21, 12}, "R_09"}, {{22, 12}, "R_10"},
      {{31, 12}, "R_10"}, {{1, 1}, "R_10"}, {{20, 1}, "R_10"}, {{21, 1}, "R_11"},
      {{20, 2}, "R_11"}, {{21, 2}, "R_12"}, {{29, 2}, "R_12"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ZodiacPicture(ZodiacSign(c.Day)), c.Picture) << c.Day.Day << "." << c.Day.Month;
  EXPECT_EQ(ZodiacWord(ZodiacSign({13, 12})), Words::ZodiacSagittarius);
}

TEST(CalendarDates, AnimalOfTheYear) {
  // The calendar year's animal, as the years that mostly belong to them.
  const struct {
    int Year;
    std::string_view Picture;
    TWordRow Word;
  } cases[] = {{2016, "R_VOSMONK", Words::AnimalMonkey}, {2017, "R_VOSPETU", Words::AnimalRooster},
               {2018, "R_VOSDOG0", Words::AnimalDog},    {2019, "R_VOSPIG0", Words::AnimalPig},
               {2020, "R_VOSKRIS", Words::AnimalRat},    {2021, "R_VOSBULL", Words::AnimalOx},
               {2022, "R_VOSTIGR", Words::AnimalTiger},  {2023, "R_VOSRABB", Words::AnimalRabbit},
               {2024, "R_VOSDRAG", Words::AnimalDragon}, {2025, "R_VOSSNAK", Words::AnimalSnake},
               {2026, "R_VOSHORS", Words::AnimalHorse},  {2027, "R_VOSKOZA", Words::AnimalGoat},
               {1900, "R_VOSKRIS", Words::AnimalRat}};
  for (const auto& c : cases) {
    EXPECT_EQ(YearAnimalPicture(c.Year), c.Picture) << c.Year;
    EXPECT_EQ(YearAnimalWord(c.Year), c.Word) << c.Year;
  }
}

}  // namespace
}  // namespace dorvessa

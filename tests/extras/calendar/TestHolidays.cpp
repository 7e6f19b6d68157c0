// The holiday table: every entry readable and falling on some day, today's holidays in table
// order and at most six, Programmer's Day in leap years, and the hints' composition.
#include <gtest/gtest.h>

#include <set>

#include "UHolidayRules.h"
#include "UHolidays.h"
#include "UWordsRows.h"

namespace dorvessa {
namespace {

// Keeps only each holiday's picture name, in order, so a whole day's result can be compared with a
// plain vector of strings, order included.
std::vector<std::string> Pictures(const std::vector<THoliday>& holidays) {
  std::vector<std::string> names;
  for (const THoliday& h : holidays) names.push_back(h.Picture);
  return names;
}

// Walks every day of four years and records which entries fired; every table entry must fire at
// least once a year and have a picture and all its names. An entry is keyed by Rule plus Group, so
// two entries that share a rule but not a group are counted apart.
TEST(Holidays, EveryEntryIsCompleteAndFallsOnSomeDay) {
  for (int year : {2025, 2026, 2027, 2028}) {
    std::set<std::string> fell;
    const std::vector<THoliday> table = HolidayTable(year);
    // DaysInMonth bounds the day loop, so 29 February is visited only in the leap year 2028.
    for (int month = 1; month <= 12; ++month)
      for (int day = 1; day <= DaysInMonth(year, month); ++day)
        for (const THoliday& h : TodaysHolidays(table, {year, month, day}))
          fell.insert(h.Rule + h.Group);
    for (const THoliday& h : table) {
      // The first name is printed so that an entry that never fell can be found in the table.
      EXPECT_TRUE(fell.count(h.Rule + h.Group)) << h.Rule << " " << h.Names[0] << " " << year;
      EXPECT_FALSE(h.Picture.empty()) << h.Rule;
      for (const std::string& name : h.Names) EXPECT_FALSE(name.empty()) << h.Rule;
    }
  }
}

// Each date carries the exact pictures expected, in table order; an empty list means no holiday.
// The Programmer's Day pair shows the count: 2026 has 243 days up to the end of August, so day 256
// is 13 September, while 2024 has 244, so it is 12 September.
TEST(Holidays, TodaysHolidaysOnNotableDays) {
  const struct {
    TCalendarDate Today;
    std::vector<std::string> Pictures;
  } cases[] = {
      {{2026, 1, 19}, {"R_USAFLAG"}},  // the third Monday of January
      {{2026, 1, 12}, {}},             // another Monday
      {{2026, 1, 20}, {"R_USAFLAG"}},  // Inauguration Day
      {{2026, 1, 1}, {"R_NEWYEAR"}},
      {{2025, 4, 20}, {"R_PASHA00", "R_PASHA00"}},  // both Easters on one Sunday
      {{2026, 4, 5}, {"R_PASHA00", "R_PRAPALM"}},   // Western Easter, Orthodox Palm Sunday
      {{2026, 11, 26}, {"R_TURKEY0"}},              // the fourth Thursday of November
      {{2026, 5, 25}, {"R_USAFLAG"}},               // the last Monday of May
      {{2026, 9, 13}, {"R_PROGRAM"}},
      {{2026, 9, 12}, {}},
      {{2024, 9, 12}, {"R_PROGRAM"}},  // the 256th day of a leap year
      {{2024, 9, 13}, {}},
      {{2026, 12, 13}, {}},
  };
  for (const auto& c : cases) {
    const int y = c.Today.Year;
    // Each case reads the table of its own year, as HolidayTable takes the year.
    EXPECT_EQ(Pictures(TodaysHolidays(HolidayTable(y), c.Today)), c.Pictures)
        << c.Today.Day << "." << c.Today.Month << "." << y;
  }
}

// Eight entries fall on 1 June, and a 2 June entry put at the front must not take a place; only
// the first six matching entries, R_1 to R_6, come back, in the order of the table.
TEST(Holidays, AtMostSixInTableOrder) {
  std::vector<THoliday> table;
  for (int i = 1; i <= 8; ++i)
    table.push_back(ReadHoliday("01.06.0000#ALL#R_" + std::to_string(i) + "#a#b#c#d#e#f#g#h#i#j"));
  table.insert(table.begin(), ReadHoliday("02.06.0000#ALL#R_OTHER#a#b#c#d#e#f#g#h#i#j"));
  EXPECT_EQ(Pictures(TodaysHolidays(table, {2026, 6, 1})),
            (std::vector<std::string>{"R_1", "R_2", "R_3", "R_4", "R_5", "R_6"}));
}

// An entry is '#'-separated: rule, group, picture, ten names, then an optional countries field.
TEST(Holidays, ReadsEntriesAndRefusesShortOnes) {
  const THoliday h = ReadHoliday(
      "20.01.0000#USA#R_USAFLAG#Inauguration#Инаугурация#c#d#e#f#g#h#i#j#USA,CAN");
  EXPECT_EQ(h.Rule, "20.01.0000");
  EXPECT_EQ(h.Group, "USA");
  EXPECT_EQ(h.Picture, "R_USAFLAG");
  EXPECT_EQ(h.Names[1], "Инаугурация");
  EXPECT_EQ(h.Names[9], "j");
  EXPECT_EQ(h.Countries, "USA,CAN");
  // Nine names: the entry is not used, whatever its rule.
  const THoliday shortEntry = ReadHoliday("20.01.0000#USA#R_USAFLAG#a#b#c#d#e#f#g#h#i");
  // An entry with too few names is read with an empty rule, and such an entry matches no day.
  EXPECT_TRUE(shortEntry.Rule.empty());
  EXPECT_TRUE(TodaysHolidays({shortEntry}, {2026, 1, 20}).empty());
}

// A hint is the name for the language and then, in brackets, the years since the rule's year and
// the group's label. For 1945 in 2025 this is 80 years; a rule year of 0000, one later than the
// year, or the year itself gives no years. Groups ALL and QEL add no label, and language 42 falls
// back to the English name.
TEST(Holidays, HintsAddYearsAndGroup) {
  const auto entry = [](std::string_view rule, std::string_view group) {
    return ReadHoliday(std::string(rule) + "#" + std::string(group) +
                       "#R_X#Victory Day#День Победы#c#d#e#f#g#h#i#j");
  };
  const struct {
    THoliday Holiday;
    int Year;
    int Language;
    std::string Hint;
  } cases[] = {
      {entry("09.05.1945", "RUS"), 2025, LanguageEnglish, "Victory Day (80 years, Russia)"},
      {entry("09.05.1945", "RUS"), 2025, LanguageRussian, "День Победы (80-летие, Россия)"},
      {entry("09.05.0000", "RUS"), 2025, LanguageEnglish, "Victory Day (Russia)"},
      {entry("09.05.1945", "ALL"), 2025, LanguageEnglish, "Victory Day (80 years)"},
      {entry("09.05.1945", "QEL"), 2025, LanguageEnglish, "Victory Day (80 years)"},
      {entry("09.05.0000", "ALL"), 2025, LanguageEnglish, "Victory Day"},
      {entry("pasha.p000", "PRA"), 2025, LanguageEnglish, "Victory Day (Orthodox)"},
      {entry("09.05.2030", "ALL"), 2025, LanguageEnglish, "Victory Day"},  // not yet
      {entry("09.05.2025", "USA"), 2025, LanguageEnglish, "Victory Day (USA)"},
      {entry("09.05.1945", "KAT"), 2025, 42, "Victory Day (80 years, Catholic)"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(HolidayHint(c.Holiday, c.Year, c.Language), c.Hint) << c.Hint;
}

TEST(Holidays, PicturesAreListedOnce) {
  const std::vector<std::string> pictures = HolidayPictures();
  // The set removes repeats, so equal sizes mean each picture is listed once.
  EXPECT_EQ(std::set<std::string>(pictures.begin(), pictures.end()).size(), pictures.size());
  EXPECT_NE(std::find(pictures.begin(), pictures.end(), "R_USAFLAG"), pictures.end());
  EXPECT_NE(std::find(pictures.begin(), pictures.end(), "R_PRAKRES"), pictures.end());
}

}  // namespace
}  // namespace dorvessa

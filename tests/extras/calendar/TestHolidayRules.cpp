// The holidays' date rules: each kind resolved on the days it names and on no other, checked
// against the standard library's calendar, and texts of the wrong shape that never resolve.
#include <gtest/gtest.h>

#include <chrono>

#include "CalendarPrint.h"
#include "UHolidayRules.h"

namespace dorvessa {
namespace {

TEST(HolidayRules, FixedDaysAndEasterDays) {
  const struct {
    std::string_view Rule;
    TCalendarDate Today;
    TDayMonth Day;
  } cases[] = {
      {"01.01.0000", {2026, 6, 3}, {1, 1}},
      {"09.05.1945", {2026, 6, 3}, {9, 5}},
      {"29.02.0000", {2025, 2, 28}, {29, 2}},  // a day that does not come this year
      {"pasha.p000", {2015, 1, 1}, {12, 4}},   // Julian 30 March + 13
      {"pasha.k000", {2024, 1, 1}, {31, 3}},
      {"pasha.p-07", {2024, 1, 1}, {28, 4}},   // back over a month's turn
      {"pasha.p+39", {2024, 1, 1}, {13, 6}},   // Ascension, a Thursday
      {"pasha.p+49", {2024, 1, 1}, {23, 6}},   // Pentecost, a Sunday
      {"pasha.k-47", {2025, 1, 1}, {4, 3}},    // Shrove Tuesday
      {"pasha.k+01", {2026, 1, 1}, {6, 4}},
  };
  for (const auto& c : cases) {
    const auto day = ResolveHolidayRule(c.Rule, c.Today);
    ASSERT_TRUE(day.has_value()) << c.Rule;
    EXPECT_EQ(*day, c.Day) << c.Rule;
  }
}

TEST(HolidayRules, ThirdMondayOfJanuaryOnlyOnThatMonday) {
  // January 2026: Mondays on the 5th, 12th, 19th and 26th.
  for (const int day : {5, 12, 19, 26, 20, 18}) {
    const auto resolved = ResolveHolidayRule("****3.2.01", {2026, 1, day});
    EXPECT_EQ(resolved.has_value(), day == 19) << day;
  }
  EXPECT_FALSE(ResolveHolidayRule("****3.2.01", {2026, 2, 16}).has_value());  // wrong month
}

// Every day of several years against the standard library: the n-th and the last weekday of
// every month, for every weekday.
TEST(HolidayRules, WeekdayRulesMatchTheStandardCalendarEveryDay) {
  using namespace std::chrono;
  for (sys_days day = sys_days{2023y / January / 1}; day <= sys_days{2028y / December / 31};
       day += days{1}) {
    const year_month_day ymd{day};
    const TCalendarDate today{static_cast<int>(ymd.year()),
                              static_cast<int>(static_cast<unsigned>(ymd.month())),
                              static_cast<int>(static_cast<unsigned>(ymd.day()))};
    const weekday wd{day};
    for (int d = 1; d <= 7; ++d) {
      const weekday asked{static_cast<unsigned>(d - 1)};
      for (int n = 1; n <= 5; ++n) {
        const std::string rule = "****" + std::to_string(n) + "." + std::to_string(d) + "." +
                                 (today.Month < 10 ? "0" : "") + std::to_string(today.Month);
        const year_month_weekday nth{ymd.year() / ymd.month() / asked[static_cast<unsigned>(n)]};
        const bool expected = nth.ok() && sys_days{nth} == day;
        ASSERT_EQ(ResolveHolidayRule(rule, today).has_value(), expected) << rule;
      }
      std::string rule = "****l." + std::to_string(d) + "." + (today.Month < 10 ? "0" : "") +
                         std::to_string(today.Month);
      const bool lastOne = sys_days{ymd.year() / ymd.month() / asked[last]} == day;
      ASSERT_EQ(ResolveHolidayRule(rule, today).has_value(), lastOne) << rule;
      if (lastOne) {
        ASSERT_EQ(wd, asked);
      }
    }
  }
}

TEST(HolidayRules, LastWeekdayOfFebruaryFollowsTheLeapYear) {
  // The last Sunday of February: 29.02.2004 in a leap year, 22.02 never.
  EXPECT_TRUE(ResolveHolidayRule("****l.1.02", {2004, 2, 29}).has_value());
  EXPECT_FALSE(ResolveHolidayRule("****l.1.02", {2004, 2, 22}).has_value());
  // 22.02.2009 is a Sunday and the last one of a common February.
  EXPECT_TRUE(ResolveHolidayRule("****l.1.02", {2009, 2, 22}).has_value());
}

TEST(HolidayRules, MalformedRulesNeverResolve) {
  const TCalendarDate thirdMonday{2026, 1, 19};
  for (std::string_view rule :
       {"", "01.01.000", "01.01.00000", "1.01.00000", "00.01.0000", "32.01.0000", "01.13.0000",
        "01/01/0000", "0a.01.0000", "01.01.20x4", "pasha.x000", "pasha.p+7a", "pasha.p*07",
        "pasha.p00", "pasha.p0000", "Pasha.p000", "****3.2.1", "****0.2.01", "****6.2.01",
        "****3.0.01", "****3.8.01", "****3.2.13", "****3.2.00", "****x.2.01", "****3,2.01",
        "#ALL#R_NEWYEAR"}) {
    EXPECT_FALSE(ResolveHolidayRule(rule, thirdMonday).has_value()) << rule;
  }
}

TEST(HolidayRules, OnlyDatedRulesCountYears) {
  EXPECT_EQ(HolidayRuleYear("09.05.1945"), 1945);
  EXPECT_FALSE(HolidayRuleYear("01.01.0000").has_value());
  EXPECT_FALSE(HolidayRuleYear("pasha.p000").has_value());
  EXPECT_FALSE(HolidayRuleYear("****3.2.01").has_value());
}

}  // namespace
}  // namespace dorvessa

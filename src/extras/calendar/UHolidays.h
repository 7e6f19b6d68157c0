#pragma once
// UHolidays: the holiday table built into the program, today's holidays and their hints.
// An entry is a text of fields separated by "#": the date rule (UHolidayRules.h), the group
// ("ALL", a country "RUS" "USA" "ENG" "DEU" "FRA" "ISP", a confession "PRA" Orthodox, "KAT"
// Catholic), the holiday's picture in the calendar library, ten names in the languages' order
// (UTF-8) and the countries that keep it (carried, not shown).

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "UCalendarDates.h"

namespace dorvessa {

struct THoliday {
  std::string Rule;
  std::string Group;
  std::string Picture;
  std::array<std::string, LanguageCount> Names;
  std::string Countries;
};

// The most holidays one day's calendar shows (cards 3..8).
inline constexpr int MaxHolidaysShown = 6;

// Reads one entry; an entry with fewer than 13 fields (rule, group, picture, ten names) gives
// an entry with an empty rule, which never falls on any day.
THoliday ReadHoliday(std::string_view entry);
// The program's table for `year` (Programmer's Day, the 256th day, is 12.09 in leap years).
std::vector<THoliday> HolidayTable(int year);
// The picture names the table uses, each once.
std::vector<std::string> HolidayPictures();

// The entries that fall on `today`, in table order, at most MaxHolidaysShown.
std::vector<THoliday> TodaysHolidays(const std::vector<THoliday>& table,
                                     const TCalendarDate& today);

// The hint of a holiday's card: its name in `language`, then " (" years and the word for
// years, ", ", the group's word ")" when the rule counts years and the group has a word, or
// only the one that applies.
std::string HolidayHint(const THoliday& holiday, int year, int language);

}  // namespace dorvessa

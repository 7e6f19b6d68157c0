#pragma once
// UCalendarDates: the date computations of the holiday calendar, pure and without a clock.
// Years are Gregorian, from 1583 on (the computus of either Easter is meaningless before);
// months 1..12, days 1..31, weekdays 1 Sunday .. 7 Saturday.

#include <string>
#include <string_view>

#include "UWords.h"

namespace dorvessa {

struct TCalendarDate {
  int Year = 0;
  int Month = 0;
  int Day = 0;
  bool operator==(const TCalendarDate&) const = default;
};

// A day of some year, without the year: what a holiday rule resolves to.
struct TDayMonth {
  int Day = 0;
  int Month = 0;
  bool operator==(const TDayMonth&) const = default;
};
// "25.4", for test messages.
std::string FormatDayMonth(TDayMonth d);

// Divisible by 4 and not by 100, or by 400.
bool IsLeapYear(int year);
int DaysInMonth(int year, int month);
// 1 Sunday .. 7 Saturday.
int WeekdayOf(const TCalendarDate& date);
// The day `days` after (or before, when negative) the given one, in the same year; a result
// outside the year is clamped to its first or last day (no rule of the calendar reaches that
// far from Easter).
TDayMonth ShiftDays(int year, TDayMonth from, int days);

// Orthodox Easter: the Julian computus, carried over to the Gregorian calendar by the
// difference of the two calendars in that year (13 days from 1900 to 2099).
TDayMonth OrthodoxEaster(int year);
// Western Easter: the Gregorian computus with its epact corrections.
TDayMonth WesternEaster(int year);

// The sign of the zodiac for a day: 1 Aries (21.03-20.04) .. 12 Pisces (21.02-20.03).
int ZodiacSign(TDayMonth day);
// "R_01".."R_12", the sign's picture in the calendar library.
std::string_view ZodiacPicture(int sign);
// The sign's name in the word tables.
TWordRow ZodiacWord(int sign);

// The animal of the calendar year by year mod 12 (0 the monkey .. 11 the goat): its picture
// in the calendar library ("R_VOSMONK" ..) and its name ("Year of the Monkey" ..).
std::string_view YearAnimalPicture(int year);
TWordRow YearAnimalWord(int year);

// The month's name in the word tables (1..12).
TWordRow MonthWord(int month);

}  // namespace dorvessa

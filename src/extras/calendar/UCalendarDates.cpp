// UCalendarDates: leap years, weekdays, both Easters, the zodiac and the animal of the year.
#include "UCalendarDates.h"

#include <algorithm>
#include <array>

#include "UWordsRows.h"

namespace dorvessa {

namespace {

// Mathematical modulo: never negative for a positive divisor.
int Mod(int a, int b) {
  // Example: Mod(-1, 7) gives -1 from %, plus 7 is 6, so a year below 0 still yields a valid table
  // index.
  const int r = a % b;
  return r < 0 ? r + b : r;
}

// Day 1 is the first of January: the lengths of the earlier months plus the day, so 1.3 in a leap
// year is 31 + 29 + 1 = 61.
int DayOfYear(int year, TDayMonth d) {
  int n = d.Day;
  for (int m = 1; m < d.Month; ++m) n += DaysInMonth(year, m);
  return n;
}

// The inverse of DayOfYear. The loop stops at December, so n must already lie within the year;
// ShiftDays ensures this. Example: 61 in a common year becomes 30 after January, then 2 after
// February, giving 2.3.
TDayMonth FromDayOfYear(int year, int n) {
  int month = 1;
  while (month < 12 && n > DaysInMonth(year, month)) n -= DaysInMonth(year, month++);
  return {n, month};
}

}  // namespace

std::string FormatDayMonth(TDayMonth d) {
  return std::to_string(d.Day) + "." + std::to_string(d.Month);
}

bool IsLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
  static constexpr std::array<int, 12> days = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return days[static_cast<std::size_t>(month - 1)] + (month == 2 && IsLeapYear(year) ? 1 : 0);
}

int WeekdayOf(const TCalendarDate& date) {
  // Sakamoto's method: 0 Sunday .. 6 Saturday.
  static constexpr std::array<int, 12> t = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
  // January and February count in the previous year, so that year's leap day is only added by the
  // y / 4 - y / 100 + y / 400 terms from March on. The month is clamped to keep the index in
  // 0..11, and the final + 1 turns 0..6 into 1..7.
  const int y = date.Month < 3 ? date.Year - 1 : date.Year;
  const int month = std::clamp(date.Month, 1, 12);
  return Mod(y + y / 4 - y / 100 + y / 400 + t[static_cast<std::size_t>(month - 1)] + date.Day,
             7) +
         1;
}

TDayMonth ShiftDays(int year, TDayMonth from, int days) {
  const int last = IsLeapYear(year) ? 366 : 365;
  // A shift past either end of the year stops at day 1 or at day 365/366.
  return FromDayOfYear(year, std::clamp(DayOfYear(year, from) + days, 1, last));
}

TDayMonth OrthodoxEaster(int year) {
  const int a = year % 19;
  const int d = (19 * a + 15) % 30;
  const int e = (2 * (year % 4) + 4 * (year % 7) + 6 * d + 6) % 7;
  // Trace for 2024: a = 10, d = 25, e = 6, and d + e = 31 > 9, so the Julian date is 22.4. Then
  // behind = 20 - 5 - 2 = 13, and day 113 + 13 = 126 of the leap year is 5.5.
  const TDayMonth julian = d + e > 9 ? TDayMonth{d + e - 9, 4} : TDayMonth{22 + d + e, 3};
  // The Julian calendar falls one more day behind in every century year that is not a
  // Gregorian leap year: 13 days from 1900 to 2099, 14 from 2100.
  const int behind = year / 100 - year / 400 - 2;
  return ShiftDays(year, julian, behind);
}

TDayMonth WesternEaster(int year) {
  const int g = year % 19 + 1;
  const int c = year / 100 + 1;
  const int x = 3 * c / 4 - 12;
  const int z = (8 * c + 5) / 25 - 5;
  const int d = 5 * year / 4 - x - 10;
  int epact = Mod(11 * g + 20 + z - x, 30);
  if (epact == 24 || (epact == 25 && g > 11)) ++epact;
  // n is a day of March, with values past 31 running into April. Trace for 2024: g = 11, x = 3, z
  // = 1, epact 19, n = 25, d = 2517, and (d + n) % 7 = 1, so n becomes 31, which is 31.3. The step
  // always moves n forward by 1 to 7 days.
  int n = 44 - epact;
  if (n < 21) n += 30;
  n = n + 7 - (d + n) % 7;
  return n > 31 ? TDayMonth{n - 31, 4} : TDayMonth{n, 3};
}

int ZodiacSign(TDayMonth day) {
  // The first day of each sign, Aries first.
  static constexpr std::array<TDayMonth, 12> starts = {
      TDayMonth{21, 3}, {21, 4}, {21, 5},  {22, 6},  {23, 7}, {24, 8},
      {24, 9},          {24, 10}, {23, 11}, {22, 12}, {21, 1}, {21, 2}};
  // The sign is the one whose start is the latest not after the day, going round the year.
  const auto key = [](TDayMonth d) { return d.Month * 100 + d.Day; };
  // The largest start key not after the day wins, so the order of starts is irrelevant. A day
  // before 21.1 (key 121) matches no start and keeps 10. Example: 20.3 has key 320; the latest
  // start below it is 21.2 (key 221), so the sign is 12.
  int best = 10;  // Capricorn runs over the turn of the year
  int bestKey = -1;
  for (int i = 0; i < 12; ++i) {
    const int k = key(starts[static_cast<std::size_t>(i)]);
    if (k <= key(day) && k > bestKey) {
      bestKey = k;
      best = i + 1;
    }
  }
  return best;
}

std::string_view ZodiacPicture(int sign) {
  static constexpr std::array<std::string_view, 12> names = {
      "R_01", "R_02", "R_03", "R_04", "R_05", "R_06", "R_07", "R_08", "R_09", "R_10", "R_11", "R_12"};
  return names[static_cast<std::size_t>(std::clamp(sign, 1, 12) - 1)];
}

TWordRow ZodiacWord(int sign) {
  static constexpr std::array<TWordRow, 12> words = {
      Words::ZodiacAries, Words::ZodiacTaurus,      Words::ZodiacGemini,    Words::ZodiacCancer,
      Words::ZodiacLeo,   Words::ZodiacVirgo,       Words::ZodiacLibra,     Words::ZodiacScorpio,
      Words::ZodiacSagittarius, Words::ZodiacCapricorn, Words::ZodiacAquarius, Words::ZodiacPisces};
  return words[static_cast<std::size_t>(std::clamp(sign, 1, 12) - 1)];
}

std::string_view YearAnimalPicture(int year) {
  static constexpr std::array<std::string_view, 12> names = {
      "R_VOSMONK", "R_VOSPETU", "R_VOSDOG0", "R_VOSPIG0", "R_VOSKRIS", "R_VOSBULL",
      "R_VOSTIGR", "R_VOSRABB", "R_VOSDRAG", "R_VOSSNAK", "R_VOSHORS", "R_VOSKOZA"};
  // Example: 2024 mod 12 is 8, which picks R_VOSDRAG here and AnimalDragon in YearAnimalWord, so
  // both tables must keep the same order.
  return names[static_cast<std::size_t>(Mod(year, 12))];
}

TWordRow YearAnimalWord(int year) {
  static constexpr std::array<TWordRow, 12> words = {
      Words::AnimalMonkey, Words::AnimalRooster, Words::AnimalDog,    Words::AnimalPig,
      Words::AnimalRat,    Words::AnimalOx,      Words::AnimalTiger,  Words::AnimalRabbit,
      Words::AnimalDragon, Words::AnimalSnake,   Words::AnimalHorse,  Words::AnimalGoat};
  return words[static_cast<std::size_t>(Mod(year, 12))];
}

TWordRow MonthWord(int month) {
  static constexpr std::array<TWordRow, 12> words = {
      Words::Month1, Words::Month2, Words::Month3, Words::Month4,  Words::Month5,  Words::Month6,
      Words::Month7, Words::Month8, Words::Month9, Words::Month10, Words::Month11, Words::Month12};
  return words[static_cast<std::size_t>(std::clamp(month, 1, 12) - 1)];
}

}  // namespace dorvessa

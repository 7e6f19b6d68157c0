// UHolidayRules: reading and resolving the holidays' date rules.
#include "UHolidayRules.h"

namespace dorvessa {

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The number written by `count` digits from `at`, or -1 when one of them is not a digit.
int Digits(std::string_view text, std::size_t at, std::size_t count) {
  int n = 0;
  // Running past the end of the text also returns -1, so a short text is rejected instead of being
  // read beyond its size.
  for (std::size_t i = at; i < at + count; ++i) {
    if (i >= text.size() || !IsDigit(text[i])) return -1;
    n = n * 10 + (text[i] - '0');
  }
  return n;
}

struct TFixedRule {
  TDayMonth Day;
  int Year = 0;
};

std::optional<TFixedRule> ReadFixed(std::string_view rule) {
  if (rule.size() != 10 || rule[2] != '.' || rule[5] != '.') return std::nullopt;
  const int day = Digits(rule, 0, 2);
  const int month = Digits(rule, 3, 2);
  const int year = Digits(rule, 6, 4);
  // A -1 from Digits fails these range checks, so a non-digit in any field rejects the rule.
  if (month < 1 || month > 12 || day < 1 || day > 31 || year < 0) return std::nullopt;
  return TFixedRule{{day, month}, year};
}

std::optional<TDayMonth> ResolveEaster(std::string_view rule, int year) {
  if (rule.size() != 10 || rule.substr(0, 6) != "pasha.") return std::nullopt;
  const char kind = rule[6];
  if (kind != 'p' && kind != 'k') return std::nullopt;
  int days = 0;
  // "000" means Easter itself. Otherwise a sign and two digits follow, so "pasha.k-47" gives -47
  // days and "pasha.kx12" is rejected.
  if (rule.substr(7) != "000") {
    const char sign = rule[7];
    days = Digits(rule, 8, 2);
    if ((sign != '+' && sign != '-') || days < 0) return std::nullopt;
    if (sign == '-') days = -days;
  }
  // "p" takes the Orthodox date and "k" the Western one, both in today's year.
  const TDayMonth easter = kind == 'p' ? OrthodoxEaster(year) : WesternEaster(year);
  return ShiftDays(year, easter, days);
}

std::optional<TDayMonth> ResolveWeekday(std::string_view rule, const TCalendarDate& today) {
  if (rule.size() != 10 || rule.substr(0, 4) != "****" || rule[5] != '.' || rule[7] != '.')
    return std::nullopt;
  const bool last = rule[4] == 'l';
  const int nth = last ? 0 : Digits(rule, 4, 1);
  const int weekday = Digits(rule, 6, 1);
  const int month = Digits(rule, 8, 2);
  if ((!last && (nth < 1 || nth > 5)) || weekday < 1 || weekday > 7 || month < 1 || month > 12)
    return std::nullopt;
  if (today.Month != month || WeekdayOf(today) != weekday) return std::nullopt;
  // The last one lies in the month's last seven days (in February 22 + leap .. 28 + leap).
  const bool matches = last ? today.Day > DaysInMonth(today.Year, month) - 7
                            : (today.Day - 1) / 7 + 1 == nth;
  if (!matches) return std::nullopt;
  return TDayMonth{today.Day, today.Month};
}

}  // namespace

std::optional<TDayMonth> ResolveHolidayRule(std::string_view rule, const TCalendarDate& today) {
  // The three shapes differ in fixed characters (the dots at 2 and 5, "pasha.", "****"), so at
  // most one parser accepts a given rule.
  if (const auto fixed = ReadFixed(rule)) return fixed->Day;
  if (const auto easter = ResolveEaster(rule, today.Year)) return easter;
  return ResolveWeekday(rule, today);
}

std::optional<int> HolidayRuleYear(std::string_view rule) {
  const auto fixed = ReadFixed(rule);
  // A year of 0000 marks a holiday that is not counted from any year.
  if (!fixed || fixed->Year == 0) return std::nullopt;
  return fixed->Year;
}

}  // namespace dorvessa

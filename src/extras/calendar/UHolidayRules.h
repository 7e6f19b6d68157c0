#pragma once
// UHolidayRules: the date rule of a holiday (the first field of a table entry, 10 characters)
// and the day it falls on.
//   "DD.MM.0000"  every year on that day;   "DD.MM.YYYY"  the same, counting years since YYYY
//   "pasha.p000", "pasha.p+NN", "pasha.p-NN"  Orthodox Easter and days from it
//   "pasha.k000", "pasha.k+NN", "pasha.k-NN"  Western Easter and days from it
//   "****n.d.MM"  the n-th (1..5) weekday d (1 Sunday .. 7 Saturday) of month MM
//   "****l.d.MM"  the last weekday d of month MM
// A text of any other shape is a rule that never falls on any day.

#include <optional>
#include <string_view>

#include "UCalendarDates.h"

namespace dorvessa {

// The rule's day in today's year. Fixed days and Easter days resolve whatever today is; the
// weekday rules resolve only on the day they name (to today), otherwise to nothing, as does
// a rule that cannot be read.
std::optional<TDayMonth> ResolveHolidayRule(std::string_view rule, const TCalendarDate& today);

// The year a "DD.MM.YYYY" rule counts from; nothing for "0000" and for other rules.
std::optional<int> HolidayRuleYear(std::string_view rule);

}  // namespace dorvessa

#pragma once
// Readable test messages for the calendar's days ("25.4" instead of bytes).
#include <ostream>

#include "UCalendarDates.h"

namespace dorvessa {

inline void PrintTo(const TDayMonth& d, std::ostream* out) {
  *out << FormatDayMonth(d);
}

}  // namespace dorvessa

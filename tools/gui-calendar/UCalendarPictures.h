#pragma once
// The calendar library's pictures (UCalendarSheet.h says what it holds): the sheet, the
// zodiac and the animals here, the holidays' motifs in UHolidayMotifs*.cpp.

#include <functional>
#include <string_view>

#include "UPictureSink.h"

class QPainter;

namespace dorvessa::pictures {

// Everything the library holds.
void DrawCalendarLibrary(TPictureSink& sink);

// Draws one holiday's motif on a PictureWidth x PictureHeight canvas.
using THolidayMotif = std::function<void(QPainter&)>;
// The motif of a holiday picture name; an empty function for a name without one.
THolidayMotif HolidayMotif(std::string_view picture);
// The motifs of UHolidayMotifsMore.cpp (flags and the feasts of the year's second half).
THolidayMotif MoreHolidayMotif(std::string_view picture);

}  // namespace dorvessa::pictures

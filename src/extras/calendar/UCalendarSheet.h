#pragma once
// UCalendarSheet: what the calendar library "QelCalendar01.dll" holds and where its pictures
// go on a calendar card, shared by the asset build that draws them and the menu that lays
// them out. All pictures are PNG raw data resources with transparency.
// - "R_BASE": the empty sheet, CardWidth x CardHeight: a paper sheet under a coloured band
//   (BandHeight) that carries the month on today's card;
// - "R_01".."R_12": the signs of the zodiac, ZodiacSize square, drawn at ZodiacPlace;
// - the animals of the year ("R_VOSMONK" ..) and the holidays' pictures (HolidayPictures()),
//   PictureWidth x PictureHeight, drawn at PicturePlace.

#include <string_view>

namespace dorvessa {

inline constexpr std::string_view CalendarLibrary = "QelCalendar01.dll";
inline constexpr std::string_view CalendarBase = "R_BASE";

inline constexpr int CardWidth = 60;
inline constexpr int CardHeight = 100;
inline constexpr int BandHeight = 17;

inline constexpr int ZodiacSize = 28;
inline constexpr int ZodiacLeft = (CardWidth - ZodiacSize) / 2;
inline constexpr int ZodiacTop = CardHeight - ZodiacSize - 5;

inline constexpr int PictureWidth = 52;
inline constexpr int PictureHeight = 74;
inline constexpr int PictureLeft = (CardWidth - PictureWidth) / 2;
inline constexpr int PictureTop = BandHeight + 4;

}  // namespace dorvessa

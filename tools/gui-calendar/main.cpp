// dorvessa-calendar STAGE [--sheets FOLDER]
// Draws the calendar library "QelCalendar01.dll" (the sheet, the zodiac, the animals of the
// year and the holidays' pictures) into the stage folder STAGE, which it clears first. With
// --sheets it also writes contact sheets of everything it drew into FOLDER.

#include "UCalendarPictures.h"
#include "UCalendarSheet.h"
#include "UGeneratorMain.h"

int main(int argc, char** argv) {
  return dorvessa::pictures::RunPictureGenerator(
      argc, argv, "dorvessa-calendar", dorvessa::CalendarLibrary,
      [](dorvessa::pictures::TPictureSink& sink) { dorvessa::pictures::DrawCalendarLibrary(sink); },
      [](const std::vector<dorvessa::pictures::TWrittenPicture>&) {
        return std::vector<dorvessa::pictures::TWrittenPicture>{};
      });
}

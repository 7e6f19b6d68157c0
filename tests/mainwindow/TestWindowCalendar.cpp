// The holiday calendar on the window's menu screen, with a calendar library made for the test
// and a day the test sets: the day's holiday on the right after the animal of the year, the
// candelabra moved out for it, nothing without the library, and the calendar gone in a game.
#include <QBuffer>
#include <QLabel>
#include <filesystem>

#include "UCalendarSheet.h"
#include "UDirectories.h"
#include "UPictureWrite.h"
#include "WindowFixture.h"

namespace dorvessa::test {

namespace {

std::vector<uint8_t> Png(QSize size, QColor colour) {
  QImage image(size, QImage::Format_ARGB32);
  image.fill(colour);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return {bytes.begin(), bytes.end()};
}

// A calendar library with the sheet, the sign of January's end, the horse and the US flag.
class TCalendarLibraryDir {
 public:
  TCalendarLibraryDir() {
    const QSize picture(PictureWidth, PictureHeight);
    EXPECT_TRUE(WriteResourceLibrary(
        FDir.path().toStdString() + "/" + std::string(CalendarLibrary),
        {{std::string(ResRcData), std::string(CalendarBase),
          Png({CardWidth, CardHeight}, Qt::white)},
         {std::string(ResRcData), "R_10", Png({ZodiacSize, ZodiacSize}, Qt::blue)},
         {std::string(ResRcData), "R_VOSHORS", Png(picture, Qt::darkYellow)},
         {std::string(ResRcData), "R_USAFLAG", Png(picture, Qt::red)}}));
  }
  TLibraryOpener Opener() {
    return [this](std::string_view file) -> std::optional<TResourceLibrary> {
      if (file != CalendarLibrary) return std::nullopt;
      return OpenResourceLibrary(file, {std::filesystem::path(FDir.path().toStdString())});
    };
  }

 private:
  QTemporaryDir FDir;
};

QRect Rect(const TRect& r) {
  return {r.Left, r.Top, r.Width, r.Height};
}

}  // namespace

TEST_F(TWindowFixture, MenuShowsTheHolidayOfTheDayAfterTheAnimal) {
  TForm1& form = Open();
  TCalendarLibraryDir library;
  form.SetLibraries(library.Opener());
  form.SetToday([] { return QDate(2026, 1, 19); });  // the third Monday of January
  form.BModeClick();                                  // the menu is laid out again
  const TMenuCalendar& calendar = form.Calendar();
  ASSERT_TRUE(calendar.Shown());
  EXPECT_TRUE(calendar.ImCalL->isVisible());
  EXPECT_TRUE(calendar.ImCalR->isVisible());
  EXPECT_EQ(calendar.ImCalL->geometry(), QRect(150, 95, CardWidth, CardHeight));
  EXPECT_EQ(calendar.ImCalR->geometry(), QRect(550, 95, CardWidth, CardHeight));
  EXPECT_TRUE(calendar.Stepping());
  EXPECT_EQ(calendar.ImCalR->toolTip(), QStringLiteral("Year of the Horse"));
  // The US flag in the middle of the next card.
  form.MutableCalendar().Step();
  EXPECT_EQ(calendar.ImCalR->toolTip(), QStringLiteral("Martin Luther King Day (USA)"));
  const QImage shown = calendar.ImCalR->pixmap().toImage();
  EXPECT_EQ(shown.pixelColor(CardWidth / 2, PictureTop + PictureHeight / 2), QColor(Qt::red));
  // The candelabra make room: 20 design pixels further out on both sides.
  EXPECT_EQ(form.MenuDecor().Candelabrum[0].Left, 40);
  EXPECT_EQ(form.MenuDecor().Candelabrum[1].Left, 620);
  EXPECT_FALSE(Rect(form.MenuDecor().Candelabrum[0]).intersects(calendar.ImCalL->geometry()));

  // Another Monday of January has no holiday: the animal stays.
  form.SetToday([] { return QDate(2026, 1, 12); });
  form.BModeClick();
  EXPECT_EQ(calendar.Cards().size(), 2u);
  form.MutableCalendar().Step();
  EXPECT_EQ(calendar.ImCalR->toolTip(), QStringLiteral("Year of the Horse"));
}

TEST_F(TWindowFixture, NoCalendarLibraryNoCalendar) {
  TForm1& form = Open();
  form.SetLibraries([](std::string_view) { return std::optional<TResourceLibrary>(); });
  form.SetToday([] { return QDate(2026, 1, 19); });
  form.BModeClick();
  EXPECT_FALSE(form.Calendar().Shown());
  EXPECT_FALSE(form.Calendar().ImCalL->isVisible());
  EXPECT_FALSE(form.Calendar().ImCalR->isVisible());
  EXPECT_FALSE(form.Calendar().Stepping());
  EXPECT_EQ(form.MenuDecor().Candelabrum[0].Left, 60);
  EXPECT_EQ(form.MenuDecor().Candelabrum[1].Left, 600);
}

TEST_F(TWindowFixture, CalendarLeavesWithTheMenu) {
  TForm1& form = Open();
  TCalendarLibraryDir library;
  form.SetLibraries(library.Opener());
  form.SetToday([] { return QDate(2026, 1, 19); });
  form.BModeClick();
  ASSERT_TRUE(form.Calendar().ImCalL->isVisible());
  FDialogs->Welcome.push_back({true, "Clara", "x"});
  form.MemberButtonClick(6);
  ASSERT_FALSE(form.MenuShown());
  EXPECT_FALSE(form.Calendar().ImCalL->isVisible());
  EXPECT_FALSE(form.Calendar().ImCalR->isVisible());
  EXPECT_FALSE(form.Calendar().Stepping());
}

}  // namespace dorvessa::test

// The menu's holiday calendar with a made-up calendar library whose pictures are flat
// colours: which cards a day gets and what they show, the day's colour on Sundays, the
// right picture's turns and hints, the places at the window sizes, and no calendar at all
// without the library's sheet.
#include <gtest/gtest.h>

#include <QWidget>
#include <map>

#include "UCalendarSheet.h"
#include "UMenuCalendar.h"
#include "UMenuDecorLayout.h"

namespace dorvessa {
namespace {

// Every picture of the library a flat colour of its own; the sheet is white.
class TFlatLibrary {
 public:
  QRgb ColourOf(std::string_view name) const {
    const auto it = FColours.find(std::string(name));
    return it == FColours.end() ? 0 : it->second.rgb();
  }
  TPictureSource Source(bool withSheet = true) {
    return [this, withSheet](std::string_view name) -> QImage {
      if (name == CalendarBase) {
        if (!withSheet) return {};
        QImage sheet(CardWidth, CardHeight, QImage::Format_ARGB32_Premultiplied);
        sheet.fill(Qt::white);
        return sheet;
      }
      QColor& c = FColours[std::string(name)];
      if (!c.isValid()) c = QColor::fromHsv(static_cast<int>(FColours.size() * 37 % 360), 200, 200);
      const bool zodiac = name.size() == 4;  // "R_01" .. "R_12"
      QImage picture(zodiac ? ZodiacSize : PictureWidth, zodiac ? ZodiacSize : PictureHeight,
                     QImage::Format_ARGB32_Premultiplied);
      picture.fill(c);
      return picture;
    };
  }

 private:
  std::map<std::string, QColor> FColours;
};

QRgb At(const QImage& image, int x, int y) {
  return image.pixel(x, y);
}

// Pixels of the day's number area that are strongly red, and that are dark.
std::pair<int, int> RedAndDark(const QImage& card) {
  int red = 0, dark = 0;
  for (int y = BandHeight + 2; y < ZodiacTop; ++y)
    for (int x = 0; x < CardWidth; ++x) {
      const QColor c = card.pixelColor(x, y);
      red += c.red() > 150 && c.green() < 90 ? 1 : 0;
      dark += c.red() < 60 && c.green() < 60 && c.blue() < 60 ? 1 : 0;
    }
  return {red, dark};
}

TEST(MenuCalendar, CardsOfADayShowTheirPicturesAndHints) {
  TFlatLibrary library;
  // The third Monday of January 2026, a year of the horse, under Capricorn.
  const auto cards = CalendarCards(library.Source(), {2026, 1, 19}, LanguageEnglish,
                                   QStringLiteral("Comic Sans MS"));
  ASSERT_EQ(cards.size(), 3u);
  EXPECT_TRUE(cards[0].Hint.endsWith(QStringLiteral(", Capricorn"))) << cards[0].Hint.toStdString();
  EXPECT_EQ(cards[1].Hint, QStringLiteral("Year of the Horse"));
  EXPECT_EQ(cards[2].Hint, QStringLiteral("Martin Luther King Day (USA)"));
  for (const TCalendarCard& card : cards) EXPECT_EQ(card.Picture.size(), QSize(CardWidth, CardHeight));
  EXPECT_EQ(At(cards[0].Picture, ZodiacLeft + ZodiacSize / 2, ZodiacTop + ZodiacSize / 2),
            library.ColourOf("R_10"));
  const QPoint middle(PictureLeft + PictureWidth / 2, PictureTop + PictureHeight / 2);
  EXPECT_EQ(At(cards[1].Picture, middle.x(), middle.y()), library.ColourOf("R_VOSHORS"));
  EXPECT_EQ(At(cards[2].Picture, middle.x(), middle.y()), library.ColourOf("R_USAFLAG"));
  // The sheet stays white around the pictures.
  EXPECT_EQ(At(cards[2].Picture, 1, CardHeight - 2), QColor(Qt::white).rgb());
}

TEST(MenuCalendar, HintsAndMonthFollowTheLanguage) {
  TFlatLibrary library;
  const auto cards = CalendarCards(library.Source(), {2025, 5, 9}, LanguageRussian,
                                   QStringLiteral("Comic Sans MS"));
  ASSERT_EQ(cards.size(), 3u);
  EXPECT_EQ(cards[1].Hint, QStringLiteral("Год Змеи"));
  EXPECT_EQ(cards[2].Hint, QStringLiteral("День Победы (80-летие, Россия)"));
}

TEST(MenuCalendar, TheDayIsRedOnSundaysOnly) {
  TFlatLibrary library;
  const QString face = QStringLiteral("Comic Sans MS");
  const auto sunday = CalendarCards(library.Source(), {2026, 12, 13}, 0, face);
  const auto monday = CalendarCards(library.Source(), {2026, 12, 14}, 0, face);
  ASSERT_FALSE(sunday.empty());
  ASSERT_FALSE(monday.empty());
  const auto [sundayRed, sundayDark] = RedAndDark(sunday[0].Picture);
  const auto [mondayRed, mondayDark] = RedAndDark(monday[0].Picture);
  EXPECT_GT(sundayRed, 20);
  EXPECT_EQ(sundayDark, 0);
  EXPECT_EQ(mondayRed, 0);
  EXPECT_GT(mondayDark, 20);
}

TEST(MenuCalendar, NoSheetNoCalendar) {
  TFlatLibrary library;
  QWidget window;
  TMenuCalendar calendar(&window);
  EXPECT_FALSE(calendar.Load(library.Source(false), QDate(2026, 1, 19), 0));
  EXPECT_FALSE(calendar.Load(TPictureSource(), QDate(2026, 1, 19), 0));
  calendar.Place(ScaleForWindow(SmallWindow, 0, 0), QImage(), Qt::darkGreen);
  EXPECT_FALSE(calendar.ImCalL->isVisibleTo(&window));
  EXPECT_FALSE(calendar.ImCalR->isVisibleTo(&window));
  EXPECT_FALSE(calendar.Stepping());
}

TEST(MenuCalendar, RightPictureTurnsThroughTheHolidaysAndBack) {
  TFlatLibrary library;
  QWidget window;
  TMenuCalendar calendar(&window);
  // 5 April 2026: Western Easter and the Orthodox Palm Sunday.
  ASSERT_TRUE(calendar.Load(library.Source(), QDate(2026, 4, 5), 0));
  ASSERT_EQ(calendar.Cards().size(), 4u);
  calendar.Place(ScaleForWindow(SmallWindow, 0, 0), QImage(), Qt::darkGreen);
  EXPECT_TRUE(calendar.Stepping());
  EXPECT_TRUE(calendar.ImCalL->isVisibleTo(&window));
  EXPECT_EQ(calendar.ImCalL->toolTip(), calendar.Cards()[0].Hint);
  std::vector<int> shown;
  std::vector<QString> hints;
  for (int i = 0; i < 5; ++i) {
    shown.push_back(calendar.RightCard());
    hints.push_back(calendar.ImCalR->toolTip());
    calendar.Step();
  }
  EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 1, 2}));
  EXPECT_EQ(hints[1], QStringLiteral("Easter (Catholic)"));
  EXPECT_EQ(hints[2], QStringLiteral("Palm Sunday (Orthodox)"));
  EXPECT_EQ(hints[3], QStringLiteral("Year of the Horse"));
  // The right picture is one card, kept at its size.
  const QImage right = calendar.ImCalR->pixmap().toImage();
  EXPECT_EQ(right.size(), QSize(CardWidth, CardHeight));
  calendar.Hide();
  EXPECT_FALSE(calendar.Stepping());
  EXPECT_FALSE(calendar.ImCalR->isVisibleTo(&window));
}

TEST(MenuCalendar, AnOrdinaryDayKeepsTheAnimal) {
  TFlatLibrary library;
  QWidget window;
  TMenuCalendar calendar(&window);
  ASSERT_TRUE(calendar.Load(library.Source(), QDate(2026, 12, 14), 0));
  calendar.Place(ScaleForWindow(SmallWindow, 0, 0), QImage(), Qt::darkGreen);
  calendar.Step();
  EXPECT_EQ(calendar.RightCard(), 1);
  EXPECT_EQ(calendar.ImCalR->toolTip(), QStringLiteral("Year of the Horse"));
}

TEST(MenuCalendar, CardsKeepTheirSizeCentredInTheirStretchedPlaces) {
  const struct {
    int Size;
    TRect Left, Right;
  } cases[] = {
      {SmallWindow, {150, 95, 60, 100}, {550, 95, 60, 100}},
      // round(1.7 x 150) + round(0.7 x 30), round(1.7 x 95) + round(0.7 x 50) (ties to even)
      {AverageWindow2, {276, 197, 60, 100}, {956, 197, 60, 100}},
  };
  for (const auto& c : cases) {
    const auto places = CalendarPlaces(ScaleForWindow(c.Size, 0, 0));
    for (int i = 0; i < 2; ++i) {
      const TRect& got = places[static_cast<std::size_t>(i)];
      const TRect& want = i == 0 ? c.Left : c.Right;
      EXPECT_EQ(got.Left, want.Left) << c.Size << " " << i;
      EXPECT_EQ(got.Top, want.Top) << c.Size << " " << i;
      EXPECT_EQ(got.Width, want.Width);
      EXPECT_EQ(got.Height, want.Height);
    }
  }
}

}  // namespace
}  // namespace dorvessa

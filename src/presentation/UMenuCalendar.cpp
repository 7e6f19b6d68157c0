// The menu's holiday calendar: composing the cards from the calendar library's pictures and
// stepping the right one through the day's cards.
#include "UMenuCalendar.h"

#include <QFontMetrics>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include "UCalendarSheet.h"
#include "UHolidays.h"
#include "UMenuDecorLayout.h"

namespace dorvessa {

namespace {

QString Utf8(const std::string& text) {
  // The std::string is read as UTF-8.
  return QString::fromStdString(text);
}

// The largest bold font up to `pixels` whose text fits `width`.
QFont Fitted(const QString& face, int pixels, const QString& text, int width) {
  QFont font(face);
  font.setBold(true);
  // Shrinks one pixel at a time; at 7 px it stops even when the text still does not fit.
  for (; pixels > 7; --pixels) {
    font.setPixelSize(pixels);
    if (QFontMetrics(font).horizontalAdvance(text) <= width) break;
  }
  font.setPixelSize(pixels);
  return font;
}

QImage TodaySheet(const QImage& base, const QImage& zodiac, const TCalendarDate& today,
                  int language, const QString& face) {
  // Works on a premultiplied ARGB copy so the sheet's transparency survives; the base stays
  // unchanged.
  QImage card = base.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QPainter p(&card);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  const QString month = Utf8(Text(MonthWord(today.Month), language));
  p.setFont(Fitted(face, 11, month, CardWidth - 6));
  p.setPen(QColor(0xFF, 0xF4, 0xD0));
  p.drawText(QRect(0, 5, CardWidth, BandHeight - 4), Qt::AlignCenter, month);
  const QString day = QString::number(today.Day);
  // WeekdayOf value 1 is treated as Sunday, whose day number is drawn red.
  const bool sunday = WeekdayOf(today) == 1;
  p.setFont(Fitted(face, 38, day, CardWidth - 8));
  p.setPen(sunday ? QColor(0xD0, 0x10, 0x18) : QColor(0x10, 0x10, 0x10));
  p.drawText(QRect(0, BandHeight + 1, CardWidth, ZodiacTop - BandHeight - 1), Qt::AlignCenter,
             day);
  // Without a zodiac picture that area stays as on the base sheet.
  if (!zodiac.isNull())
    p.drawImage(QRect(ZodiacLeft, ZodiacTop, ZodiacSize, ZodiacSize), zodiac);
  return card;
}

QImage PictureSheet(const QImage& base, const QImage& picture) {
  QImage card = base.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  if (!picture.isNull()) {
    QPainter p(&card);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRect(PictureLeft, PictureTop, PictureWidth, PictureHeight), picture);
  }
  return card;
}

}  // namespace

std::vector<TCalendarCard> CalendarCards(const TPictureSource& library,
                                         const TCalendarDate& today, int language,
                                         const QString& fontFace) {
  // Without a library or a base sheet there are no cards, so Shown() is false and nothing appears.
  const QImage base = library ? library(CalendarBase) : QImage();
  if (base.isNull()) return {};
  std::vector<TCalendarCard> cards;
  const int sign = ZodiacSign({today.Day, today.Month});
  const QDate date(today.Year, today.Month, today.Day);
  // Card 0, today's sheet, is always the left picture; its hint is the short local date and the
  // zodiac word. Card 1 is the year's animal, and holidays follow, which is the order Step cycles
  // through.
  cards.push_back({TodaySheet(base, library(ZodiacPicture(sign)), today, language, fontFace),
                   QLocale::system().toString(date, QLocale::ShortFormat) + ", " +
                       Utf8(Text(ZodiacWord(sign), language))});
  cards.push_back({PictureSheet(base, library(YearAnimalPicture(today.Year))),
                   Utf8(Text(YearAnimalWord(today.Year), language))});
  for (const THoliday& h : TodaysHolidays(HolidayTable(today.Year), today))
    cards.push_back({PictureSheet(base, library(h.Picture)),
                     Utf8(HolidayHint(h, today.Year, language))});
  return cards;
}

std::array<TRect, 2> CalendarPlaces(const TScale& s) {
  return {FixedSizePlace(s, 150, 95, CardWidth, CardHeight),
          FixedSizePlace(s, 550, 95, CardWidth, CardHeight)};
}

TMenuCalendar::TMenuCalendar(QWidget* window)
    : QObject(window), ImCalL(new QLabel(window)), ImCalR(new QLabel(window)) {
  // Both labels stay hidden until Place.
  for (QLabel* label : {ImCalL, ImCalR}) {
    label->setObjectName(label == ImCalL ? "ImCalL" : "ImCalR");
    label->hide();
  }
  FTimer.setInterval(CalendarStepMs);
  connect(&FTimer, &QTimer::timeout, this, [this] { Step(); });
}

bool TMenuCalendar::Load(const TPictureSource& library, QDate today, int language) {
  // The font face is fixed, and the right picture restarts at the animal card.
  FCards = CalendarCards(library, {today.year(), today.month(), today.day()}, language,
                         QStringLiteral("Comic Sans MS"));
  FRight = 1;
  return Shown();
}

void TMenuCalendar::Place(const TScale& s, const QImage& background, QColor baseColour) {
  // Without cards the labels are hidden and the timer never starts.
  if (!Shown()) {
    Hide();
    return;
  }
  const std::array<TRect, 2> places = CalendarPlaces(s);
  QLabel* labels[2] = {ImCalL, ImCalR};
  for (std::size_t i = 0; i < 2; ++i) {
    const QRect r(places[i].Left, places[i].Top, places[i].Width, places[i].Height);
    labels[i]->setGeometry(r);
    // The backdrop is the window background under the label, so the card's see-through parts show
    // the background.
    FBackdrops[i] = ElementBackground(background, r, baseColour);
    labels[i]->show();
  }
  ShowCard(ImCalL, 0, FBackdrops[0]);
  FRight = 1;
  ShowCard(ImCalR, 1, FBackdrops[1]);
  // Restarts an active timer, so every placing gives the right card a full 10 s.
  FTimer.start();
}

void TMenuCalendar::Hide() {
  FTimer.stop();
  ImCalL->hide();
  ImCalR->hide();
}

void TMenuCalendar::Step() {
  // With fewer than two cards there is nothing to step to.
  if (FCards.size() < 2) return;
  // Cycles over 1..size-1 and skips card 0, which stays on the left; e.g. four cards go 1, 2, 3,
  // 1.
  FRight = FRight + 1 < static_cast<int>(FCards.size()) ? FRight + 1 : 1;
  ShowCard(ImCalR, static_cast<std::size_t>(FRight), FBackdrops[1]);
}

void TMenuCalendar::ShowCard(QLabel* label, std::size_t card, const QImage& backdrop) {
  // Draws the card over an opaque copy of its backdrop, so the label shows a finished picture.
  QImage shown = backdrop.convertToFormat(QImage::Format_RGB32);
  QPainter p(&shown);
  p.drawImage(0, 0, FCards[card].Picture);
  p.end();
  label->setPixmap(QPixmap::fromImage(shown));
  label->setToolTip(FCards[card].Hint);
}

}  // namespace dorvessa

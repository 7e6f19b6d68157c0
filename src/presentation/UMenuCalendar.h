#pragma once
// The holiday calendar of the menu screen: two 60x100 cards at the design places (150, 95)
// and (550, 95), kept at their size and centred in their stretched places. The left picture
// (ImCalL) shows today's sheet (the day, red on Sundays, the month and the sign of the
// zodiac); the right one (ImCalR) shows the animal of the year and then, every 10 seconds,
// today's holidays one after another, back to the animal after the last. Each card carries
// its hint. The pictures come from the calendar library; without it nothing is shown.
//
//   LayoutMenuScreen: shown = calendar.Load(library, today, language);
//     ... LayoutMenuDecor(scale, shown, ...), the window's picture drawn ...
//     calendar.Place(scale, background at the window's size, base colour);
//   leaving the menu: calendar.Hide().

#include <QDate>
#include <QImage>
#include <QLabel>
#include <QObject>
#include <QString>
#include <QTimer>
#include <array>
#include <vector>

#include "UCalendarDates.h"
#include "UScaling.h"
#include "UStatusDecor.h"

namespace dorvessa {

inline constexpr int CalendarStepMs = 10000;

struct TCalendarCard {
  QImage Picture;  // CardWidth x CardHeight, see-through where the sheet is
  QString Hint;
};

// The cards of `today` in `language`: today's sheet, the animal of the year, then today's
// holidays (at most six). `library` looks up the calendar library's pictures; no cards at all
// when it has no sheet. Card texts use `fontFace`.
std::vector<TCalendarCard> CalendarCards(const TPictureSource& library,
                                         const TCalendarDate& today, int language,
                                         const QString& fontFace);

// The places of the two cards (left, right) at a window size.
std::array<TRect, 2> CalendarPlaces(const TScale& s);

class TMenuCalendar : public QObject {
 public:
  explicit TMenuCalendar(QWidget* window);

  QLabel* ImCalL;
  QLabel* ImCalR;

  // Makes today's cards; whether the calendar is shown.
  bool Load(const TPictureSource& library, QDate today, int language);
  // Places and shows both pictures on their pieces of the background and starts the step.
  void Place(const TScale& s, const QImage& background, QColor baseColour);
  // Hides both pictures and stops the step.
  void Hide();
  // The calendar timer's step: the next card on the right.
  void Step();

  bool Shown() const { return !FCards.empty(); }
  const std::vector<TCalendarCard>& Cards() const { return FCards; }
  // The card (index into Cards(), from 1) the right picture shows.
  int RightCard() const { return FRight; }
  bool Stepping() const { return FTimer.isActive(); }

 private:
  void ShowCard(QLabel* label, std::size_t card, const QImage& backdrop);

  std::vector<TCalendarCard> FCards;
  std::array<QImage, 2> FBackdrops;
  QTimer FTimer;
  int FRight = 1;
};

}  // namespace dorvessa

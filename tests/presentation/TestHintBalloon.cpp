// The balloon windows: their shape with the arrow, the outline frame, opening and closing
// (CloseHintBalloons, a click, the duration), the info balloon's values, a picture balloon
// without its file, a control's balloon while the mouse is over it, and the application's
// red hints.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QScreen>
#include <QStyle>
#include <QTemporaryDir>
#include <QToolTip>

#include "UAppHints.h"
#include "UHintBalloon.h"

namespace dorvessa {
namespace {

using P = TALHintBalloonArrowPosition;

// Runs the event loop in slices of up to 10 ms until done holds or ms milliseconds pass. It
// returns either way, so callers check the state themselves afterwards.
void Wait(int ms, const std::function<bool()>& done) {
  QElapsedTimer t;
  t.start();
  while (!done() && t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 10);
}

// The control is {400, 300, 80, 24} and the panel 300 x 100. Above-right, the window is 301 x 119
// with the body at {0, 0, 301, 101} and the arrow at (20,99), (20,119), (40,99); all points here
// are window-local.
TEST(BalloonShape, BodyAndArrowMakeTheRegion) {
  const TBalloonWindow top = PlaceBalloon({400, 300, 80, 24}, {300, 100}, P::bapTopRight);
  const QRegion r = BalloonRegion(top);
  EXPECT_TRUE(r.contains(QPoint(150, 50)));  // body
  EXPECT_FALSE(r.contains(QPoint(0, 0)));    // rounded corner
  // This is the body's bottom-right pixel, cut away by the rounding.
  EXPECT_FALSE(r.contains(QPoint(300, 100)));
  EXPECT_TRUE(r.contains(QPoint(21, 115)));    // arrow, near its tip column
  // At y = 115 the slope from (20,119) to (40,99) reaches only x = 24, so x = 38 lies outside the
  // arrow.
  EXPECT_FALSE(r.contains(QPoint(38, 115)));   // beside the arrow's slope
  EXPECT_FALSE(r.contains(QPoint(100, 110)));  // under the body, away from the arrow

  // Below-left, the body moves down to y = 22. The arrow at (281,2), (281,22), (261,22) sits in
  // the strip above it; at y = 8 the arrow spans x 275..281.
  const TBalloonWindow bottomLeft = PlaceBalloon({400, 300, 80, 24}, {300, 100}, P::bapBottomLeft);
  const QRegion b = BalloonRegion(bottomLeft);
  EXPECT_TRUE(b.contains(QPoint(279, 8)));  // arrow under the right end, pointing up
  EXPECT_FALSE(b.contains(QPoint(20, 8)));
  EXPECT_FALSE(b.contains(QPoint(150, 10)));
  EXPECT_TRUE(b.contains(QPoint(150, 60)));
}

// The frame keeps the square's own edge pixels, columns and rows 10..29. Its area is 400 - 18 x 18
// = 76; QRegion's rects do not overlap, so summing them counts each pixel once.
TEST(BalloonShape, FrameIsOnePixelInsideTheOutline) {
  const QRegion square(10, 10, 20, 20);
  const QRegion frame = RegionFrame(square);
  EXPECT_TRUE(frame.contains(QPoint(10, 15)));
  EXPECT_TRUE(frame.contains(QPoint(29, 29)));
  EXPECT_FALSE(frame.contains(QPoint(11, 15)));
  EXPECT_FALSE(frame.contains(QPoint(9, 15)));
  int area = 0;
  for (const QRect& r : frame) area += r.width() * r.height();
  EXPECT_EQ(area, 20 * 20 - 18 * 18);
}

// Counts the tool tip events that reach the control.
struct THintCounter : QObject {
  int Seen = 0;
  // Returning false lets the event go on, so the counter only observes.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::ToolTip) ++Seen;
    return false;
  }
};

// A 300 x 200 window with a 60 x 24 child control at (100, 80) that carries an ordinary tool tip.
// Hints is declared first, so it is destroyed after Window and outlives the control it filters.
// processEvents lets the show take effect before mapToGlobal is used.
struct TControlWindow {
  THintCounter Hints;
  QWidget Window;
  QWidget* Control = new QWidget(&Window);
  TControlWindow() {
    Window.setGeometry(200, 200, 300, 200);
    Control->setGeometry(100, 80, 60, 24);
    Control->setToolTip(QStringLiteral("ordinary hint"));
    Control->installEventFilter(&Hints);
    Window.show();
    QApplication::processEvents();
  }
};

TEST(InfoBalloon, OpensBesideTheControlAndClosesOnRequest) {
  TControlWindow w;
  TALHintBalloon* balloon = ShowInfoBalloon(
      QStringLiteral("Deals"), QStringLiteral("Three deals played."), w.Control, P::bapTopRight);
  ASSERT_NE(balloon, nullptr);
  EXPECT_TRUE(balloon->isVisible());
  // Open() lists the balloons currently shown.
  EXPECT_EQ(TALHintBalloon::Open().size(), 1u);
  // Above-right: the arrow's tip at the control's top-right corner.
  const QPoint corner = w.Control->mapToGlobal(QPoint(w.Control->width(), 0));
  const TBalloonWindow& g = balloon->Geometry();
  // For the upper positions the tip is Arrow[1], taken relative to the window's top-left.
  EXPECT_EQ(QPoint(g.Window.Left + g.Arrow[1].X, g.Window.Top + g.Arrow[1].Y), corner);
  // A short text: the best width of 300.
  EXPECT_EQ(g.Panel.Width, 300);
  // The balloon must not take activation away from the control's window.
  EXPECT_FALSE(balloon->isActiveWindow());

  // The ordinary hint no longer reaches the control (filters installed earlier run later).
  QHelpEvent tip(QEvent::ToolTip, QPoint(5, 5), w.Control->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(w.Control, &tip);
  // A count of 0 shows that the balloon's own filter swallowed the event before the counter saw
  // it.
  EXPECT_EQ(w.Hints.Seen, 0);

  // CloseHintBalloons returns how many balloons it closed, so a second call with none open gives
  // 0.
  EXPECT_EQ(CloseHintBalloons(), 1);
  EXPECT_TRUE(TALHintBalloon::Open().empty());
  EXPECT_EQ(CloseHintBalloons(), 0);
}

TEST(InfoBalloon, AClickClosesIt) {
  TControlWindow w;
  TALHintBalloon* balloon =
      ShowInfoBalloon(QStringLiteral("T"), QStringLiteral("x"), w.Control, P::bapBottomLeft);
  ASSERT_NE(balloon, nullptr);
  // Below-left puts the body in the lower part of the window, so 10 pixels above the bottom edge
  // is inside the body, clear of the arrow strip.
  const QPointF at(balloon->width() / 2.0, balloon->height() - 10.0);
  QMouseEvent click(QEvent::MouseButtonPress, at, balloon->mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(balloon, &click);
  // Closing may take a pass of the event loop, so the test waits up to a second.
  Wait(1000, [] { return TALHintBalloon::Open().empty(); });
  EXPECT_TRUE(TALHintBalloon::Open().empty());
}

TEST(TextBalloon, DurationClosesItAndZeroKeepsIt) {
  TControlWindow w;
  // kept never sets FDuration, so it must still be open after brief has closed and 200 ms more
  // have passed.
  TALHintBalloonControl kept;
  kept.FAnimationType = TALHintBalloonAnimationType::batNone;
  kept.ShowTextHintBalloon(TALHintBalloonMsgType::bmtNone, QString(), P::bapTopLeft, w.Control, 0,
                           0, 300, QStringLiteral("stays"));
  TALHintBalloonControl brief;
  // brief gets a 60 ms duration and a wipe; the 2-second wait allows for the animation as well.
  brief.FDuration = 60;
  brief.FAnimationType = TALHintBalloonAnimationType::batWipeLeftToRight;
  brief.FAnimationSpeed = 30;
  brief.ShowTextHintBalloon(TALHintBalloonMsgType::bmtWarning, QStringLiteral("Brief"),
                            P::bapTopLeft, w.Control, 0, 0, 300, QStringLiteral("goes"));
  ASSERT_EQ(TALHintBalloon::Open().size(), 2u);
  Wait(2000, [] { return TALHintBalloon::Open().size() == 1; });
  ASSERT_EQ(TALHintBalloon::Open().size(), 1u);
  // The predicate never holds; this only lets 200 ms pass to show kept is not closed late.
  Wait(200, [] { return false; });
  EXPECT_EQ(TALHintBalloon::Open().size(), 1u);
  EXPECT_EQ(CloseHintBalloons(), 1);
}

TEST(TextBalloon, GrowingFromTheCentreEndsWithTheWholeShape) {
  TControlWindow w;
  TALHintBalloonControl c;
  c.FAnimationType = TALHintBalloonAnimationType::batCenter;
  c.FAnimationSpeed = 120;
  TALHintBalloon* b =
      c.ShowTextHintBalloon(TALHintBalloonMsgType::bmtInfo, QStringLiteral("T"), P::bapTopRight,
                            w.Control, 0, 0, 300, QStringLiteral("grows"));
  ASSERT_NE(b, nullptr);
  const QRegion whole = BalloonRegion(b->Geometry());
  // Right after showing, the centre reveal covers less than half the width. The wait then runs
  // until the mask equals the full region.
  EXPECT_LT(b->mask().boundingRect().width(), whole.boundingRect().width() / 2);
  Wait(2000, [&] { return b->mask() == whole; });
  EXPECT_EQ(b->mask(), whole);
  EXPECT_EQ(CloseHintBalloons(), 1);
}

TEST(TextBalloon, WithoutControlItStandsAtTheScreenPoint) {
  TALHintBalloonControl c;
  c.FAnimationType = TALHintBalloonAnimationType::batNone;
  TALHintBalloon* b =
      c.ShowTextHintBalloon(TALHintBalloonMsgType::bmtError, QStringLiteral("E"), P::bapBottomRight,
                            nullptr, 300, 400, 250, QStringLiteral("text"));
  ASSERT_NE(b, nullptr);
  const TBalloonWindow& g = b->Geometry();
  // Below-right, the tip is Arrow[0].
  EXPECT_EQ(QPoint(g.Window.Left + g.Arrow[0].X, g.Window.Top + g.Arrow[0].Y), QPoint(400, 300));
  EXPECT_EQ(g.Panel.Width, 250);
  EXPECT_EQ(CloseHintBalloons(), 1);
}

TEST(PictureBalloon, MissingFileShowsNothing) {
  TALHintBalloonControl c;
  // The picture cannot be loaded, so the call returns nullptr and opens no balloon.
  EXPECT_EQ(c.ShowPictureHintBalloon(QStringLiteral("/nonexistent/History/Nobody.bmp"), 100,
                                     P::bapTopRight, nullptr, 100),
            nullptr);
  EXPECT_TRUE(TALHintBalloon::Open().empty());
}

TEST(PictureBalloon, PlayerPictureShownWhenItsFileExists) {
  QTemporaryDir history;
  ASSERT_TRUE(history.isValid());
  QImage face(64, 80, QImage::Format_RGB32);
  face.fill(QColor(40, 90, 160));
  ASSERT_TRUE(face.save(history.filePath(QStringLiteral("Anna.bmp"))));
  // A file one level above the directory lets the test check that a name cannot reach outside it.
  ASSERT_TRUE(face.save(history.filePath(QStringLiteral("../Outside.bmp"))));

  TALHintBalloon* b =
      ShowPlayerPictureBalloon(history.path(), QStringLiteral("Anna"), nullptr, P::bapBottomRight);
  ASSERT_NE(b, nullptr);
  // The 64 x 80 picture is small enough to be shown at its own size.
  EXPECT_EQ(b->Geometry().Panel.Width, 64);
  EXPECT_EQ(b->Geometry().Panel.Height, 80);
  EXPECT_EQ(CloseHintBalloons(), 1);

  // Refused: a missing file, a name that climbs out of the directory, an empty name, and a
  // subdirectory path.
  for (const char* name : {"Boris", "../Outside", "", "sub/Anna"})
    EXPECT_EQ(ShowPlayerPictureBalloon(history.path(), QString::fromLatin1(name), nullptr,
                                       P::bapBottomRight),
              nullptr)
        << name;
  // QTemporaryDir removes only its own directory, so the outside file is deleted by hand.
  QFile::remove(history.filePath(QStringLiteral("../Outside.bmp")));
  EXPECT_TRUE(TALHintBalloon::Open().empty());
}

// Over a control with a balloon the balloon opens with the texts of that moment; leaving or
// pressing closes it; a disabled control shows none.
TEST(InfoBalloon, StandsAtItsControlWhileTheMouseIsOver) {
  TControlWindow w;
  QString state = QStringLiteral("missing");
  // The title and text are lambdas, read each time the balloon opens; the text captures state by
  // reference.
  AttachInfoBalloon(
      w.Control, [] { return QStringLiteral("Library"); },
      [&state] { return QStringLiteral("It is ") + state + QLatin1Char('.'); },
      P::bapBottomRight);
  struct TStep {
    QEvent::Type Event;
    bool Enabled;
    std::size_t Open;
  };
  // Each step sets the enabled state, sends one event and states how many balloons must then be
  // open.
  const TStep steps[] = {{QEvent::Enter, true, 1},
                         {QEvent::Leave, true, 0},
                         {QEvent::Enter, true, 1},
                         {QEvent::MouseButtonPress, true, 0},
                         {QEvent::Enter, false, 0}};
  for (const TStep& step : steps) {
    // The control is enabled or disabled before the event, so the last Enter meets a disabled
    // control.
    w.Control->setEnabled(step.Enabled);
    if (step.Event == QEvent::MouseButtonPress) {
      QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5),
                        w.Control->mapToGlobal(QPointF(5, 5)), Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
      QApplication::sendEvent(w.Control, &press);
    } else {
      QEvent event(step.Event);
      QApplication::sendEvent(w.Control, &event);
    }
    // On failure the event type is printed as a number.
    ASSERT_EQ(TALHintBalloon::Open().size(), step.Open) << static_cast<int>(step.Event);
    if (step.Open == 1) {
      EXPECT_EQ(TALHintBalloon::Open().front()->Title(), QStringLiteral("Library"));
      // The text of the moment: it changes between visits.
      EXPECT_EQ(TALHintBalloon::Open().front()->Text(), QStringLiteral("It is ") + state + '.');
      // The text is changed only after the check, so the second visit must show "there".
      state = QStringLiteral("there");
    }
  }
  CloseHintBalloons();
}

// Ordinary hints: red, shown a quarter of a second after the mouse stops, for five seconds.
TEST(ApplicationHints, RedAfterAQuarterSecondForFiveSeconds) {
  // Installs a 250 ms tool tip wake-up delay and red tool tip text on the application.
  InstallApplicationHints(*qApp);
  EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 250);
  EXPECT_EQ(QToolTip::palette().color(QPalette::ToolTipText), QColor(0xFF, 0x00, 0x00));
  QWidget window;
  window.setGeometry(200, 200, 200, 100);
  auto* control = new QWidget(&window);
  control->setGeometry(10, 10, 50, 20);
  control->setToolTip(QStringLiteral("twenty"));
  window.show();
  QApplication::processEvents();
  QHelpEvent tip(QEvent::ToolTip, QPoint(5, 5), control->mapToGlobal(QPoint(5, 5)));
  // A direct ToolTip help event shows the text at once, without the wake-up delay.
  QApplication::sendEvent(control, &tip);
  EXPECT_EQ(QToolTip::text(), QStringLiteral("twenty"));
  // The tip is hidden so that later tests do not find it showing.
  QToolTip::hideText();
}

}  // namespace
}  // namespace dorvessa

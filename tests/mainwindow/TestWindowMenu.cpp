// The menu screen and the window around the game: caption colour and club column, the five
// sizes, the champions and history windows, the information display's minute switch, the
// pictures' balloons and hints, the idle repaint, the grey fall-back and the button firework of the
// dialogs, the GIF recording and the deal picture's balloon.
#include <QPaintEvent>
#include <QToolTip>
#include <optional>

#include "WindowFixture.h"

namespace dorvessa::test {

// A click on the caption picture steps the caption colour 1..7 and round again; the mode
// button switches the club list's column.
TEST_F(TWindowFixture, MenuClicksStepCaptionColourAndClubColumn) {
  TForm1& form = Open();
  const QPoint caption(380, 47);
  form.MutableSettings().CaptionColour = 1;
  ClickAt(caption);
  EXPECT_EQ(form.Settings().CaptionColour, 2);
  form.MutableSettings().CaptionColour = 7;
  ClickAt(caption);
  EXPECT_EQ(form.Settings().CaptionColour, 1);
  ClickAt(QPoint(700, 160));  // elsewhere on the menu: nothing
  EXPECT_EQ(form.Settings().CaptionColour, 1);
  const QString header = form.Panel4->text();
  const int column = form.Settings().ClubColumn;
  Click(form.BMode);
  EXPECT_NE(form.Settings().ClubColumn, column);
  EXPECT_NE(form.Panel4->text(), header);
  Click(form.BMode);
  EXPECT_EQ(form.Settings().ClubColumn, column);
  EXPECT_EQ(form.Panel4->text(), header);
}

// The window at every size: its client area, the club list and the table buttons where the
// layout puts them, nothing outside the window.
TEST_F(TWindowFixture, LaysOutAtAllFiveSizes) {
  struct TCase {
    int Size;
    QSize Client;
    int Button1Top;
    bool Clock;
  };
  const TCase cases[] = {{SmallWindow, {760, 500}, 265, false},
                         {FullScreen, {1920, 1080}, 572, true},
                         {AverageWindow1, {990, 650}, 344, false},
                         {AverageWindow2, {1290, 850}, 450, true},
                         {LargeWindow, {1520, 1000}, 530, true}};
  for (const TCase& c : cases) {
    TForm1& form = Open(c.Size);
    SCOPED_TRACE(c.Size);
    EXPECT_EQ(form.size(), c.Client);
    EXPECT_EQ(form.Button1->geometry().top(), c.Button1Top);
    EXPECT_EQ(form.ClockShown(), c.Clock);
    const int bh = form.Button1->height();
    EXPECT_EQ(form.Button5->geometry().top(), c.Button1Top + 4 * bh);
    for (QPushButton* b : {form.Button1, form.Button5, form.Button6, form.Button9, form.Button10,
                           form.Button11, form.BHistory, form.BMode, form.Panel4}) {
      EXPECT_TRUE(b->isVisible());
      EXPECT_TRUE(form.rect().contains(b->geometry())) << b->objectName().toStdString();
    }
    const QImage menu = form.grab().toImage();
    EXPECT_EQ(menu.size(), c.Client);
    FDialogs->Welcome.push_back({true, "Emil", "e"});
    Click(form.Button6);
    EXPECT_EQ(form.size(), c.Client);
    const TRect& next = form.Layout().NextGameButton;
    EXPECT_EQ(form.Button7->geometry(), QRect(next.Left, next.Top, next.Width, next.Height));
    EXPECT_TRUE(form.rect().contains(form.Button8->geometry()));
    EXPECT_FALSE(form.Button1->isVisible());
    // The table picture shows the four table cards of the deal: no slot is plain background.
    const QImage table = form.grab().toImage();
    EXPECT_EQ(table.size(), c.Client);
    const TPoint slot = SlotWindowPosition(form.Layout(), 1);
    const QRgb centre =
        table.pixel(slot.X + form.Layout().Card.CardW / 2, slot.Y + form.Layout().Card.CardH / 2);
    const QRgb beside = table.pixel(slot.X - 3, slot.Y - 3);
    EXPECT_NE(centre, beside);
    FDialogs->YesNo.push_back(true);
    form.Quit->trigger();
    FForm.reset();
  }
}

// "Top Ten" and "History" open their windows on the club of the menu, with the window-open
// sound; the tournament picture without an account asks to log in.
TEST_F(TWindowFixture, MenuButtonsOpenChampionsAndHistory) {
  struct TCase {
    TQelCardsButton* TForm1::*Button;
    const char* Dialog;
  };
  const TCase cases[] = {{&TForm1::Button9, "TopTen"}, {&TForm1::BHistory, "History"}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Dialog);
    TForm1& form = Open();
    Click(form.*c.Button);
    EXPECT_EQ(FDialogs->Count(c.Dialog), 1);
    EXPECT_EQ(FDialogs->Texts.back().toStdString(), ClubPath());
    EXPECT_EQ(form.Sound().LastSound(), "WOpenFo");
    FForm.reset();
  }
  // The tournament picture asks for an account first.
  TForm1& form = Open();
  for (const TSideIconPlace& icon : form.MenuDecor().SideIcons) {
    if (icon.Icon != TSideIcon::Tourney) continue;
    ClickAt(QPoint(icon.Rect.Left + icon.Rect.Width / 2, icon.Rect.Top + icon.Rect.Height / 2));
  }
  EXPECT_EQ(FDialogs->Count("LogInFirst"), 1);
}

// The information display shows minute mod 7 + 1 when the menu is laid out and changes on the
// refresh tick at second 01 of the next minute, drawing just what a layout in that minute draws.
TEST_F(TWindowFixture, InfoDisplayChangesItsModeAtSecondOneOfEveryMinute) {
  TForm1& form = Open(AverageWindow2);
  QTime now(14, 22, 30);
  form.SetTimeOfDay([&now] { return now; });
  const TRect& r = form.MenuDecor().Info;
  const QRect info(r.Left, r.Top, r.Width, r.Height);
  const auto layoutAt = [&](QTime at) {
    now = at;
    form.ApplyWindowSize();
    return form.grab(info).toImage();
  };
  const QImage minute23 = layoutAt(QTime(14, 23, 30));
  const QImage minute24 = layoutAt(QTime(14, 24, 30));
  ASSERT_NE(minute23, minute24) << "modes 3 and 4 look different";
  layoutAt(QTime(14, 22, 30));
  EXPECT_EQ(form.InfoDisplayMode(), 2);
  struct TStep {
    QTime Now;
    int Mode;
  };
  const TStep steps[] = {{QTime(14, 23, 0, 999), 2}, {QTime(14, 23, 1, 0), 3},
                         {QTime(14, 23, 1, 600), 3}, {QTime(14, 23, 59), 3},
                         {QTime(14, 24, 0), 3},      {QTime(14, 24, 1, 20), 4}};
  for (const TStep& step : steps) {
    SCOPED_TRACE(step.Now.toString().toStdString());
    now = step.Now;
    form.Timer1Timer();
    EXPECT_EQ(form.InfoDisplayMode(), step.Mode);
    if (step.Now == QTime(14, 23, 1, 0)) {
      EXPECT_EQ(form.grab(info).toImage(), minute23);
    }
  }
  EXPECT_EQ(form.grab(info).toImage(), minute24);
}

// The menu's pictures say what they are while the mouse is over them: the side icons in a
// balloon that leaving closes, the information display in a hint. The help picture opens
// the help.
TEST_F(TWindowFixture, MenuPicturesShowTheirBalloonsAndHints) {
  TForm1& form = Open(AverageWindow2);
  const QTime now(10, 3, 30);  // minute 3: mode 4, the best mobile player
  form.SetTimeOfDay([now] { return now; });
  form.ApplyWindowSize();
  CloseHintBalloons();
  const auto centre = [](const TRect& r) {
    return QPoint(r.Left + r.Width / 2, r.Top + r.Height / 2);
  };
  const auto iconAt = [&](TSideIcon which) {
    for (const TSideIconPlace& icon : form.MenuDecor().SideIcons)
      if (icon.Icon == which) return centre(icon.Rect);
    ADD_FAILURE() << "no such icon";
    return QPoint();
  };
  struct TCase {
    TSideIcon Icon;
    QString Title;
    QString Text;
  };
  const TCase cases[] = {
      {TSideIcon::GiftRed, QString(), WordText(Words::HintGiftPicture)},
      {TSideIcon::Android, QString(), WordText(Words::HintAndroidPicture)},
      {TSideIcon::Help, WordText(Words::Help), WordText(Words::HintHelpPicture)},
      {TSideIcon::Tourney, WordText(Words::OnlineTournament), WordText(Words::HintTourneyPicture)},
      {TSideIcon::Earth, WordText(Words::WorldTop10), WordText(Words::HintWorldTopPicture)},
      {TSideIcon::Stats, WordText(Words::Statistics), WordText(Words::HintStatsPicture)},
      {TSideIcon::Account, WordText(Words::LoginToAccount), WordText(Words::NotLoggedIn)}};
  const QPoint nowhere(form.width() / 2, 2);
  QTest::mouseMove(&form, nowhere);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Text.toStdString());
    QTest::mouseMove(&form, iconAt(c.Icon));
    ASSERT_EQ(TALHintBalloon::Open().size(), 1u);
    EXPECT_EQ(TALHintBalloon::Open().front()->Title(), c.Title);
    EXPECT_EQ(TALHintBalloon::Open().front()->Text(), c.Text);
    QTest::mouseMove(&form, iconAt(c.Icon) + QPoint(1, 1));
    EXPECT_EQ(TALHintBalloon::Open().size(), 1u) << "one balloon per visit";
  }
  QTest::mouseMove(&form, nowhere);
  EXPECT_TRUE(TALHintBalloon::Open().empty());
  // The information display keeps its ordinary hint.
  QTest::mouseMove(&form, centre(form.MenuDecor().Info));
  EXPECT_EQ(QToolTip::text(),
            WordText(Words::HintBestAndroidPlayer) + WordText(Words::HintNoConnect));
  // A click on the help picture closes its balloon and opens the help.
  QTest::mouseMove(&form, iconAt(TSideIcon::Help));
  ClickAt(iconAt(TSideIcon::Help));
  EXPECT_EQ(FDialogs->Count("Help"), 1);
  EXPECT_EQ(form.Sound().LastSound(), "WOpenFo");
  EXPECT_TRUE(TALHintBalloon::Open().empty());
}

// Records the regions the window paints.
struct TPaintLog : QObject {
  QRegion Painted;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) Painted += static_cast<QPaintEvent*>(event)->region();
    return false;
  }
};

// A tick of the idle menu repaints the six flames, and the clock only when what it shows
// changes (the minute or the colon blinking each half second).
TEST_F(TWindowFixture, IdleMenuTickRepaintsOnlyWhatChanged) {
  TForm1& form = Open(AverageWindow2);
  QTime now(14, 22, 30, 100);
  form.SetTimeOfDay([&now] { return now; });
  form.ApplyWindowSize();
  QApplication::processEvents();
  TPaintLog log;
  form.installEventFilter(&log);
  const auto rect = [](const TRect& r) { return QRect(r.Left, r.Top, r.Width, r.Height); };
  QRegion flames;
  for (const TRect& r : form.MenuDecor().Flame) flames += rect(r);
  const QRect clock = rect(form.MenuDecor().Clock);
  struct TStep {
    QTime Now;
    bool Clock;
  };
  const TStep steps[] = {{QTime(14, 22, 30, 300), false},
                         {QTime(14, 22, 30, 700), true},
                         {QTime(14, 22, 30, 900), false},
                         {QTime(14, 22, 31, 100), true},
                         {QTime(14, 23, 0, 200), true}};
  for (const TStep& step : steps) {
    SCOPED_TRACE(step.Now.toString("hh:mm:ss.zzz").toStdString());
    now = step.Now;
    log.Painted = QRegion();
    form.Timer1Timer();
    QApplication::processEvents();
    EXPECT_EQ(log.Painted.intersects(clock), step.Clock);
    EXPECT_TRUE((log.Painted - flames - clock).isEmpty())
        << "painted beyond the flames and the clock";
    EXPECT_EQ(log.Painted.intersected(flames), flames) << "every flame burns on";
  }
  form.removeEventFilter(&log);
}

// The club list cuts a member's caption by the width of the font its buttons draw it in: the
// table font at the player's own scale.
TEST_F(TWindowFixture, ClubCaptionsAreCutInTheirOwnFont) {
  TForm1& form = Open();
  const QString name = QStringLiteral("Maximilian Aurelius");
  FDialogs->Welcome.push_back({true, name.toStdString(), "m"});
  Click(form.Button6);
  PlayToMenu(1);
  ASSERT_TRUE(form.MenuShown());
  const auto caption = [&] {
    for (QPushButton* b : {form.Button1, form.Button2, form.Button3, form.Button4, form.Button5})
      if (b->text().startsWith(QStringLiteral("Maxim"))) return b->text();
    return QString();
  };
  form.MutableSettings().FontScale[3] = 100;
  form.ApplyWindowSize();
  EXPECT_TRUE(caption().contains(name)) << caption().toStdString();
  form.MutableSettings().FontScale[3] = 150;
  form.ApplyWindowSize();
  EXPECT_FALSE(caption().contains(name)) << caption().toStdString();
  EXPECT_TRUE(caption().contains(QStringLiteral("..."))) << caption().toStdString();
}

// A dialog that finds the dialog graphics library missing turns the purple look off for good
// and has the window say so once.
TEST_F(TWindowFixture, DialogWithoutGraphicsLibraryFallsBackToGrey) {
  TForm1& form = Open();
  form.MutableSettings().PurpleDesign = true;
  form.MutableSettings().AuxDesign = 1;
  const TDialogContext context = FDialogs->Context();
  ASSERT_TRUE(context.LibraryMissing);
  context.LibraryMissing();
  EXPECT_FALSE(form.Settings().PurpleDesign);
  EXPECT_EQ(form.Settings().AuxDesign, 2);
  EXPECT_EQ(FDialogs->Count("MissingLibrary"), 1);
  EXPECT_FALSE(FDialogs->Context().Look.PurpleDesign);
}

// A dialog gets the buttons' firework whatever SaluteButtons says when it opens (switching it
// on in the options and pressing "Ok" salutes at once); it plays at the pointer only while the
// setting is on (checked once the graphics library with its strip is built).
TEST_F(TWindowFixture, DialogsGetTheButtonFireworkItPlaysWhileSaluteButtonsIsOn) {
  TForm1& form = Open();
  form.SetSilent(false);
  form.MutableSettings().SoundOn = false;
  const bool strip = form.Firework().FrameCount() > 0;
  for (const bool salute : {false, true}) {
    SCOPED_TRACE(salute);
    form.MutableSettings().SaluteButtons = salute;
    const TDialogContext context = FDialogs->Context();
    ASSERT_TRUE(context.Firework);
    context.Firework();
    if (strip) {
      EXPECT_EQ(form.Firework().Frame(), salute ? 1 : 0);
    }
  }
}

// A game is recorded as a GIF only in the small window with "Save games as GIFs" on; the
// recording of the deal is written when the player leaves for the menu.
TEST_F(TWindowFixture, GamesAreRecordedInTheSmallWindowOnly) {
  struct TCase {
    int Size;
    bool SaveGif;
    bool Recorded;
  };
  const TCase cases[] = {
      {SmallWindow, true, true}, {SmallWindow, false, false}, {AverageWindow1, true, false}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Size * 10 + c.SaveGif);
    TForm1& form = Open(c.Size);
    form.MutableSettings().SaveGamesAsGif = c.SaveGif;
    form.MutableSettings().GifFrameDelay = 100;
    FDialogs->Welcome.push_back({true, "Gleb", "g"});
    Click(form.Button6);
    EXPECT_EQ(form.GifRecorder().Recording(), c.Recorded);
    if (c.Recorded) {
      QTest::qWait(3 * TGifRecorder::TickMs);
      EXPECT_GT(form.GifRecorder().FrameCount(), 0);
      // Switched off in the options: the recording so far is written and stops.
      form.MutableSettings().SaveGamesAsGif = false;
      form.OnGifRecordingChanged();
      EXPECT_FALSE(form.GifRecorder().Recording());
      const QDir gifs(QString::fromStdString(ProgramDir() + "/GIFGame"));
      EXPECT_EQ(gifs.entryList({QStringLiteral("*.gif")}, QDir::Files).size(), 1);
    }
    FDialogs->YesNo.push_back(true);
    form.Quit->trigger();
    FForm.reset();
  }
}

// The deal picture shows the deal information in a balloon while the mouse is over it, once
// per visit; leaving the picture, onto the table or out of the window, closes it.
TEST_F(TWindowFixture, DealPictureShowsItsInformationBalloon) {
  TForm1& form = Open();
  FDialogs->Welcome.push_back({true, "Vera", "v"});
  Click(form.Button6);
  CloseHintBalloons();
  const TRect& deal = form.Layout().DealCounter;
  const QPoint over(deal.Left + deal.Width / 2, deal.Top + deal.Height / 2);
  QTest::mouseMove(&form, over);
  ASSERT_EQ(TALHintBalloon::Open().size(), 1u);
  QTest::mouseMove(&form, over + QPoint(1, 0));
  EXPECT_EQ(TALHintBalloon::Open().size(), 1u) << "one balloon per visit";
  const QRect balloon = TALHintBalloon::Open().front()->geometry();
  const QRect picture(form.mapToGlobal(QPoint(deal.Left, deal.Top)),
                      QSize(deal.Width, deal.Height));
  EXPECT_LT((balloon.center() - picture.center()).manhattanLength(), 400)
      << "the balloon stands at the deal picture";
  const TRect& table = form.Layout().Table;
  QTest::mouseMove(&form, QPoint(table.Left + table.Width / 2, table.Top + table.Height / 2));
  EXPECT_TRUE(TALHintBalloon::Open().empty());
  QTest::mouseMove(&form, over);
  EXPECT_EQ(TALHintBalloon::Open().size(), 1u);
  // Straight out of the window (the picture lies at its edge) closes it too, and coming back
  // is a new visit.
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(&form, &leave);
  EXPECT_TRUE(TALHintBalloon::Open().empty());
  QTest::mouseMove(&form, over + QPoint(0, 1));
  EXPECT_EQ(TALHintBalloon::Open().size(), 1u);
  CloseHintBalloons();
  FDialogs->YesNo.push_back(true);
  form.Quit->trigger();
}

// With the purple menu and the ordinary table, each screen shows its own design's background:
// starting a game loads the table's, going back to the menu the menu's again.
TEST_F(TWindowFixture, MenuAndTableShowTheirOwnDesignsBackground) {
  TForm1& form = Open();
  const QImage plain = form.Background();
  form.MutableSettings().MainMenuDesign = 1;
  form.MutableSettings().TableDesign = 0;
  if (!form.OnDesignChanged()) GTEST_SKIP() << "the dialog graphics library has not been built";
  const QImage purple = form.Background();
  ASSERT_NE(purple, plain);
  FDialogs->Welcome.push_back({true, "Clara", "x"});
  Click(form.Button6);
  ASSERT_TRUE(form.State().GameRunning);
  EXPECT_EQ(form.Background(), plain);
  FDialogs->YesNo.push_back(true);
  form.Quit->trigger();
  ASSERT_TRUE(form.MenuShown());
  EXPECT_EQ(form.Background(), purple);
}

}  // namespace dorvessa::test

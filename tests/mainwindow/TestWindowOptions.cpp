// The options take effect on the open window at once, through the window's side of the
// options dialog and through the dialog's own controls.
#include <QCheckBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QSpinBox>

#include "WindowFixture.h"

namespace dorvessa::test {

// The options dialog's changes take effect on the open window at once: a new language
// re-labels the buttons and the popup menu, a new window size re-lays the window. On the menu
// screen the change comes through the "Options" button; during a game the host is told
// directly, as the dialog would.
TEST_F(TWindowFixture, OptionsHostAppliesLanguageAndWindowSizeAtOnce) {
  struct TLanguageBack {
    ~TLanguageBack() { SetLanguage(LanguageEnglish); }
  } languageBack;
  const auto change = [](TSettings& settings, TOptionsHost& host) {
    settings.Language = LanguageRussian;
    SetLanguage(LanguageRussian);
    host.OnLanguageChanged();
    settings.WindowSize = AverageWindow1;
    host.OnWindowSizeChanged();
    settings.NewButtons = true;
    host.OnNewButtonsChanged();
  };
  for (const bool inGame : {false, true}) {
    SCOPED_TRACE(inGame ? "during a game" : "on the menu screen");
    SetLanguage(LanguageEnglish);
    TForm1& form = Open(SmallWindow);
    const QString englishTopTen = form.Button9->text();
    const QString englishQuit = form.Quit->text();
    ASSERT_EQ(form.size(), QSize(760, 500));
    if (inGame) {
      FDialogs->Welcome.push_back({true, "Olga", "o"});
      Click(form.Button6);
      ASSERT_FALSE(form.MenuShown());
      const QString englishExit = form.Button8->text();
      change(form.MutableSettings(), form);
      EXPECT_NE(form.Button8->text(), englishExit);
      EXPECT_EQ(form.Button8->text(), WordText(Words::ExitToMenu));
      const TRect& next = form.Layout().NextGameButton;
      EXPECT_EQ(form.Button7->geometry(), QRect(next.Left, next.Top, next.Width, next.Height));
      EXPECT_TRUE(form.Button7->isVisible());
      EXPECT_FALSE(form.Button1->isVisible());
    } else {
      FDialogs->Options = change;
      Click(form.Button10);
      EXPECT_EQ(FDialogs->Count("Options"), 1);
      EXPECT_EQ(form.Sound().LastSound(), "WOpenFo");
      EXPECT_TRUE(form.MenuShown());
      EXPECT_EQ(form.Button1->geometry().top(), 344);
      EXPECT_TRUE(form.Button1->isVisible());
      EXPECT_NE(form.Button9->text(), englishTopTen);
      EXPECT_EQ(form.Button9->text(), WordText(Words::TopTen));
    }
    EXPECT_EQ(form.size(), QSize(990, 650));
    EXPECT_NE(form.Quit->text(), englishQuit);
    EXPECT_EQ(form.Quit->text(), WordText(Words::ExitToMenu));
    for (QPushButton* b : {form.Button1, form.Button7, form.Button9, form.Panel4}) {
      EXPECT_TRUE(static_cast<TQelCardsButton*>(b)->Nata()) << b->objectName().toStdString();
    }
    EXPECT_EQ(form.grab().toImage().size(), QSize(990, 650));
    if (inGame) {
      FDialogs->YesNo.push_back(true);
      form.Quit->trigger();
    }
    FForm.reset();
  }
}

// A deck or background chosen in the options is loaded at once: the host answers true, the
// setting stays, and the pictures the window shows change.
TEST_F(TWindowFixture, OptionsHostLoadsChosenDeckAndBackground) {
  TForm1& form = Open();
  TOptionsHost& host = form;
  const QImage ownAce = host.SampleCards().front();
  form.MutableSettings().CardSet = 5;
  EXPECT_TRUE(host.OnDeckChanged());
  EXPECT_EQ(form.Settings().CardSet, 5);
  EXPECT_NE(host.SampleCards().front(), ownAce);
  const QImage before = form.grab().toImage();
  form.MutableSettings().Background = 0;
  form.MutableSettings().BackgroundColour = 3;
  EXPECT_TRUE(host.OnBackgroundChanged());
  EXPECT_EQ(form.Settings().Background, 0);
  const QImage after = form.grab().toImage();
  EXPECT_NE(after.pixel(250, 475), before.pixel(250, 475)) << "the menu is drawn anew";
}

// The dialogs get the window's button firework: "Ok" of the options dialog and of the results
// closes with it.
TEST_F(TWindowFixture, DialogsGetTheWindowsFirework) {
  TForm1& form = Open();
  std::function<void()> firework;
  FDialogs->Options = [&](TSettings&, TOptionsHost&) { firework = FDialogs->Context().Firework; };
  Click(form.Button10);
  ASSERT_TRUE(firework);
  firework();  // a silent window shows nothing
  EXPECT_EQ(form.Firework().Frame(), 0);
}

// The own cursors go on the buttons while OwnCursor is set and come off when it is cleared;
// the wait cursor of a reload is gone when it ends.
TEST_F(TWindowFixture, OptionsHostSwitchesOwnCursors) {
  TForm1& form = Open();
  TOptionsHost& host = form;
  for (const bool own : {false, true, false}) {
    SCOPED_TRACE(own);
    form.MutableSettings().OwnCursor = own;
    host.OnCursorChanged();
    for (QPushButton* b : {form.Button1, form.Button9, form.Button7}) {
      EXPECT_EQ(b->cursor().shape(), own ? Qt::BitmapCursor : Qt::PointingHandCursor);
    }
    // The window's resting cursor: the own arrow or the system's.
    EXPECT_EQ(form.cursor().shape(), own ? Qt::BitmapCursor : Qt::ArrowCursor);
    // Loading the pictures again shows the wait cursor only meanwhile.
    form.ApplyWindowSize();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  }
}

// A cursor the program cannot read is said in an error box naming it; the others still
// serve, and the system's arrow stands in for the missing one.
TEST_F(TWindowFixture, UnreadableCursorIsReported) {
  const auto full = TResourceLibrary::OpenMemory(OwnArchiveBytes());
  ASSERT_TRUE(full.has_value());
  std::vector<TResourceEntry> entries;
  for (const char* name : {"CURHAND", "CURWAIT", "CUREDIT"}) {
    const auto bytes = full->Find(ResAniCursor, name);
    ASSERT_TRUE(bytes.has_value()) << name;
    entries.push_back({std::string(ResAniCursor), name, *bytes});
  }
  const std::filesystem::path file = FHome.path().toStdString() + "/own.zip";
  ASSERT_TRUE(WriteResourceLibrary(file, entries));
  auto own = TResourceLibrary::OpenFile(file);
  ASSERT_TRUE(own.has_value());
  auto dialogs = std::make_unique<TScriptedDialogs>();
  FDialogs = dialogs.get();
  FForm = std::make_unique<TForm1>(std::move(*own), std::move(dialogs));
  FForm->SetSilent(true);
  FForm->FormPaint();
  ASSERT_EQ(FDialogs->Count("Message"), 1);
  EXPECT_EQ(FDialogs->Texts.back(), QStringLiteral("Cannot load the cursor CURARROW"));
  EXPECT_EQ(FForm->cursor().shape(), Qt::ArrowCursor);
  EXPECT_EQ(FForm->Button9->cursor().shape(), Qt::BitmapCursor) << "the own hand still serves";
}

// The dialogs wear the window's cursors: the own animated hand on their buttons and the own
// edit cursor in their fields while OwnCursor is set, the system's otherwise; the options
// dialog changes its own at once when its box switches the setting.
TEST_F(TWindowFixture, DialogsWearTheWindowsCursors) {
  TForm1& form = Open();
  form.MutableSettings().OwnCursor = true;
  static_cast<TOptionsHost&>(form).OnCursorChanged();
  TFormOptions dialog(form.MutableSettings(), form, FDialogs->Context(), &form);
  dialog.setAttribute(Qt::WA_DontShowOnScreen);
  dialog.show();  // the dialog puts its cursors on when it shows
  QAbstractButton* button = dialog.SoundBox();
  QLineEdit* field = dialog.FrameDelayBox()->findChild<QLineEdit*>();
  ASSERT_NE(field, nullptr);
  const struct {
    bool Own;
    Qt::CursorShape Button, Field;
  } steps[] = {{true, Qt::BitmapCursor, Qt::BitmapCursor},
               {false, Qt::PointingHandCursor, Qt::IBeamCursor},
               {true, Qt::BitmapCursor, Qt::BitmapCursor}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.Own);
    dialog.CursorBox()->setChecked(step.Own);
    EXPECT_EQ(form.Settings().OwnCursor, step.Own);
    EXPECT_EQ(button->cursor().shape(), step.Button);
    EXPECT_EQ(field->cursor().shape(), step.Field);
  }
}

// The options dialog itself, driven on its controls, changes the open window through the
// window's host: the language box re-labels it, the size box re-lays it.
TEST_F(TWindowFixture, OptionsDialogControlsChangeTheOpenWindow) {
  struct TLanguageBack {
    ~TLanguageBack() { SetLanguage(LanguageEnglish); }
  } languageBack;
  TForm1& form = Open();
  TFormOptions dialog(form.MutableSettings(), form, TDialogContext{}, &form);
  const QString englishOptions = form.Button10->text();
  dialog.LanguageBox()->setCurrentIndex(LanguageRussian);
  EXPECT_EQ(Language(), LanguageRussian);
  EXPECT_NE(form.Button10->text(), englishOptions);
  EXPECT_EQ(form.Button10->text(), WordText(Words::Options));
  QComboBox* sizes = dialog.WindowSizeBox();
  // The offscreen screen offers the small window and full screen (a 1920 x 1080 client here).
  const int full = sizes->findData(FullScreen);
  ASSERT_GE(full, 0);
  sizes->setCurrentIndex(full);
  EXPECT_EQ(form.Settings().WindowSize, FullScreen);
  EXPECT_EQ(form.size(), QSize(1920, 1080));
  EXPECT_EQ(form.Button1->geometry().top(), 572);
}

}  // namespace dorvessa::test

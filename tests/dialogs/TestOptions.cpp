// The options dialog writes every field the moment its control changes and tells the window;
// where the window cannot load a choice, the dialog falls back to the first entry.

#include <gtest/gtest.h>

#include <set>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTest>

#include "DialogLibraryKit.h"
#include "DialogTestKit.h"
#include "FOptions.h"
#include "UDialogHeader.h"
#include "UQelCardsButton.h"
#include "USettings.h"
#include "UWordsRows.h"

namespace dorvessa {
namespace {

// Records every call by name; the loaders refuse what is listed in the Refuse... sets.
class TFakeHost : public TOptionsHost {
 public:
  // Each host notification appends its name in call order, and tests compare the whole vector, so
  // order and repeats both count; Open clears it once the dialog is shown, so only calls the test
  // itself causes remain.
  std::vector<std::string> Calls;
  // Setting values the matching loader reports as unloadable; the loader still records its call
  // before it answers false, so a refused choice shows up in Calls next to the fallback that
  // follows it.
  std::set<int> RefuseDecks, RefuseBacks, RefuseBackgrounds;
  // Refuses only while a purple design is set (see OnDesignChanged), so a gray choice always
  // loads.
  bool RefuseDesign = false;
  // Read by CheckLibraries: false reports the graphics library file as missing.
  bool GraphicsLibrary = true;
  QSize Screen{1920, 1080};
  // Not owned; the fixture constructor points it at its own Settings, and every loader below reads
  // it, so it must be set before the dialog is built.
  TSettings* Settings = nullptr;

  void OnSoundChanged() override { Calls.push_back("Sound"); }
  void OnMusicChanged() override { Calls.push_back("Music"); }
  void OnGifAnimationChanged() override { Calls.push_back("GifAnimation"); }
  void OnFlyCardsChanged() override { Calls.push_back("FlyCards"); }
  void OnCursorChanged() override { Calls.push_back("Cursor"); }
  void OnNewButtonsChanged() override { Calls.push_back("NewButtons"); }
  void OnNetGameChanged() override { Calls.push_back("NetGame"); }
  void OnLanguageChanged() override { Calls.push_back("Language"); }
  void OnWindowSizeChanged() override { Calls.push_back("WindowSize"); }
  void OnSpeedChanged() override { Calls.push_back("Speed"); }
  void OpenPassport() override { Calls.push_back("Passport"); }
  // The label carries the CardSet value seen at the moment of the call, e.g. "Deck12" for the
  // refused set and then "Deck0" for the fallback.
  bool OnDeckChanged() override {
    Calls.push_back("Deck" + std::to_string(Settings->CardSet));
    return !RefuseDecks.count(Settings->CardSet);
  }
  bool OnBacksChanged() override {
    Calls.push_back("Backs" + std::to_string(Settings->DeckBack));
    return !RefuseBacks.count(Settings->DeckBack);
  }
  // The label joins both fields, e.g. "Background2/4", but refusal looks only at Background, never
  // at the colour.
  bool OnBackgroundChanged() override {
    Calls.push_back("Background" + std::to_string(Settings->Background) + "/" +
                    std::to_string(Settings->BackgroundColour));
    return !RefuseBackgrounds.count(Settings->Background);
  }
  bool OnDesignChanged() override {
    Calls.push_back("Design");
    // Any one of the three purple fields is enough to count as purple.
    const bool purple = Settings->PurpleDesign || Settings->MainMenuDesign || Settings->TableDesign;
    return !(RefuseDesign && purple);
  }
  void OnFiguresHavePointsChanged() override { Calls.push_back("Figures"); }
  void OnFontsChanged() override { Calls.push_back("Fonts"); }
  void OnGifRecordingChanged() override { Calls.push_back("GifRecording"); }
  void OnRadioListChanged() override { Calls.push_back("RadioList"); }
  void OnSaluteChanged() override { Calls.push_back("Salute"); }
  void OnKeyboardPlayChanged() override { Calls.push_back("KeyboardPlay"); }
  std::vector<QImage> SampleCards() const override { return {}; }
  QImage SampleBack() const override { return {}; }
  QSize ScreenSize() const override { return Screen; }
  // graphics is copied when CheckLibraries runs; the graphics library file then follows it,
  // "QelCVoice3.dll" is always reported missing, and every other file is reported present.
  TLibraryCheck CheckLibraries() const override {
    const bool graphics = GraphicsLibrary;
    return CheckResourceLibraries([graphics](std::string_view file) {
      return file == GraphicsLibraryName ? graphics : file != "QelCVoice3.dll";
    });
  }
  // Nothing is expected to answer on this loopback port; the download test relies on the attempt
  // failing with CouldNotConnect.
  std::string LibraryWebFolder() const override { return "http://127.0.0.1:1/lib"; }
  void OnLibraryDownloaded(int kind) override {
    Calls.push_back("Downloaded" + std::to_string(kind));
  }
};

class OptionsTest : public ::testing::Test {
 protected:
  // Language is global state that LanguageChangesEveryCaptionAtOnce switches, so each test starts
  // and ends at language 0.
  OptionsTest() {
    SetLanguage(0);
    Host.Settings = &Settings;
  }
  ~OptionsTest() override { SetLanguage(0); }
  // Each call builds a new dialog over the fixture's shared Settings, Host and Context, so a
  // setting written by one form is seen by the next; notifications sent while building and showing
  // are discarded.
  std::unique_ptr<TFormOptions> Open() {
    auto form = std::make_unique<TFormOptions>(Settings, Host, Context);
    form->show();
    Host.Calls.clear();
    return form;
  }
  // Combo entries are disabled through their QStandardItemModel items; a box with another model
  // reads as disabled, and index must name an existing entry.
  bool EntryEnabled(QComboBox* box, int index) {
    auto* model = qobject_cast<QStandardItemModel*>(box->model());
    return model && model->item(index)->isEnabled();
  }
  // Tests compare against a second DefaultSettings("Mr.X"), so these two must come out equal.
  TSettings Settings = DefaultSettings("Mr.X");
  TFakeHost Host;
  TDialogContext Context;
};

TEST_F(OptionsTest, EveryCheckBoxWritesItsFieldAndTellsTheWindow) {
  struct TCase {
    const char* Call;
    // Pointer to the const getter that returns the box, so one loop can walk every check box.
    QCheckBox* (TFormOptions::*Box)() const;
    bool TSettings::*Field;
  };
  // Both fireworks boxes report "Salute", so one host call covers either of them.
  const TCase cases[] = {
      {"Sound", &TFormOptions::SoundBox, &TSettings::SoundOn},
      {"Music", &TFormOptions::MusicBox, &TSettings::MusicOn},
      {"GifAnimation", &TFormOptions::GifAnimationBox, &TSettings::GifAnimation},
      {"FlyCards", &TFormOptions::FlyCardsBox, &TSettings::FlyCards},
      {"Cursor", &TFormOptions::CursorBox, &TSettings::OwnCursor},
      {"NewButtons", &TFormOptions::NewButtonsBox, &TSettings::NewButtons},
      {"NetGame", &TFormOptions::MultiplayerBox, &TSettings::NetGame},
      {"RadioList", &TFormOptions::RadioListBox, &TSettings::RadioListFromServer},
      {"Figures", &TFormOptions::FiguresBox, &TSettings::FiguresHavePoints},
      {"Salute", &TFormOptions::SaluteButtonsBox, &TSettings::SaluteButtons},
      {"Salute", &TFormOptions::SaluteCardsBox, &TSettings::SaluteCards},
      {"KeyboardPlay", &TFormOptions::KeyboardPlayBox, &TSettings::KeyboardPlay},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Call);
    auto form = Open();
    QCheckBox* box = ((*form).*c.Box)();
    const bool before = Settings.*c.Field;
    EXPECT_EQ(box->isChecked(), before);
    box->click();
    EXPECT_EQ(Settings.*c.Field, !before);
    EXPECT_EQ(Host.Calls, std::vector<std::string>{c.Call});
    // Only that field changed.
    TSettings expected = DefaultSettings("Mr.X");
    expected.*c.Field = !before;
    EXPECT_EQ(Settings, expected);
    // Open reuses the fixture's Settings, so the next case must start from defaults again.
    Settings = DefaultSettings("Mr.X");
  }
}

TEST_F(OptionsTest, ListsWriteTheirFieldsAtOnce) {
  struct TCase {
    const char* Name;
    QComboBox* (TFormOptions::*Box)() const;
    int Index;
    std::function<bool(const TSettings&)> Written;
    const char* Call;
  };
  // Indices and stored values differ per list: window size index 2 stores 3, background index 5
  // stores 6, a colour index keeps its number but sets Background to 2, and dialog design index n
  // stores AuxDesign n+1 except index 3, which is purple.
  const TCase cases[] = {
      {"window size", &TFormOptions::WindowSizeBox, 2,
       [](const TSettings& s) { return s.WindowSize == 3; }, "WindowSize"},
      {"card set", &TFormOptions::CardSetBox, 7, [](const TSettings& s) { return s.CardSet == 7; },
       "Deck7"},
      {"back", &TFormOptions::BackBox, 4, [](const TSettings& s) { return s.DeckBack == 4; },
       "Backs4"},
      {"background", &TFormOptions::BackgroundBox, 5,
       [](const TSettings& s) { return s.Background == 6 && s.BackgroundColour == 0; },
       "Background6/0"},
      {"colour", &TFormOptions::ColourBox, 3,
       [](const TSettings& s) { return s.Background == 2 && s.BackgroundColour == 3; },
       "Background2/3"},
      {"capture area", &TFormOptions::CaptureAreaBox, 1,
       [](const TSettings& s) { return s.GifCaptureArea == 2; }, "GifRecording"},
      {"dialog design", &TFormOptions::DialogDesignBox, 2,
       [](const TSettings& s) { return s.AuxDesign == 3 && !s.PurpleDesign; }, "Design"},
      {"purple dialogs", &TFormOptions::DialogDesignBox, 3,
       [](const TSettings& s) { return s.PurpleDesign; }, "Design"},
      {"main menu design", &TFormOptions::MainMenuDesignBox, 1,
       [](const TSettings& s) { return s.MainMenuDesign == 1; }, "Design"},
      {"table design", &TFormOptions::TableDesignBox, 1,
       [](const TSettings& s) { return s.TableDesign == 1; }, "Design"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Settings = DefaultSettings("Mr.X");
    auto form = Open();
    ((*form).*c.Box)()->setCurrentIndex(c.Index);
    EXPECT_TRUE(c.Written(Settings));
    // Asserted first because front() on an empty vector is undefined; only the first call is
    // checked, so a fallback call may follow it.
    ASSERT_FALSE(Host.Calls.empty());
    EXPECT_EQ(Host.Calls.front(), c.Call);
  }
}

TEST_F(OptionsTest, LanguageChangesEveryCaptionAtOnce) {
  auto form = Open();
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Options"));
  EXPECT_EQ(form->SoundBox()->text(), QStringLiteral("Sound"));
  // Index 1 writes both the stored language and the global one, and every caption shown below is
  // read again from the word tables.
  form->LanguageBox()->setCurrentIndex(1);
  EXPECT_EQ(Settings.Language, 1);
  EXPECT_EQ(Language(), 1);
  EXPECT_EQ(Host.Calls, std::vector<std::string>{"Language"});
  EXPECT_EQ(form->windowTitle(), WordText(Words::Options));
  EXPECT_NE(form->windowTitle(), QStringLiteral("Options"));
  EXPECT_EQ(form->SoundBox()->text(), WordText(Words::OptSound));
  EXPECT_EQ(form->Tabs()->tabText(0), WordText(Words::TabGeneral));
  EXPECT_EQ(form->CardSetBox()->itemText(0), WordText(Words::DeckClassical1));
  EXPECT_EQ(form->WindowSizeBox()->itemText(0), WordText(Words::SizeSmallWindow));
}

TEST_F(OptionsTest, ChoicesTheWindowCannotLoadFallBackToTheFirstEntry) {
  Host.RefuseDecks = {12};
  Host.RefuseBacks = {5};
  Host.RefuseBackgrounds = {7};
  auto form = Open();
  // Set 12 is refused, so the dialog writes 0 and loads again: two calls, and the box shows entry
  // 0.
  form->CardSetBox()->setCurrentIndex(12);
  EXPECT_EQ(Settings.CardSet, 0);
  EXPECT_EQ(form->CardSetBox()->currentIndex(), 0);
  EXPECT_EQ(Host.Calls, (std::vector<std::string>{"Deck12", "Deck0"}));

  Host.Calls.clear();
  form->BackBox()->setCurrentIndex(5);
  EXPECT_EQ(Settings.DeckBack, 0);
  EXPECT_EQ(form->BackBox()->currentIndex(), 0);
  EXPECT_EQ(Host.Calls, (std::vector<std::string>{"Backs5", "Backs0"}));

  Host.Calls.clear();
  // Colour index 4 loads as Background2/4; background index 6 then tries Background 7 with colour
  // 4 kept, is refused, and falls back to Background 2 with colour 0, which the boxes show as
  // indices 1 and 0.
  form->ColourBox()->setCurrentIndex(4);
  form->BackgroundBox()->setCurrentIndex(6);
  EXPECT_EQ(Settings.Background, 2);
  EXPECT_EQ(Settings.BackgroundColour, 0);
  EXPECT_EQ(form->BackgroundBox()->currentIndex(), 1);
  EXPECT_EQ(form->ColourBox()->currentIndex(), 0);
  EXPECT_EQ(Host.Calls,
            (std::vector<std::string>{"Background2/4", "Background7/4", "Background2/0"}));

  // A set that loads stays chosen.
  Host.Calls.clear();
  form->CardSetBox()->setCurrentIndex(3);
  EXPECT_EQ(Settings.CardSet, 3);
  EXPECT_EQ(Host.Calls, std::vector<std::string>{"Deck3"});
}

TEST_F(OptionsTest, BacksDecideWhichChangeModesCanBeChosen) {
  Settings.DeckAlwaysOne = true;
  auto form = Open();
  // Starting from DeckAlwaysOne = true, AlwaysOne is checked while Random is disabled for the
  // default back.
  auto* change = form->BackModeButton(TFormOptions::ChangeDecks);
  auto* one = form->BackModeButton(TFormOptions::AlwaysOne);
  auto* random = form->BackModeButton(TFormOptions::Random);
  EXPECT_TRUE(one->isChecked());
  EXPECT_FALSE(random->isEnabled());

  // Back 9 forces Random, disables both other modes and clears DeckAlwaysOne.
  form->BackBox()->setCurrentIndex(9);  // Flowers: always at random
  EXPECT_TRUE(random->isChecked());
  EXPECT_TRUE(random->isEnabled());
  EXPECT_FALSE(change->isEnabled());
  EXPECT_FALSE(one->isEnabled());
  EXPECT_FALSE(Settings.DeckAlwaysOne);

  // Back 12 forces ChangeDecks and disables Random, but AlwaysOne can still be chosen.
  form->BackBox()->setCurrentIndex(12);  // Russian: never at random
  EXPECT_TRUE(change->isChecked());
  EXPECT_FALSE(random->isEnabled());
  one->click();
  EXPECT_TRUE(Settings.DeckAlwaysOne);
  change->click();
  EXPECT_FALSE(Settings.DeckAlwaysOne);
  // Each mode click writes DeckAlwaysOne and loads the same back again, hence the two extra
  // "Backs12" calls.
  EXPECT_EQ(Host.Calls, (std::vector<std::string>{"Backs9", "Backs12", "Backs12", "Backs12"}));
}

TEST_F(OptionsTest, PurpleNeedsTheGraphicsLibrary) {
  // Without the library every purple entry is disabled, but the gray dialog entry 0 never is;
  // download button 9 is enabled exactly while the library is missing.
  for (const bool library : {false, true}) {
    SCOPED_TRACE(library);
    Host.GraphicsLibrary = library;
    auto form = Open();
    EXPECT_EQ(EntryEnabled(form->MainMenuDesignBox(), 1), library);
    EXPECT_EQ(EntryEnabled(form->TableDesignBox(), 1), library);
    EXPECT_EQ(EntryEnabled(form->DialogDesignBox(), 3), library);
    EXPECT_TRUE(EntryEnabled(form->DialogDesignBox(), 0));
    EXPECT_EQ(form->DownloadButton(9)->isEnabled(), !library);
    EXPECT_TRUE(form->DownloadButton(7)->isEnabled());  // the voices are missing too
    // Button 1 stays disabled because the fake reports that file present.
    EXPECT_FALSE(form->DownloadButton(1)->isEnabled());
    EXPECT_EQ(form->LibraryState(7)->text(), WordText(Words::LibraryMissing));
  }
  // "Check" asks again: the library has come.
  Host.GraphicsLibrary = false;
  auto form = Open();
  Host.GraphicsLibrary = true;
  form->CheckButton()->click();
  EXPECT_TRUE(EntryEnabled(form->DialogDesignBox(), 3));
  EXPECT_FALSE(form->DownloadButton(9)->isEnabled());
}

// The fireworks are drawn from the dialog graphics library: without it both boxes are off
// and cannot be ticked; with it they keep the settings.
TEST_F(OptionsTest, FireworksNeedTheGraphicsLibrary) {
  // Both boxes are ticked again on every pass because in the false pass merely opening the dialog
  // clears the two settings.
  for (const bool library : {true, false}) {
    SCOPED_TRACE(library);
    Host.GraphicsLibrary = library;
    Settings.SaluteButtons = true;
    Settings.SaluteCards = true;
    auto form = Open();
    for (QCheckBox* box : {form->SaluteButtonsBox(), form->SaluteCardsBox()}) {
      EXPECT_EQ(box->isEnabled(), library);
      EXPECT_EQ(box->isChecked(), library);
    }
    EXPECT_EQ(Settings.SaluteButtons, library);
    EXPECT_EQ(Settings.SaluteCards, library);
  }
}

// A stored language 10..20 has no word tables and the interface speaks English: the box says
// English too, and the stored value stays until another language is chosen.
TEST_F(OptionsTest, ALanguageWithoutTablesShowsAsEnglish) {
  // 13 lies in the table-less range: the box shows LanguageEnglish, the stored 13 stays, and no
  // notification is sent.
  Settings.Language = 13;
  auto form = Open();
  EXPECT_EQ(form->LanguageBox()->currentIndex(), LanguageEnglish);
  EXPECT_EQ(Settings.Language, 13);
  EXPECT_TRUE(Host.Calls.empty());
}

TEST_F(OptionsTest, MissingDesignPicturesFallBackAndNameTheLibrary) {
  Host.RefuseDesign = true;
  Settings.AuxDesign = 3;
  auto form = Open();
  // Made after Open, so the one text it expects can only come from the design change.
  test::TBoxWatcher watcher;
  // Table design 1 is purple and refused, so the dialog falls back on every design: table and main
  // menu 0, AuxDesign 3 drops to 2 (dialog box index 1), not purple; two Design calls, the refused
  // one and the fallback.
  form->TableDesignBox()->setCurrentIndex(1);
  EXPECT_EQ(Settings.TableDesign, 0);
  EXPECT_EQ(Settings.MainMenuDesign, 0);
  EXPECT_EQ(Settings.AuxDesign, 2);
  EXPECT_FALSE(Settings.PurpleDesign);
  EXPECT_EQ(form->TableDesignBox()->currentIndex(), 0);
  EXPECT_EQ(form->DialogDesignBox()->currentIndex(), 1);
  ASSERT_EQ(watcher.Texts.size(), 1);
  EXPECT_TRUE(watcher.Texts[0].contains(QStringLiteral("QelCGraph1.dll")));
  EXPECT_EQ(Host.Calls, (std::vector<std::string>{"Design", "Design"}));
}

TEST_F(OptionsTest, TheDialogTakesTheChosenGrayDesignAtOnce) {
  auto form = Open();
  auto* header = form->findChild<TDialogHeader*>();
  ASSERT_NE(header, nullptr);
  // Box index is design minus one; the order 1, 3, 2 makes every step a change, and the header
  // height follows HeaderHeight of each design.
  for (const int design : {1, 3, 2}) {
    form->DialogDesignBox()->setCurrentIndex(design - 1);
    EXPECT_EQ(Settings.AuxDesign, design);
    EXPECT_EQ(header->sizeHint().height(), HeaderHeight(design));
  }
}

// In the purple look the dialog's own icon runs while animations are on and stands still the
// moment they are switched off, like the window's decorations.
TEST_F(OptionsTest, GifAnimationRunsOrFreezesTheDialogsOwnIcon) {
  // One "Opt" picture, and purple in both the context look and the settings, so the header draws
  // in the purple design.
  test::TGraphicsLibrary library({{"Opt", QSize(600, 480), "Opt"}}, true);
  Context.Pictures = library.Pictures();
  Context.Look.PurpleDesign = true;
  Settings.PurpleDesign = true;
  auto form = Open();
  auto* header = form->findChild<TDialogHeader*>();
  ASSERT_NE(header, nullptr);
  ASSERT_EQ(header->Design(), TDialogDesign::Purple);
  EXPECT_TRUE(header->IconRunning());
  // The icon runs right after Open, so the first false is a real toggle; each of the three changes
  // writes the setting and notifies the host once.
  for (const bool on : {false, true, false}) {
    SCOPED_TRACE(on);
    form->GifAnimationBox()->setChecked(on);
    EXPECT_EQ(Settings.GifAnimation, on);
    EXPECT_EQ(header->IconRunning(), on);
  }
  EXPECT_EQ(Host.Calls, (std::vector<std::string>{"GifAnimation", "GifAnimation", "GifAnimation"}));
}

TEST_F(OptionsTest, NewButtonsRestyleTheDialogsOwnButtonsAtOnce) {
  auto form = Open();
  auto* ok = dynamic_cast<TQelCardsButton*>(form->OkButton());
  ASSERT_NE(ok, nullptr);
  // Both the Ok and the Speed buttons follow the box at once, without reopening the dialog.
  for (const bool on : {true, false}) {
    form->NewButtonsBox()->setChecked(on);
    EXPECT_EQ(ok->Nata(), on);
    EXPECT_EQ(dynamic_cast<TQelCardsButton*>(form->SpeedButton())->Nata(), on);
  }
}

TEST_F(OptionsTest, BackgroundBoxesRestWhileMenuAndTableArePurple) {
  auto form = Open();
  // One purple area alone leaves the background boxes enabled; only menu and table purple together
  // disable both, and undoing either enables them again.
  form->MainMenuDesignBox()->setCurrentIndex(1);
  EXPECT_TRUE(form->BackgroundBox()->isEnabled());
  form->TableDesignBox()->setCurrentIndex(1);
  EXPECT_FALSE(form->BackgroundBox()->isEnabled());
  EXPECT_FALSE(form->ColourBox()->isEnabled());
  form->MainMenuDesignBox()->setCurrentIndex(0);
  EXPECT_TRUE(form->ColourBox()->isEnabled());
}

TEST_F(OptionsTest, GifRecordingOnlyInTheSmallWindow) {
  Settings.SaveGamesAsGif = true;
  auto form = Open();
  EXPECT_TRUE(form->SaveGifBox()->isEnabled());
  EXPECT_TRUE(form->FrameDelayBox()->isEnabled());
  form->FrameDelayBox()->setValue(250);
  EXPECT_EQ(Settings.GifFrameDelay, 250);

  // The entries carry the size number as item data; size 3 clears SaveGamesAsGif, disables the
  // recording controls and shows its pixel size 990 x 650 as the tooltip.
  form->WindowSizeBox()->setCurrentIndex(form->WindowSizeBox()->findData(3));
  EXPECT_EQ(Settings.WindowSize, 3);
  EXPECT_FALSE(Settings.SaveGamesAsGif);
  EXPECT_FALSE(form->SaveGifBox()->isEnabled());
  EXPECT_FALSE(form->SaveGifBox()->isChecked());
  EXPECT_FALSE(form->CaptureAreaBox()->isEnabled());
  EXPECT_EQ(form->WindowSizeBox()->toolTip(), QStringLiteral("990 x 650"));

  // Back at the smallest size the box is enabled again, but the cleared setting is not restored.
  form->WindowSizeBox()->setCurrentIndex(0);
  EXPECT_TRUE(form->SaveGifBox()->isEnabled());
  EXPECT_FALSE(Settings.SaveGamesAsGif);  // stays off until chosen again
  form->SaveGifBox()->click();
  EXPECT_TRUE(Settings.SaveGamesAsGif);
  EXPECT_TRUE(form->CaptureAreaBox()->isEnabled());
}

TEST(OptionsSizesTest, LargerWindowsNeedRoomOnTheScreen) {
  struct TCase {
    QSize Screen;
    std::vector<int> Sizes;
  };
  const TCase cases[] = {{{1024, 768}, {1, 2, 3}},        {{990, 669}, {1, 2}},
                         {{1366, 768}, {1, 2, 3}},        {{1290, 870}, {1, 2, 3, 4}},
                         {{1920, 1080}, {1, 2, 3, 4, 5}}, {{1520, 1019}, {1, 2, 3, 4}}};
  // Examples: a 990x669 screen offers sizes up to 2, while 1024x768 already offers 3, 1520x1019
  // offers 4 and 1920x1080 offers 5.
  for (const TCase& c : cases) EXPECT_EQ(OfferedWindowSizes(c.Screen), c.Sizes);
}

TEST_F(OptionsTest, FontKindShowsItsFaceAndScaleAndDefaultRestoresThem) {
  auto form = Open();
  // Face and scale are kept per font kind: changing kind 2 touches only slot 2, and going back to
  // kind 0 shows its scale of 100.
  form->FontKindBox()->setCurrentIndex(2);
  EXPECT_EQ(form->FontFaceBox()->currentText(), QStringLiteral("FixedSys"));
  form->FontScaleBox()->setValue(130);
  EXPECT_EQ(Settings.FontScale[2], 130);
  EXPECT_EQ(Settings.FontScale[0], 100);
  form->FontFaceBox()->setCurrentText(QStringLiteral("Courier New"));
  EXPECT_EQ(Settings.FontName[2], "Courier New");
  form->FontKindBox()->setCurrentIndex(0);
  EXPECT_EQ(form->FontScaleBox()->value(), 100);
  // Two Fonts calls, for the scale and the face; switching the kind sends none.
  EXPECT_EQ(Host.Calls, (std::vector<std::string>{"Fonts", "Fonts"}));

  // Default restores the arrays of a value-initialised TSettings, not DefaultSettings.
  form->FontDefaultButton()->click();
  EXPECT_EQ(Settings.FontName, TSettings{}.FontName);
  EXPECT_EQ(Settings.FontScale, TSettings{}.FontScale);
}

TEST_F(OptionsTest, SpeedAndPassportButtons) {
  auto form = Open();
  EXPECT_EQ(form->SpeedButton()->text(), QStringLiteral("Speed = 4"));
  // Registered before the click because the speed dialog is modal and the click does not return
  // until it closes; the callback moves the bar to 6, hands back the push button to press, and
  // returns nullptr while no slider is found.
  test::ClickWhenModal([](QWidget* modal) -> QAbstractButton* {
    auto* bar = modal->findChild<QSlider*>();
    if (!bar) return nullptr;
    bar->setValue(6);
    return modal->findChild<QPushButton*>();
  });
  form->SpeedButton()->click();
  EXPECT_EQ(Settings.Speed, 6);
  EXPECT_EQ(form->SpeedButton()->text(), QStringLiteral("Speed = 6"));
  form->PassportButton()->click();
  EXPECT_EQ(Host.Calls, (std::vector<std::string>{"Speed", "Passport"}));
}

TEST_F(OptionsTest, FailedDownloadSaysSoAndKeepsTheButton) {
  test::TRecordingSounds sounds;
  Context.Sounds = &sounds;
  auto form = Open();
  test::TBoxWatcher watcher;
  // The download from the loopback folder fails: one "WWrongs" sound, one CouldNotConnect text,
  // the button stays enabled and no Downloaded call is made.
  form->DownloadButton(7)->click();
  EXPECT_EQ(sounds.Played, std::vector<std::string>{"WWrongs"});
  ASSERT_EQ(watcher.Texts.size(), 1);
  EXPECT_EQ(watcher.Texts[0], WordText(Words::CouldNotConnect));
  EXPECT_TRUE(form->DownloadButton(7)->isEnabled());
  EXPECT_TRUE(Host.Calls.empty());
}

TEST_F(OptionsTest, OkClosesWithTheFireworkAndTheTabIsRemembered) {
  int fireworks = 0;
  Context.Firework = [&fireworks] { ++fireworks; };
  // Ok fires the firework only with SaluteButtons on, so over both passes the count reaches 1.
  for (const bool salute : {true, false}) {
    Settings.SaluteButtons = salute;
    auto form = Open();
    form->Tabs()->setCurrentIndex(TFormOptions::Design);
    form->OkButton()->click();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(fireworks, 1);
  }
  // A new form reopens on the tab last chosen; Escape then closes it without a firework.
  auto again = Open();
  EXPECT_EQ(again->Tabs()->currentIndex(), TFormOptions::Design);
  again->Tabs()->setCurrentIndex(TFormOptions::General);
  QTest::keyClick(again.get(), Qt::Key_Escape);
  EXPECT_FALSE(again->isVisible());
  EXPECT_EQ(fireworks, 1);
}

}  // namespace
}  // namespace dorvessa

// The window and its resource libraries: only the choice whose library is missing falls back
// (with its attention box), purple designs without their library are cleared once, the options'
// samples follow the window size, the voices are looked for until they come, and a stored
// language without word tables speaks English.
#include <QBuffer>
#include <filesystem>
#include <set>

#include "UAssetNames.h"
#include "UDirectories.h"
#include "UPictureWrite.h"
#include "URecordDirs.h"
#include "WindowFixture.h"

namespace dorvessa::test {

namespace {

std::vector<uint8_t> Encoded(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return {bytes.begin(), bytes.end()};
}

// Made-up libraries in a folder of their own; the window sees only those listed in Present.
class TLibraries {
 public:
  static constexpr QRgb DeckColour = 0xFF20A040;
  TLibraries() {
    QImage face(146, 198, QImage::Format_RGB32);
    face.fill(DeckColour);
    const std::vector<uint8_t> png = Encoded(face, "PNG");
    std::vector<TResourceEntry> deck;
    for (int n = 1; n <= 52; ++n) {
      for (const int mode : {0, 1}) {
        deck.push_back({std::string(ResRcData), CardFaceResourceName(CardOfNumber(n), 1, mode), png});
      }
    }
    Write("QelCards06A.dll", deck);
    QImage background(760, 500, QImage::Format_RGB32);
    background.fill(QColor(0x80, 0x20, 0x20));
    Write("QelBackG03.dll", {{std::string(ResJpeg), BackgroundResourceName(5, 1, true),
                              Encoded(background, "JPEG")},
                             {std::string(ResJpeg), BackgroundResourceName(5, 1, false),
                              Encoded(background, "JPEG")}});
  }
  TLibraryOpener Opener() {
    return [this](std::string_view file) -> std::optional<TResourceLibrary> {
      if (!Present.count(std::string(file))) return std::nullopt;
      return OpenResourceLibrary(file, {std::filesystem::path(FDir.path().toStdString())});
    };
  }
  std::set<std::string> Present;

 private:
  void Write(const std::string& name, const std::vector<TResourceEntry>& entries) {
    EXPECT_TRUE(WriteResourceLibrary(FDir.path().toStdString() + "/" + name, entries));
  }
  QTemporaryDir FDir;
};

}  // namespace

TEST_F(TWindowFixture, OnlyTheChoiceWhoseLibraryIsMissingFallsBack) {
  TForm1& form = Open(LargeWindow);
  TLibraries libraries;
  libraries.Present = {"QelCards06A.dll", "QelBackG03.dll"};
  form.SetLibraries(libraries.Opener());
  form.MutableSettings().WindowSize = SmallWindow;
  form.OnWindowSizeChanged();
  form.MutableSettings().Background = 5;
  form.MutableSettings().BackgroundColour = 1;
  ASSERT_TRUE(form.OnBackgroundChanged());
  FDialogs->Log.clear();

  // The background's library goes away; a deck change does not care.
  libraries.Present.erase("QelBackG03.dll");
  form.MutableSettings().CardSet = 1;
  EXPECT_TRUE(form.OnDeckChanged());
  EXPECT_EQ(form.Settings().CardSet, 1);
  EXPECT_EQ(form.Settings().Background, 5) << "the background was not asked for";
  EXPECT_EQ(FDialogs->Count("MissingLibrary"), 0);
  // The samples are the small faces of the deck now chosen, not the large ones of the size
  // the window had before.
  const std::vector<QImage> samples = form.SampleCards();
  ASSERT_EQ(samples.size(), 4u);
  for (const QImage& card : samples) {
    ASSERT_FALSE(card.isNull());
    EXPECT_EQ(card.size(), QSize(69, 94));
    EXPECT_EQ(card.pixel(card.width() / 2, card.height() * 85 / 100), TLibraries::DeckColour);
  }

  // A deck of a missing library falls back, and says which file is missing.
  form.MutableSettings().CardSet = 33;
  EXPECT_FALSE(form.OnDeckChanged());
  ASSERT_EQ(FDialogs->Count("MissingLibrary"), 1);
  EXPECT_EQ(FDialogs->Texts.back(), QStringLiteral("QelCards06B.dll"));
  // So does a back style; the deck stays.
  form.MutableSettings().CardSet = 1;
  ASSERT_TRUE(form.OnDeckChanged());
  form.MutableSettings().DeckBack = 3;
  EXPECT_FALSE(form.OnBacksChanged());
  EXPECT_EQ(form.Settings().CardSet, 1);
  EXPECT_EQ(FDialogs->Count("MissingLibrary"), 2);
}

// Without the dialog graphics library the purple designs are cleared when their background
// is missed, so the attention box is not shown again at every change of screen.
TEST_F(TWindowFixture, PurpleDesignsWithoutTheirLibraryAreClearedOnce) {
  TForm1& form = Open();
  form.SetLibraries([](std::string_view) { return std::optional<TResourceLibrary>(); });
  FDialogs->Log.clear();
  form.MutableSettings().MainMenuDesign = 1;
  form.MutableSettings().PurpleDesign = true;
  form.ApplyWindowSize();  // as the start-up does with these settings
  EXPECT_EQ(FDialogs->Count("MissingLibrary"), 1);
  EXPECT_EQ(form.Settings().MainMenuDesign, 0);
  EXPECT_EQ(form.Settings().TableDesign, 0);
  EXPECT_FALSE(form.Settings().PurpleDesign);
  for (int game = 0; game < 2; ++game) {
    FDialogs->Welcome.push_back({true, "Clara", "x"});
    Click(form.Button6);
    ASSERT_TRUE(form.State().GameRunning);
    FDialogs->YesNo.push_back(true);
    form.Quit->trigger();
    ASSERT_TRUE(form.MenuShown());
  }
  EXPECT_EQ(FDialogs->Count("MissingLibrary"), 1);
}

// A voice library that could not be opened is looked for again at the next card: once it has
// been downloaded, the cards are spoken.
TEST_F(TRefusedClicks, VoicesAreLookedForUntilTheyCome) {
  SetUpDeal();
  const std::filesystem::path folder = ProgramDir();
  FForm->SetLibraries(
      [folder](std::string_view file) { return OpenResourceLibrary(file, {folder}); });
  const std::string before = FForm->Sound().LastSound();
  ClickAt(HandCardPoint(2), Qt::RightButton);
  EXPECT_EQ(FForm->Sound().LastSound(), before) << "no voices yet";
  ASSERT_TRUE(WriteResourceLibrary(folder / std::string(VoiceLibraryFile),
                                   {{std::string(ResRcData), "KR10VOICEENG", {1, 2, 3}}}));
  ClickAt(HandCardPoint(2), Qt::RightButton);
  EXPECT_EQ(FForm->Sound().LastSound(),
            VoiceResourceName(FForm->State().Hands[LocalSeat][2], LanguageEnglish));
}

// A stored language 10..20 has no word tables: the interface speaks English whatever language
// was in use before, and the settings keep the stored value.
TEST_F(TWindowFixture, StoredLanguageWithoutTablesSpeaksEnglish) {
  Open();
  TSettings settings = FForm->Settings();
  settings.Language = 13;
  FForm.reset();
  ASSERT_TRUE(SaveSettings(ProgramDir() + "/Dorvessa4.ini", settings, false).Ok);
  SetLanguage(LanguageKorean);
  TForm1& form = Open();
  EXPECT_EQ(Language(), LanguageEnglish);
  EXPECT_EQ(form.Settings().Language, 13);
  EXPECT_EQ(form.windowTitle(), QString::fromStdString(Text(Words::GameName, LanguageEnglish)));
  SetLanguage(LanguageEnglish);
}

}  // namespace dorvessa::test

/*
 * Tests the settings file: its default text layout, a round trip of every field through
 * SettingsText and ParseSettings, the per-character rules of the packed second line, reading that
 * stops at the first bad line, the scrambling of stored addresses, the service directory keys, and
 * saving to disk. Most tests render the default file, replace one line, join the lines again,
 * parse them, and compare fields against DefaultSettings. The file tests use the TRecordsDirTest
 * fixture's directory. They check that a refused, skipped or failed save leaves the old file
 * unchanged byte for byte.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <vector>

#include "RecordsTestDir.h"
#include "URecordFiles.h"
#include "URecordText.h"
#include "UScramble.h"
#include "UServiceDirectory.h"
#include "USettings.h"

namespace dorvessa {
namespace {

// Passed as the player name to every DefaultSettings and ParseSettings call, so that parsed
// settings and defaults can compare equal.
constexpr const char* Anonymous = "Mr.X";

// Lines are indexed from zero in these tests, so lines[1] is the second line of the file.
std::vector<std::string> DefaultLines() {
  return SplitFileLines(SettingsText(DefaultSettings(Anonymous)));
}

// Drops the ReadToEnd flag; use ParseSettings directly when that flag matters.
TSettings Parsed(const std::vector<std::string>& lines) {
  return ParseSettings(JoinLines(lines), Anonymous).Settings;
}

TEST(Settings, DefaultFileHasTheWrittenLayout) {
  const auto lines = DefaultLines();
  // The default file has 35 lines, and these sampled lines pin down its layout.
  ASSERT_EQ(lines.size(), 35u);
  EXPECT_EQ(lines[1], "011110141RL010020011");
  EXPECT_EQ(lines[5], "000");
  EXPECT_EQ(lines[7], "0#####");
  EXPECT_EQ(lines[21], "020");
  EXPECT_EQ(lines[32], "\xEB");
  // Lines are joined with CRLF, and the first separator comes straight after the first line with
  // nothing in between.
  EXPECT_EQ(SettingsText(DefaultSettings(Anonymous)).find("\r\n"), lines[0].size());
}

TEST(Settings, RoundTripKeepsEveryField) {
  TSettings s = DefaultSettings(Anonymous);
  s.Language = 13;
  s.SoundOn = false;
  s.MusicOn = true;
  s.GifAnimation = false;
  s.ClubColumn = 2;
  s.NetGame = true;
  s.Speed = 6;
  s.WindowSize = 5;
  s.InstallReported = false;
  s.PollAnswered = false;
  s.RadioListFromServer = false;
  s.CaptionColour = 7;
  s.NewButtons = true;
  s.PurpleDesign = true;
  s.AuxDesign = 3;
  s.MainMenuDesign = 1;
  s.TableDesign = 1;
  s.SaluteCards = false;
  s.CardSet = 47;
  s.DeckBack = 12;
  s.DeckAlwaysOne = true;
  s.FiguresHavePoints = true;
  s.KeyboardPlay = true;
  s.FontName[2] = "Liberation Mono";
  s.FontScale = {50, 150, 75, 120};
  s.ServerAddress = "";
  s.ServerPort = "4000";
  s.Background = 10;
  s.BackgroundColour = 3;
  s.PlayerName = "\xC8\xE2\xE0\xED";  // cp1251 "Иван"
  s.TopTenAddress = "http://example.invalid/top";
  // The service is stored as the scrambled form of the address, so the address read back from it
  // matches and the whole-struct comparison can hold.
  s.TopTenService = ScrambleText(s.TopTenAddress);
  s.PassportNick = "Nick";
  s.PassportCountry = "6-054";
  s.PassportCity = "Praha";
  s.PassportSex = "W";
  s.SaveGamesAsGif = true;
  s.GifCaptureArea = 2;
  s.GifFrameDelay = 5000;
  const TSettingsLoad back = ParseSettings(SettingsText(s), Anonymous);
  EXPECT_TRUE(back.ReadToEnd);
  EXPECT_EQ(back.Settings, s);
  const auto lines = SplitFileLines(SettingsText(s));
  // Language 13 is written as 'd', and sound off with music on as '3', in the first two characters
  // of the packed line.
  EXPECT_EQ(lines[1][0], 'd');
  EXPECT_EQ(lines[1][1], '3');
  EXPECT_EQ(lines[21], "103");
}

TEST(Settings, ShortOrMissingFileGivesAllDefaults) {
  auto lines = DefaultLines();
  // A 19-character packed line (the default has 20) with a different first character, plus a
  // dropped last line, still loads as pure defaults with ReadToEnd false.
  lines[1] = "1000000000000000000";
  lines.pop_back();
  const TSettingsLoad load = ParseSettings(JoinLines(lines), Anonymous);
  EXPECT_EQ(load.Settings, DefaultSettings(Anonymous));
  EXPECT_FALSE(load.ReadToEnd);
  // A file that cannot be opened also yields the defaults.
  EXPECT_EQ(LoadSettings("/nonexistent/Dorvessa4.ini", Anonymous).Settings,
            DefaultSettings(Anonymous));
}

TEST(Settings, PackedLineReadingRules) {
  struct TCase {
    const char* Line;
    bool (*Check)(const TSettings&);
  };
  // Each case replaces only the packed second line; characters beyond the line's end leave their
  // fields at the default. Unexpected characters map to fixed values: 'z' reads as Language 0, '7'
  // in the eighth position as Speed 4, '9' in the ninth as WindowSize 1, and '8' in the caption
  // position as CaptionColour 1.
  const TCase cases[] = {
      {"d", [](const TSettings& s) { return s.Language == 13; }},
      {"z", [](const TSettings& s) { return s.Language == 0; }},
      {"03", [](const TSettings& s) { return !s.SoundOn && s.MusicOn; }},
      {"02", [](const TSettings& s) { return s.SoundOn && !s.MusicOn; }},
      {"0x", [](const TSettings& s) { return s.SoundOn && s.MusicOn; }},
      // 3, 4 and 7 switch off only on "0"; 5 gives rating only on "2"; 6 on only on "1"
      {"00xx3x5",
       [](const TSettings& s) {
         return s.GifAnimation && s.FlyCards && s.ClubColumn == 1 && !s.NetGame && s.OwnCursor;
       }},
      {"0000210",
       [](const TSettings& s) {
         return !s.GifAnimation && !s.FlyCards && s.ClubColumn == 2 && s.NetGame && !s.OwnCursor;
       }},
      {"00000007", [](const TSettings& s) { return s.Speed == 4; }},
      {"000000009", [](const TSettings& s) { return s.WindowSize == 1; }},
      // 10, 11, 12 are decided by any character present; a short line leaves them alone
      {"000000000xx#",
       [](const TSettings& s) {
         return !s.InstallReported && !s.PollAnswered && !s.RadioListFromServer;
       }},
      {"000000000",
       [](const TSettings& s) {
         return s.InstallReported && s.PollAnswered && s.RadioListFromServer;
       }},
      {"000000000RL08", [](const TSettings& s) { return s.CaptionColour == 1; }},
      {"000000000RL05x1911x",
       [](const TSettings& s) {
         return s.CaptionColour == 5 && !s.NewButtons && s.PurpleDesign && s.AuxDesign == 2 &&
                s.MainMenuDesign == 1 && s.TableDesign == 1 && s.SaluteButtons;
       }},
  };
  for (const auto& c : cases) {
    auto lines = DefaultLines();
    lines[1] = c.Line;
    EXPECT_TRUE(c.Check(Parsed(lines))) << c.Line;
  }
}

// Keyboard play lives in the second character of line 8, which files written before it had
// (and files of a player who leaves it off still have) as "#".
TEST(Settings, KeyboardPlayReadsFromLineEightAndOlderFilesReadAsOff) {
  struct TCase {
    const char* Line;
    bool Figures;
    bool Keyboard;
  };
  const TCase cases[] = {{"0#####", false, false}, {"1#####", true, false},
                         {"01####", false, true},  {"11####", true, true},
                         {"1", true, false},       {"", false, false},
                         {"0x####", false, false}};
  for (const TCase& c : cases) {
    auto lines = DefaultLines();
    lines[7] = c.Line;
    const TSettingsLoad load = ParseSettings(JoinLines(lines), Anonymous);
    EXPECT_EQ(load.Settings.FiguresHavePoints, c.Figures) << c.Line;
    EXPECT_EQ(load.Settings.KeyboardPlay, c.Keyboard) << c.Line;
    EXPECT_TRUE(load.ReadToEnd) << c.Line;
  }
  TSettings on = DefaultSettings(Anonymous);
  on.KeyboardPlay = true;
  const auto written = SplitFileLines(SettingsText(on));
  ASSERT_EQ(written.size(), 35u);
  EXPECT_EQ(written[7], "01####");
  auto rest = DefaultLines();
  rest[7] = written[7];
  EXPECT_EQ(written, rest) << "only line 8 differs";
}

TEST(Settings, FirstFailedLineStopsTheReading) {
  const TSettings def = DefaultSettings(Anonymous);
  TSettings custom = def;
  custom.FontName[0] = "Arial";
  custom.ServerPort = "1234";
  custom.PlayerName = "Olga";
  custom.PassportCity = "Brno";
  custom.GifFrameDelay = 250;
  custom.FiguresHavePoints = true;
  // The custom values are spread across the file, so the point where reading stopped shows in
  // which fields keep their custom value and which fall back to the default.
  const auto good = SplitFileLines(SettingsText(custom));
  struct TCase {
    int Line;
    const char* Text;
    bool (*Check)(const TSettings&, const TSettings&);
  };
  // Line numbers here count from one; a rejected line resets its own field and every field after
  // it, while an out-of-range value that is only ignored lets reading go on. A nick is cut to 12
  // characters and a city to 15, and an unknown sex letter reads as "M".
  const TCase cases[] = {
      // line 6 too short: everything after it keeps its default, line 8 included
      {6, "5",
       [](const TSettings& s, const TSettings& d) {
         return s.FontName == d.FontName && !s.FiguresHavePoints && s.PlayerName == d.PlayerName &&
                s.GifFrameDelay == d.GifFrameDelay;
       }},
      {11, "A",
       [](const TSettings& s, const TSettings& d) {
         return s.FontName[0] == "Arial" && s.ServerPort == d.ServerPort;
       }},
      {20, "",
       [](const TSettings& s, const TSettings& d) {
         return s.ServerPort == d.ServerPort && s.PlayerName == d.PlayerName;
       }},
      {24, "",
       [](const TSettings& s, const TSettings& d) {
         return s.ServerPort == "1234" && s.PlayerName == d.PlayerName &&
                s.PassportCity == d.PassportCity;
       }},
      // a country line of four characters stops; continent 7 or index 49 is only ignored
      {28, "1-01",
       [](const TSettings& s, const TSettings& d) {
         return s.PlayerName == "Olga" && s.PassportCity == d.PassportCity;
       }},
      {28, "7-001",
       [](const TSettings& s, const TSettings&) {
         return s.PassportCountry == "1-001" && s.PassportCity == "Brno" && s.GifFrameDelay == 250;
       }},
      {28, "1-049",
       [](const TSettings& s, const TSettings&) {
         return s.PassportCountry == "1-001" && s.PassportCity == "Brno";
       }},
      {28, "1-048",
       [](const TSettings& s, const TSettings&) { return s.PassportCountry == "1-048"; }},
      {30, "X",
       [](const TSettings& s, const TSettings&) {
         return s.PassportSex == "M" && s.GifFrameDelay == 250;
       }},
      {27, "ABCDEFGHIJKLMNOPQRST",
       [](const TSettings& s, const TSettings&) { return s.PassportNick == "ABCDEFGHIJKL"; }},
      {29, "ABCDEFGHIJKLMNOPQRST",
       [](const TSettings& s, const TSettings&) { return s.PassportCity == "ABCDEFGHIJKLMNO"; }},
      {15, "abc",
       [](const TSettings& s, const TSettings& d) {
         return s.FontScale[1] == d.FontScale[1] && s.PlayerName == "Olga";
       }},
      {35, "x",
       [](const TSettings& s, const TSettings& d) {
         return s.GifFrameDelay == d.GifFrameDelay && s.PassportCity == "Brno";
       }},
  };
  for (const auto& c : cases) {
    auto lines = good;
    // Converts the one-based file line number to a vector index.
    lines[static_cast<std::size_t>(c.Line - 1)] = c.Text;
    EXPECT_TRUE(c.Check(Parsed(lines), def)) << "line " << c.Line << " = " << c.Text;
  }
}

TEST(Settings, ScrambledAddressesComeBackExactly) {
  for (const std::string& plain :
       {std::string(), std::string("http://127.0.0.1:25680/stat"), std::string("\x01\xFF#\r\n ")}) {
    const std::string s = ScrambleText(plain);
    for (const char c : s) {
      // Each scrambled character is printable, above the space and not '#', so a scrambled value
      // fits on one line and never collides with the '#' separators.
      EXPECT_TRUE(c > ' ' && c < 127 && c != '#') << int(c);
    }
    EXPECT_EQ(UnscrambleText(s), plain);
  }
  // Equal plain pairs scramble differently at different positions, so a repeat in the plain text
  // does not show in the scrambled text.
  EXPECT_NE(ScrambleText("aaaa").substr(0, 2), ScrambleText("aaaa").substr(2, 2));
  // A three-character string and a string holding '#' both fail to unscramble.
  EXPECT_FALSE(UnscrambleText("abc").has_value());
  EXPECT_FALSE(UnscrambleText("Q#").has_value());

  TSettings s = DefaultSettings(Anonymous);
  s.TopTenService = "not#scrambled at all";  // an odd stored value is still kept exactly
  auto back = ParseSettings(SettingsText(s), Anonymous).Settings;
  EXPECT_EQ(back.TopTenService, s.TopTenService);
  // A stored service that does not unscramble is written back verbatim, and the address derived
  // from it is left empty.
  EXPECT_EQ(back.TopTenAddress, "");
}

TEST(ServiceDirectory, KeysAndTheirValues) {
  // Values follow either '=' or ':' and end at '#' or at the end of the text. A key preceded by a
  // space is still found.
  const std::string text = "x WTGamesPatt=ABCD#WTGamesPause=1# StatPath:EFGH#AccPath=tail";
  EXPECT_EQ(FindServiceKey(text, "WTGamesPatt"), "ABCD");
  EXPECT_EQ(FindServiceKey(text, "StatPath"), "EFGH");
  EXPECT_EQ(FindServiceKey(text, "AccPath"), "tail");
  EXPECT_EQ(FindServiceKey(text, "WTGamesPause"), "1");
  EXPECT_FALSE(FindServiceKey(text, "RIZevorPause").has_value());
  // A key with nothing after it gives an empty value, not nullopt.
  EXPECT_EQ(FindServiceKey("StatPath", "StatPath"), "");

  const std::string topten = ScrambleText("http://top.invalid/");
  // A nullopt text stands for a fetch that failed.
  const TServiceKeys keys =
      ReadServiceDirectory("WTGamesPatt=" + topten + "#WTGamesPause=1#", std::nullopt,
                           "AccPath=" + ScrambleText("acc") + "#");
  EXPECT_TRUE(keys.TopTenPaused);
  EXPECT_TRUE(keys.ChatAvailable);  // a failed fetch leaves the chat available
  // None of the given texts carries a StatPath key, so ApplyServiceKeys leaves StatService
  // unchanged.
  EXPECT_FALSE(keys.StatService.has_value());
  TSettings s = DefaultSettings(Anonymous);
  const std::string stat = s.StatService;
  ApplyServiceKeys(s, keys);
  // Applying the keys stores the scrambled service and also its unscrambled address.
  EXPECT_EQ(s.TopTenService, topten);
  EXPECT_EQ(s.TopTenAddress, "http://top.invalid/");
  EXPECT_EQ(s.StatService, stat);
  // The presence of the RIZevorPause key alone, with no value, turns chat off.
  EXPECT_FALSE(ReadServiceDirectory(std::nullopt, "RIZevorPause", std::nullopt).ChatAvailable);

  // An empty value would leave line 26 empty and stop the next reading there: it is ignored.
  TSettings t = DefaultSettings(Anonymous);
  ApplyServiceKeys(t, ReadServiceDirectory("WTGamesPatt=#", std::nullopt, std::nullopt));
  EXPECT_EQ(t.TopTenService, DefaultSettings(Anonymous).TopTenService);
}

using SettingsFile = test::TRecordsDirTest;

TEST_F(SettingsFile, SaveAndLoad) {
  TSettings s = DefaultSettings(Anonymous);
  s.Speed = 2;
  // The third argument false asks for a normal save; Ok reports success.
  ASSERT_TRUE(SaveSettings(Path("Dorvessa4.ini"), s, false).Ok);
  EXPECT_EQ(LoadSettings(Path("Dorvessa4.ini"), Anonymous).Settings, s);
}

TEST_F(SettingsFile, ReplacedFileKeepsItsPermissions) {
  const std::string path = Path("Dorvessa4.ini");
  ASSERT_TRUE(SaveSettings(path, DefaultSettings(Anonymous), false).Ok);
  // A newly created file gets mode 0644; a replacing save must keep whatever mode the old file
  // had.
  EXPECT_EQ(std::filesystem::status(path).permissions(), std::filesystem::perms(0644));
  std::filesystem::permissions(path, std::filesystem::perms(0660));
  ASSERT_TRUE(SaveSettings(path, DefaultSettings(Anonymous), false).Ok);
  EXPECT_EQ(std::filesystem::status(path).permissions(), std::filesystem::perms(0660));
}

TEST_F(SettingsFile, BadClubFileLeavesTheFileUntouched) {
  std::ofstream(Path("Dorvessa4.ini")) << "old";
  // Passing true as the third argument makes the save skip, which is reported through Skipped
  // rather than as a failure.
  const TWriteOutcome outcome =
      SaveSettings(Path("Dorvessa4.ini"), DefaultSettings(Anonymous), true);
  EXPECT_TRUE(outcome.Skipped);
  EXPECT_EQ(ReadFileBytes(Path("Dorvessa4.ini")), "old");
}

// Writing is refused here by a folder that is a regular file: that refuses even root, under
// which the tests run and permission bits refuse nothing.
TEST_F(SettingsFile, RefusedWriteGivesTheMessage) {
  std::ofstream(Path("plain")) << "x";
  const TWriteOutcome outcome =
      SaveSettings(Path("plain/Dorvessa4.ini"), DefaultSettings(Anonymous), false);
  EXPECT_FALSE(outcome.Ok);
  // The failure message carries exactly one part, the CantSaveOptions word.
  ASSERT_EQ(outcome.Message.Parts.size(), 1u);
  EXPECT_EQ(outcome.Message.Parts[0].Word, TRecordsWord::CantSaveOptions);
}

// A full disk is imitated with a file-size limit, which holds for root as well: the write
// fails part-way and the old file must stay whole, with no temporary file left behind.
TEST_F(SettingsFile, WriteFailingPartWayKeepsTheOldFile) {
  const std::string path = Path("Dorvessa4.ini");
  TSettings old = DefaultSettings(Anonymous);
  old.PlayerName = "Old";
  ASSERT_TRUE(SaveSettings(path, old, false).Ok);
  const std::string before = *ReadFileBytes(path);

  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // With SIGXFSZ ignored, going over the size limit makes the write fail with an error instead of
  // killing the test process.
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  // A 100-byte cap, far smaller than the settings text, so the replacement cannot be written in
  // full.
  small.rlim_cur = 100;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  TSettings now = old;
  now.PlayerName = "New";
  const TWriteOutcome outcome = SaveSettings(path, now, false);
  // The limit and the signal handler are restored before the checks, so later file reads and the
  // other tests run without the cap.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previous);

  EXPECT_FALSE(outcome.Ok);
  EXPECT_EQ(ReadFileBytes(path), before);
  int files = 0;
  // Exactly one entry left in the fixture directory means that no temporary file was left behind.
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(FDir)) ++files;
  EXPECT_EQ(files, 1);
}

}  // namespace
}  // namespace dorvessa

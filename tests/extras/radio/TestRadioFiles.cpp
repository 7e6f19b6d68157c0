// The radio's files read from outside: the station list, "QelRadio.ini" and the playlist,
// with the lines that must be left out, and the volume steps of the radio and the player.
#include <gtest/gtest.h>

#include "TRadio.h"
#include "UPlaylist.h"
#include "URadioLayout.h"
#include "URadioList.h"
#include "URadioState.h"

using namespace dorvessa;

namespace {

// A complete line that every bad-line case is followed by: country code, seven-character id, name,
// country name, http URL and logo.
const std::string Good = "RUS#QELWALZ#Qel Waltz Radio#Russian Federation#http://h:1/w.mp3#RRADIO_LOGO_A";

// CRLF lines, a '#' comment and a blank line are read without a problem. The country code becomes
// a number: RUS gives 0 here and JAP gives 26.
TEST(StationList, ReadsStationsAndSkipsComments) {
  const auto list = ReadStationList(
      "# a comment\r\n" + Good + "\r\n\r\nJAP#ID00001#\xCD\xE0\xEC\xE5#Japan#https://x.org/s\r\n");
  // The streamed message is only evaluated when the assertion fails, that is when Problems holds
  // at least one entry.
  ASSERT_TRUE(list.Problems.empty()) << list.Problems[0];
  ASSERT_EQ(list.Stations.size(), 2u);
  EXPECT_EQ(list.Stations[0], (TStation{0, "QELWALZ", "Qel Waltz Radio", "Russian Federation",
                                        "http://h:1/w.mp3", "RRADIO_LOGO_A"}));
  // Names stay the file's Windows-1251 bytes; no logo field gives the plain logo.
  EXPECT_EQ(list.Stations[1].Country, 26);
  EXPECT_EQ(list.Stations[1].Name, "\xCD\xE0\xEC\xE5");
  EXPECT_EQ(list.Stations[1].Logo, NoLogoName);
  EXPECT_EQ(StationsOf(list, 26).size(), 1u);
  // FindStationById returns the address of the entry inside list.Stations, and null for an id not
  // in the list.
  EXPECT_EQ(FindStationById(list, "ID00001"), &list.Stations[1]);
  EXPECT_EQ(FindStationById(list, "NOPE"), nullptr);
}

TEST(StationList, LeavesOutBadLinesAndNamesThem) {
  const struct {
    std::string Line;
    std::string Why;
  } cases[] = {
      {"RUS", "not \"CCC#"},
      {"RUSXQELWALZ#N#C#http://h/#L", "not \"CCC#"},
      {"RUS#QELWAL#N#C#http://h/#L", "not \"CCC#"},  // a six-character id
      {"XYZ#QELWALZ#N#C#http://h/#L", "unknown country code \"XYZ\""},
      {"rus#QELWALZ#N#C#http://h/#L", "unknown country code"},
      {"RUS#QELWALZ#N#C", "fewer than"},
      {"RUS#QELWALZ#N#C#http://h/#L#extra", "more fields"},
      {"RUS#QELWALZ##C#http://h/#L", "no station name"},
      {"RUS#QELWALZ#N#C##L", "not an http"},
      {"RUS#QELWALZ#N#C#file:///etc/passwd#L", "not an http"},
      {"RUS#QELWALZ#N#C#ftp://h/s#L", "not an http"},
      {"RUS#QELWALZ#N#C#http://#L", "not an http"},
      {"RUS#QELWALZ#N#C#http:///s#L", "not an http"},
      {"RUS#QELWALZ#N#C#http://h/a b#L", "not an http"},
      {std::string("RUS#QELWALZ#N#C#http://h/\x01#L"), "not an http"},
  };
  for (const auto& c : cases) {
    const auto list = ReadStationList("# head\n" + c.Line + "\n" + Good);
    EXPECT_EQ(list.Stations.size(), 1u) << c.Line;
    ASSERT_EQ(list.Problems.size(), 1u) << c.Line;
    EXPECT_EQ(list.Problems[0].rfind("line 2: ", 0), 0u) << list.Problems[0];
    EXPECT_NE(list.Problems[0].find(c.Why), std::string::npos) << list.Problems[0];
  }
  // Nothing at all, or a file of binary noise, is an empty list, never a crash.
  EXPECT_TRUE(ReadStationList("").Stations.empty());
  // The length 9 keeps the embedded NUL bytes, which the constructor from a C string would stop
  // at.
  EXPECT_TRUE(ReadStationList(std::string("\0\0\xFF#\n###", 9)).Stations.empty());
}

TEST(RadioState, ReadsWhatIsSoundAndKeepsTheDefaultsForTheRest) {
  const TRadioState d = DefaultRadioState();
  // Copies the defaults and applies one change, so an expected state differs from them only where
  // the case says.
  const auto with = [&](auto change) {
    TRadioState s = d;
    change(s);
    return s;
  };
  const struct {
    const char* Name;
    std::string Text;
    TRadioState Expected;
  } cases[] = {
      {"whole", "N\r\nhttp://u/\r\nC\r\nL\r\n1\r\n70\r\n12\r\n",
       TRadioState{"N", "http://u/", "C", "L", true, 70, 12}},
      {"LF only, no last line end", "N\nhttp://u/\nC\nL\n0\n0\n27",
       TRadioState{"N", "http://u/", "C", "L", false, 0, 27}},
      {"empty file", "", d},
      {"two lines", "N\r\nhttp://u/\r\n",
       with([](TRadioState& s) { s.StationName = "N"; s.StationUrl = "http://u/"; })},
      {"volume not a number", "N\r\nU\r\nC\r\nL\r\n1\r\nloud\r\n3\r\n",
       TRadioState{"N", "U", "C", "L", true, d.RadioVolume, 3}},
      {"volume and country out of range", "N\r\nU\r\nC\r\nL\r\n1\r\n101\r\n28\r\n",
       TRadioState{"N", "U", "C", "L", true, d.RadioVolume, d.RadioCountry}},
      {"negative and signed numbers", "N\r\nU\r\nC\r\nL\r\n1\r\n-10\r\n+3\r\n",
       TRadioState{"N", "U", "C", "L", true, d.RadioVolume, d.RadioCountry}},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadRadioState(c.Text), c.Expected) << c.Name;
}

TEST(RadioState, WritesSevenLinesAndResetsAStateWithAnEmptyText) {
  const TRadioState s{"Name", "http://u/", "Country", "Logo", true, 40, 5};
  // The on flag is written as 1 or 0, and each of the seven lines ends in CRLF, the last included.
  EXPECT_EQ(WriteRadioState(s), "Name\r\nhttp://u/\r\nCountry\r\nLogo\r\n1\r\n40\r\n5\r\n");
  EXPECT_EQ(ReadRadioState(WriteRadioState(s)), s);
  // Emptying any one of the four text fields makes the whole written state read back as the
  // defaults, not only that field.
  for (auto field : {&TRadioState::StationName, &TRadioState::StationUrl,
                     &TRadioState::StationCountry, &TRadioState::StationLogo}) {
    TRadioState broken = s;
    broken.*field = "";
    EXPECT_EQ(ReadRadioState(WriteRadioState(broken)), DefaultRadioState());
  }
}

TEST(RadioState, VolumeStepsAndPictures) {
  // Steps are clamped to 0 and 100.
  EXPECT_EQ(StepRadioVolume(30, 10), 40);
  EXPECT_EQ(StepRadioVolume(100, 10), 100);
  EXPECT_EQ(StepRadioVolume(0, -10), 0);
  EXPECT_EQ(StepRadioVolume(5, -10), 0);
  // The picture number is the volume divided by 10, rounded up and clamped to 0..10: 11 gives 2,
  // 95 gives 10, −5 gives 0 and 250 gives 10.
  const std::pair<int, const char*> pictures[] = {
      {0, "RRADIO_VOLUME00"}, {1, "RRADIO_VOLUME01"}, {10, "RRADIO_VOLUME01"},
      {11, "RRADIO_VOLUME02"}, {30, "RRADIO_VOLUME03"}, {95, "RRADIO_VOLUME10"},
      {100, "RRADIO_VOLUME10"}, {-5, "RRADIO_VOLUME00"}, {250, "RRADIO_VOLUME10"}};
  for (const auto& [volume, name] : pictures) EXPECT_EQ(RadioVolumePicture(volume), name) << volume;
}

// A UTF-8 byte-order mark before the first name is dropped. Artist and title are split at the
// first "~", and "_" is read as a blank in both, while the file name is kept as written. Only
// ".mp3" names are taken; names with a path, "?", "%" or a blank are left out.
TEST(Playlist, ReadsArtistAndTitleAndLeavesOutLinesThatAreNotTracks) {
  const auto tracks = ReadPlaylist(
      "\xEF\xBB\xBFThe_Dealers~Shuffle_and_Cut.mp3\r\n"
      "Caf\xC3\xA9~Tr\xC3\xA8s_Bien.mp3\n"
      "no-tilde.mp3\n"              // no artist and title
      "~Title.mp3\n"                // no artist
      "Artist~.mp3\n"               // no title
      "Artist~Title.ogg\n"          // not a track file
      "../secret~x.mp3\n"           // outside the music folder
      "a/b~c.mp3\n"
      "a~b.mp3?x=1.mp3\n"
      "a~b%2F.mp3\n"
      "a b~c.mp3\n"                 // blanks are written as "_"
      "\n"
      "A~B~C.mp3");
  ASSERT_EQ(tracks.size(), 3u);
  EXPECT_EQ(tracks[0], (TTrack{"The_Dealers~Shuffle_and_Cut.mp3", "The Dealers", "Shuffle and Cut"}));
  EXPECT_EQ(tracks[1].Artist, "Caf\xC3\xA9");
  EXPECT_EQ(tracks[1].Title, "Tr\xC3\xA8s Bien");
  EXPECT_EQ(tracks[2].Artist, "A");
  EXPECT_EQ(tracks[2].Title, "B~C");
  // The hint joins artist and title with "  :  ".
  EXPECT_EQ(TrackHint(tracks[0]), "The Dealers  :  Shuffle and Cut");
}

// In these cases a click at x 35 or 60 raises the volume by 5, one at x 1 or 25 lowers it by 5,
// and x 0 or 30 leaves it unchanged. Results clamp at 100 (98 gives 100) and at 0 (3 gives 0).
TEST(Playlist, VolumeButtonHalves) {
  const struct {
    int Volume, X, Expected;
  } cases[] = {{50, 35, 55}, {50, 60, 55}, {100, 40, 100}, {98, 40, 100}, {50, 25, 45},
               {50, 1, 45},  {0, 10, 0},   {3, 10, 0},     {50, 0, 50},   {50, 30, 50}};
  for (const auto& c : cases)
    EXPECT_EQ(PlayerVolumeClick(c.Volume, c.X), c.Expected) << c.Volume << " at " << c.X;
}

TEST(RadioWebFolder, SitsBesideTheLibraries) {
  // The last path segment is replaced by "radio/" with or without a trailing slash; a bare host
  // gets "radio/" added.
  EXPECT_EQ(RadioWebFolder("http://127.0.0.1:25680/libraries/"), "http://127.0.0.1:25680/radio/");
  EXPECT_EQ(RadioWebFolder("https://h.org/qel/lib"), "https://h.org/qel/radio/");
  EXPECT_EQ(RadioWebFolder("http://h.org/"), "http://h.org/radio/");
}

}  // namespace

namespace {

// The radio picture shows from scale 1.6 and the player buttons from 1.5; below that both are
// nullopt.
TEST(RadioLayout, ShowsBySizeAndCentresTheRadio) {
  const struct {
    double Scale;
    bool Radio, Buttons;
  } cases[] = {{1.0, false, false}, {1.3, false, false}, {1.49, false, false},
               {1.5, false, true},  {1.59, false, true}, {1.6, true, true},  {2.5, true, true}};
  for (const auto& c : cases) {
    EXPECT_EQ(RadioPictureRect(c.Scale, 100, 500, 600, 900).has_value(), c.Radio) << c.Scale;
    EXPECT_EQ(PlayerButtonRects(c.Scale, 900).has_value(), c.Buttons) << c.Scale;
  }
  // Between x 100 and 500 and between y 600 and 900: (100 + (400 - 220) / 2, 600 + (300 - 125) / 2).
  EXPECT_EQ(*RadioPictureRect(1.7, 100, 500, 600, 900), (TRadioRect{190, 687, 220, 125}));
  const auto buttons = *PlayerButtonRects(1.7, 850);
  // At scale 1.7 with a bottom of 850, the buttons are 61-pixel squares 65 apart, from x 10, at y
  // 780.
  EXPECT_EQ(buttons[0], (TRadioRect{10, 780, 61, 61}));
  EXPECT_EQ(buttons[1], (TRadioRect{75, 780, 61, 61}));
  EXPECT_EQ(buttons[2], (TRadioRect{140, 780, 61, 61}));
}

}  // namespace

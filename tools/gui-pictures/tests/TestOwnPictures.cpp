// The own archive as the asset build left it in the data folder: every picture the program
// asks for by name exists there with its fixed size and kind. Skipped before the first asset
// build (no archive yet).
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "UCursorFile.h"
#include "UPictureRead.h"
#include "UResourceLibrary.h"

namespace dorvessa {
namespace {

// Opens the own archive before each test. When it cannot be opened, GTEST_SKIP in SetUp skips the
// test body, so every test may assume FLibrary is set.
class OwnPictures : public testing::Test {
 protected:
  void SetUp() override {
    const std::filesystem::path file =
        std::filesystem::path(DORVESSA_DATA_DIR) / "Dorvessa4Own.zip";
    FLibrary = TResourceLibrary::OpenFile(file);
    if (!FLibrary) GTEST_SKIP() << "no own archive yet: " << file;
  }
  // A name absent from the raw-data resources gives nullopt.
  std::optional<TPicture> Png(const std::string& name) const {
    auto bytes = FLibrary->Find(ResRcData, name);
    if (!bytes) return std::nullopt;
    return DecodePng(*bytes);
  }
  // ASSERT_TRUE here returns only from this helper, so a missing picture fails the test but the
  // caller's loop goes on to the next name.
  void ExpectPng(const std::string& name, int w, int h) const {
    auto picture = Png(name);
    ASSERT_TRUE(picture) << name << " missing or not a PNG";
    EXPECT_EQ(picture->Width(), w) << name;
    EXPECT_EQ(picture->Height(), h) << name;
  }
  std::optional<TResourceLibrary> FLibrary;
};

// Expected width and height of one named picture.
struct TSized {
  std::string FName;
  int FW, FH;
};

// Lists each picture whose size is fixed by its name. Plate and ribbon names follow the same
// patterns DrawPlatePictures and DrawRibbonPictures use, so a renamed or resized family fails
// here.
std::vector<TSized> FixedSizePictures() {
  std::vector<TSized> all = {
      {"GKolodaSmall", 58, 25},    {"GKolodaSmallB", 116, 50}, {"GKolodaLarge", 60, 60},
      {"GKolodaLargeB", 120, 120}, {"Hand_Up", 40, 60},        {"Hand_Down", 40, 60},
      {"Hand_Left", 60, 40},       {"Hand_Right", 60, 40},     {"GClockBG", 115, 64},
      {"GFree", 10, 10},           {"Logo", 64, 64},           {"GIFBackGr", 760, 500},
      {"AdvBar3", 350, 80},        {"GQels128", 128, 128},     {"GQelsT128", 128, 128},
      {"PngMenu1", 160, 200},      {"PngMenu2", 160, 200},     {"FaceMan16", 16, 16},
      {"FaceWoman16", 16, 16},
  };
  // Three caption pictures for each of the eight caption languages; Japanese and Korean appear
  // below only as flags.
  for (const char* suffix : {"Eng", "Rus", "Deu", "Fra", "Spa", "Chi", "Ita", "Cze"}) {
    all.push_back({std::string("Cap") + suffix, 800, 140});
    all.push_back({std::string("Elite") + suffix, 700, 80});
    all.push_back({std::string("Net__") + suffix, 700, 80});
  }
  for (const char* flag : {"Eng", "Rus", "Deu", "Fra", "Spa", "Chi", "Ita", "Cze", "Jap", "Kor"})
    all.push_back({std::string("FlagO") + flag, 100, 68});
  for (const char* set :
       {"GAClock", "GBClock", "GGClock", "GLClock", "GNClock", "GRClock", "GVClock", "GYClock"}) {
    // Eleven 18x40 pieces per set, the digits and "M", e.g. "GAClock0".."GAClockM", plus the 3x27
    // "P" piece.
    for (char c : std::string("0123456789M")) all.push_back({set + std::string(1, c), 18, 40});
    all.push_back({set + std::string("P"), 3, 27});
  }
  for (int place = 0; place <= 10; ++place) {
    char name[16];
    // Two-digit numbers: "GPlace00" through "GPlace10", all 105x120.
    std::snprintf(name, sizeof name, "GPlace%02d", place);
    all.push_back({name, 105, 120});
  }
  for (const char* plate : {"SPBlue", "SPGreen", "SPRed", "SPYellow", "SPFiolet"}) {
    all.push_back({plate, 160, 20});
    all.push_back({plate + std::string("B"), 320, 40});
  }
  for (const char* icon :
       {"AdvGiftR", "AdvGiftG", "Android", "Earth48", "Stats", "GooglePlay", "Account48"})
    all.push_back({icon, 48, 48});
  for (const char* lamp : {"LampG24", "LampR24", "LampY24"}) all.push_back({lamp, 24, 24});
  const int ribbons[][2] = {{200, 100}, {280, 90}, {300, 100}, {360, 100}, {380, 120}, {590, 116}};
  for (const auto& r : ribbons) {
    char name[32];
    // The width is written as is and the height padded to three digits: {280, 90} gives
    // "GLenta280x090" at 280x90.
    std::snprintf(name, sizeof name, "GLenta%dx%03d", r[0], r[1]);
    all.push_back({name, r[0], r[1]});
  }
  // Button frames: caps of the cap width, a 2-pixel middle, one pixel under the button height.
  const int buttons[][2] = {{29, 8}, {44, 13}, {59, 17}};
  for (const char* look : {"R", "Q"})
    for (const auto& b : buttons) {
      const std::string base = look + std::to_string(b[0]);
      // Caps are cap width by frame height and the middle is 2 wide: look "R" with {44, 13} gives
      // R44_L and R44_R at 13x44 and R44_2 at 2x44.
      all.push_back({base + "_L", b[1], b[0]});
      all.push_back({base + "_R", b[1], b[0]});
      all.push_back({base + "_2", 2, b[0]});
    }
  return all;
}

TEST_F(OwnPictures, EveryNamedPictureHasItsSize) {
  for (const TSized& p : FixedSizePictures()) ExpectPng(p.FName, p.FW, p.FH);
  // These are only checked to exist and decode as PNG.
  for (const char* name :
       {"RamkaERSm", "RamkaERBg", "RamkaCGSm", "RamkaCGBg", "RamkaCBSm", "RamkaCBBg", "RamkaAC",
        "GMedal",    "GTimerR",   "GTimerY",   "LightR",    "LightY",    "GMBlue",    "GMRed",
        "GMYellow",  "GCap150",   "GCap610",   "Windows",   "GAcFrame",  "GAcNoM",    "GAcNoF"})
    EXPECT_TRUE(Png(name)) << name;
  // The large frames are the small ones at twice the size.
  for (const char* frame : {"RamkaER", "RamkaCG", "RamkaCB"}) {
    auto small = Png(frame + std::string("Sm")), big = Png(frame + std::string("Bg"));
    ASSERT_TRUE(small && big) << frame;
    // Only the ratio is fixed, not the small frame's size.
    EXPECT_EQ(big->Width(), 2 * small->Width()) << frame;
    EXPECT_EQ(big->Height(), 2 * small->Height()) << frame;
  }
}

TEST_F(OwnPictures, ResizeTemplateIsPlainRgb) {
  auto free = Png("GFree");
  ASSERT_TRUE(free);
  // The template must carry no alpha channel.
  EXPECT_EQ(free->ColourType(), TColourType::RGB);
}

TEST_F(OwnPictures, ClassicButtonMiddleIsTheButtonsGradient) {
  // The stretched "_2" must look like the line-drawn middle: same colour on every line.
  struct TLine {
    const char* FName;
    int FY;
    TRgba FColour;
  };
  // Each listed row must be this one colour across its whole width. Rows 0 and 28 are the first
  // and last rows of the 29-high R29_2 and share the dark edge colour.
  const TLine lines[] = {
      {"R29_2", 0, {0x80, 0, 0, 255}},        {"R29_2", 3, {0xE8, 0xAD, 0xAD, 255}},
      {"R29_2", 14, {0x98, 0x24, 0x24, 255}}, {"R29_2", 28, {0x80, 0, 0, 255}},
      {"R44_2", 3, {0xEF, 0xB4, 0xB4, 255}},  {"R44_2", 42, {0xF4, 0, 0, 255}},
      {"R59_2", 3, {0xF3, 0xB7, 0xB7, 255}},  {"R59_2", 57, {0xF6, 0, 0, 255}},
  };
  for (const TLine& line : lines) {
    auto picture = Png(line.FName);
    ASSERT_TRUE(picture) << line.FName;
    for (int x = 0; x < picture->Width(); ++x)
      EXPECT_EQ(picture->Pixel(x, line.FY), line.FColour) << line.FName << " line " << line.FY;
  }
}

TEST_F(OwnPictures, CaptionsAreRedSoTheCaptionColoursCanRecolourThem) {
  for (const char* name : {"CapEng", "CapChi", "EliteRus", "Net__Cze"}) {
    auto picture = Png(name);
    ASSERT_TRUE(picture) << name;
    int offHue = 0;
    for (int y = 0; y < picture->Height(); ++y)
      for (int x = 0; x < picture->Width(); ++x) {
        const TRgba c = picture->Pixel(x, y);
        // An inked pixel counts as off hue when green or blue exceeds red by more than 8. (100,
        // 110, 100, 255) counts, since 110 > 108, while (100, 108, 100, 255) does not.
        if (c.A > 64 && (c.G > c.R + 8 || c.B > c.R + 8)) ++offHue;
      }
    EXPECT_EQ(offHue, 0) << name;
  }
}

TEST_F(OwnPictures, EveryLanguageHasAFlagOfItsOwn) {
  // Japanese and Korean share the English captions but not the flag.
  std::vector<TPicture> flags;
  for (const char* flag : {"Eng", "Rus", "Deu", "Fra", "Spa", "Chi", "Ita", "Cze", "Jap", "Kor"}) {
    auto picture = Png(std::string("FlagO") + flag);
    ASSERT_TRUE(picture) << flag;
    // Each flag is compared with all earlier ones, 45 pairs for ten flags, so any two identical
    // flags fail.
    for (const TPicture& other : flags) EXPECT_FALSE(other == *picture) << flag;
    flags.push_back(*picture);
  }
}

TEST_F(OwnPictures, PlaceNumbersLieOnTheMedal) {
  // The results window draws the place over the medal at the same origin.
  auto medal = Png("GMedal");
  ASSERT_TRUE(medal);
  // Place 0 is left out here; GPlace00 is only size-checked.
  for (int place = 1; place <= 10; ++place) {
    char name[16];
    std::snprintf(name, sizeof name, "GPlace%02d", place);
    auto number = Png(name);
    ASSERT_TRUE(number) << name;
    int inked = 0, offMedal = 0;
    for (int y = 0; y < number->Height(); ++y)
      for (int x = 0; x < number->Width(); ++x) {
        if (number->Pixel(x, y).A < 128) continue;
        ++inked;
        // Every pixel that is at least half opaque in the number must be at least half opaque in
        // the medal at the same coordinates.
        if (medal->Pixel(x, y).A < 128) ++offMedal;
      }
    // More than 100 inked pixels are required, so an empty or nearly empty number fails.
    EXPECT_GT(inked, 100) << name;
    EXPECT_EQ(offMedal, 0) << name;
  }
}

TEST_F(OwnPictures, SmallMedalsAreBitmaps) {
  for (const char* name : {"GMedal01", "GMedal02", "GMedal03"}) {
    // Small medals are looked up among bitmap resources, not raw data, and decoded as BMP.
    auto bytes = FLibrary->Find(ResBitmap, name);
    ASSERT_TRUE(bytes) << name;
    auto picture = DecodeBmp(*bytes);
    ASSERT_TRUE(picture) << name;
    EXPECT_EQ(picture->Width(), 28);
    EXPECT_EQ(picture->Height(), 28);
  }
}

TEST_F(OwnPictures, AnimationsDecodeWithTheFramesTheWindowsShow) {
  struct TAnimationCase {
    const char* FName;
    int FW, FH;
    std::size_t FMinFrames;  // the results window stops on frame 24 or 25, the menu on 6
  };
  // A width of 0 leaves the size unchecked; every animation must have loop count 0.
  const TAnimationCase cases[] = {
      {"GClubA", 60, 75, 2},  {"GClubB", 60, 75, 2},     {"GClubC", 60, 75, 2},
      {"GClubE", 60, 75, 2},  {"GClubF", 60, 75, 2},     {"GClubG", 60, 75, 2},
      {"GEndBest", 0, 0, 26}, {"GEndGood", 0, 0, 25},    {"GEndBads", 0, 0, 4},
      {"GTopTen", 0, 0, 2},   {"GifMenu1", 160, 200, 2}, {"GifMenu2", 160, 200, 7},
  };
  for (const TAnimationCase& c : cases) {
    auto bytes = FLibrary->Find(ResGif, c.FName);
    ASSERT_TRUE(bytes) << c.FName;
    auto animation = DecodeGif(*bytes);
    ASSERT_TRUE(animation) << c.FName;
    EXPECT_GE(animation->FFrames.size(), c.FMinFrames) << c.FName;
    EXPECT_EQ(animation->FLoopCount, 0) << c.FName;
    if (c.FW > 0) {
      EXPECT_EQ(animation->FWidth, c.FW) << c.FName;
      EXPECT_EQ(animation->FHeight, c.FH) << c.FName;
    }
    // An animation whose frames are all alike does not move.
    bool moves = false;
    for (const auto& frame : animation->FFrames)
      moves = moves || !(frame.FPicture == animation->FFrames.front().FPicture);
    EXPECT_TRUE(moves) << c.FName;
  }
}

TEST_F(OwnPictures, CursorsDecodeAndAnimate) {
  // The arrow stands still; the others animate.
  for (const char* name : {"CURARROW", "CURHAND", "CURWAIT", "CUREDIT"}) {
    auto bytes = FLibrary->Find(ResAniCursor, name);
    ASSERT_TRUE(bytes) << name;
    auto cursor = DecodeOwnCursor(*bytes);
    ASSERT_TRUE(cursor) << name;
    // CURARROW may have at most one frame and each other cursor must have more than one; the first
    // frame is 32 wide in all four.
    EXPECT_EQ(cursor->FFrames.size() > 1, std::string_view(name) != "CURARROW") << name;
    EXPECT_EQ(cursor->FFrames.front().FPicture.Width(), 32) << name;
  }
}

}  // namespace
}  // namespace dorvessa

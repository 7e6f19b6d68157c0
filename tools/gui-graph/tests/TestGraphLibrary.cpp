// The dialog graphics library as the asset build left it in the data folder: every picture
// the program asks for by name exists there with its size and kind, and the animations move.
// Skipped before the first asset build (no library yet).
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "TAssets.h"
#include "UPictureRead.h"
#include "UResourceLibrary.h"

namespace dorvessa {
namespace {

// Each of the 18 dialog stems below names a JPEG background "GForm<stem>", and each stem plus one
// of the eight suffixes after it names a PNG caption, so 144 captions are checked in all.
const char* const Dialogs[] = {"About",   "Acc1", "Adv",   "Chat",   "Count", "EndG",
                               "History", "Opt",  "Pass",  "Pw",     "Radio", "ServerW",
                               "Speed",   "Stat", "Thank", "TopTen", "Tour",  "Wait"};
const char* const Suffixes[] = {"Eng", "Rus", "Deu", "Fra", "Spa", "Chi", "Ita", "Cze"};

// The data folder comes from the DORVESSA_DATA_DIR value given at build time; every test reads the
// library from there.
const std::filesystem::path DataDir = DORVESSA_DATA_DIR;

class GraphLibrary : public testing::Test {
 protected:
  // Skipping in SetUp skips the test body as well, so no test below runs against an absent
  // library.
  void SetUp() override {
    const auto file = DataDir / "QelCGraph1.dll";
    FLibrary = TResourceLibrary::OpenFile(file);
    if (!FLibrary) GTEST_SKIP() << "no dialog graphics library yet: " << file;
  }
  // Lookups are by resource kind as well as name: a picture stored under another kind is not found
  // here. The result is also empty when the decoder gives nothing back.
  std::optional<TPicture> Png(const std::string& name) const {
    auto bytes = FLibrary->Find(ResRcData, name);
    return bytes ? DecodePng(*bytes) : std::nullopt;
  }
  std::optional<TPicture> Jpeg(const std::string& name) const {
    auto bytes = FLibrary->Find(ResJpeg, name);
    return bytes ? DecodeJpeg(*bytes) : std::nullopt;
  }
  std::optional<TAnimation> Gif(const std::string& name) const {
    auto bytes = FLibrary->Find(ResGif, name);
    return bytes ? DecodeGif(*bytes) : std::nullopt;
  }
  std::optional<TResourceLibrary> FLibrary;
};

// The first ASSERT that fails ends the whole test. Every dialog then needs its background, at
// least 400x250, before its eight captions are checked. Each caption must be 64 high, no wider
// than that background, and carry alpha.
TEST_F(GraphLibrary, TableAndDialogBackgroundsAreJpegsWithTheirCaptions) {
  auto table = Jpeg("BGLilu");
  ASSERT_TRUE(table) << "BGLilu missing or not a JPEG";
  EXPECT_EQ(table->Width(), 1920);
  EXPECT_EQ(table->Height(), 922);
  for (const char* dialog : Dialogs) {
    const std::string base = std::string("GForm") + dialog;
    auto back = Jpeg(base);
    ASSERT_TRUE(back) << base << " missing or not a JPEG";
    EXPECT_GE(back->Width(), 400) << base;
    EXPECT_GE(back->Height(), 250) << base;
    for (const char* suffix : Suffixes) {
      auto caption = Png(base + suffix);
      ASSERT_TRUE(caption) << base << suffix << " missing or not a PNG";
      EXPECT_EQ(caption->Height(), 64) << base << suffix;
      EXPECT_LE(caption->Width(), back->Width()) << base << suffix;
      EXPECT_TRUE(caption->HasAlpha()) << base << suffix << " must let the background show";
    }
  }
}

// The scan stops at the first pixel that differs. It walks the English picture's size, so one
// differing pixel anywhere is enough to pass.
TEST_F(GraphLibrary, EachLanguageWritesItsOwnTitle) {
  // The same title drawn for every language would pass every size check: compare pixels.
  for (const char* dialog : {"Opt", "History", "Wait"}) {
    const std::string base = std::string("GForm") + dialog;
    auto english = Png(base + "Eng");
    ASSERT_TRUE(english) << base;
    for (const char* suffix : {"Rus", "Deu", "Chi", "Cze"}) {
      auto other = Png(base + suffix);
      ASSERT_TRUE(other) << base << suffix;
      bool differs = false;
      for (int y = 0; y < english->Height() && !differs; ++y)
        for (int x = 0; x < english->Width() && !differs; ++x)
          differs = !(english->Pixel(x, y) == other->Pixel(x, y));
      EXPECT_TRUE(differs) << base << suffix << " shows the English title";
    }
  }
}

// The ribbon pictures are the stem plus "L". Each must match its listed size exactly, for example
// "GFormServerWL" at 590x116.
TEST_F(GraphLibrary, RibbonCaptionsHaveTheirRibbonsSize) {
  const struct {
    const char* FName;
    int FW, FH;
  } ribbons[] = {{"GFormChatL", 360, 100},   {"GFormCountL", 280, 90},    {"GFormPwL", 300, 100},
                 {"GFormRadioL", 380, 120},  {"GFormServerWL", 590, 116}, {"GFormStatL", 360, 100},
                 {"GFormTopTenL", 300, 100}, {"GFormTourL", 590, 116}};
  for (const auto& ribbon : ribbons) {
    auto picture = Png(ribbon.FName);
    ASSERT_TRUE(picture) << ribbon.FName;
    EXPECT_EQ(picture->Width(), ribbon.FW) << ribbon.FName;
    EXPECT_EQ(picture->Height(), ribbon.FH) << ribbon.FName;
  }
}

// "GIcon48COunt" is the name looked up, letter case and all.
TEST_F(GraphLibrary, StripsHoldTheirFramesSideBySideAndSeeThrough) {
  const struct {
    std::string FName;
    int FFrame, FFrames;
  } strips[] = {{"GIcon48Acc", 48, 20},   {"GIcon48Adv", 48, 20},     {"GIcon48COunt", 48, 20},
                {"GIcon48Chat", 48, 20},  {"GIcon48History", 48, 20}, {"GIcon48Opt", 48, 20},
                {"GIcon48Pass", 48, 20},  {"GIcon48Speed", 48, 20},   {"GIcon48Stat", 48, 20},
                {"GIcon48Thank", 48, 20}, {"GIcon48Tour", 48, 20},    {"GIcon48WT", 48, 20},
                {"GTouch", 100, 30}};
  for (const auto& strip : strips) {
    auto picture = Png(strip.FName);
    ASSERT_TRUE(picture) << strip.FName;
    // A strip is one row of square frames. For example, "GTouch" with 30 frames of 100 pixels is
    // 3000x100.
    EXPECT_EQ(picture->Width(), strip.FFrame * strip.FFrames) << strip.FName;
    EXPECT_EQ(picture->Height(), strip.FFrame) << strip.FName;
    // Each frame's corner shows the background the program lays under it.
    for (int frame = 0; frame < strip.FFrames; ++frame)
      EXPECT_EQ(picture->Pixel(frame * strip.FFrame, 0).A, 0) << strip.FName << " " << frame;
    // And the frames differ: the strip moves.
    bool moves = false;
    // Frame 0 is compared with the middle frame, FFrames / 2. For a 20-frame strip of 48 pixels
    // that is frame 10, at x offset 480.
    for (int y = 0; y < strip.FFrame && !moves; ++y)
      for (int x = 0; x < strip.FFrame && !moves; ++x)
        moves =
            !(picture->Pixel(x, y) == picture->Pixel(x + strip.FFrame * (strip.FFrames / 2), y));
    EXPECT_TRUE(moves) << strip.FName;
  }
}

TEST_F(GraphLibrary, AnimationsLoopWithSeveralFrames) {
  const struct {
    const char* FName;
    int FW, FH;
  } animations[] = {{"GifA", 60, 75}, {"GifB", 60, 75}, {"GifC", 60, 75},       {"GifE", 60, 75},
                    {"GifF", 60, 75}, {"GifG", 60, 75}, {"GGenCount", 100, 100}};
  for (const auto& a : animations) {
    auto gif = Gif(a.FName);
    ASSERT_TRUE(gif) << a.FName << " missing or not a GIF";
    EXPECT_EQ(gif->FWidth, a.FW) << a.FName;
    EXPECT_EQ(gif->FHeight, a.FH) << a.FName;
    EXPECT_GT(gif->FFrames.size(), 1u) << a.FName;
    // A GIF loop count of 0 means the animation repeats without end.
    EXPECT_EQ(gif->FLoopCount, 0) << a.FName << " must loop for ever";
  }
}

// SetUp has already skipped the test when this file cannot be opened, so the dereference here
// follows that check. The callback opens any other library the loader names from the same folder.
TEST_F(GraphLibrary, TheGamesLoaderFindsThePurpleLook) {
  // Through the same loader the game uses, with names in any letter case.
  TAssets assets(*TResourceLibrary::OpenFile(DataDir / "QelCGraph1.dll"),
                 [](std::string_view name) {
                   return TResourceLibrary::OpenFile(DataDir / std::string(name));
                 });
  // Both window sizes are tried: 760x500 for the small window and 1290x850 for the large. The
  // loaded background must come out at exactly the table size asked for.
  for (const bool small : {true, false}) {
    TAssetChoice choice;
    choice.SmallWindow = small;
    choice.TableSize = small ? QSize(760, 500) : QSize(1290, 850);
    EXPECT_TRUE(assets.LoadTableBackground(choice, true));
    EXPECT_EQ(assets.Background().size(), choice.TableSize);
  }
  // The missing list is taken after both loads and must be empty, so neither load reported a
  // missing picture.
  EXPECT_TRUE(assets.TakeMissing().empty());
  // The lower-case names "gformopt" and "gicon48wt" test that the lookup ignores letter case.
  EXPECT_FALSE(assets.LoadLibraryJpeg("gformopt", "QelCGraph1.dll").isNull());
  EXPECT_FALSE(assets.LoadLibraryPng("GFormOptCze", "QelCGraph1.dll").isNull());
  EXPECT_FALSE(assets.LoadLibraryPng("gicon48wt", "QelCGraph1.dll").isNull());
  auto gif = assets.LoadLibraryGif("GifG", "QelCGraph1.dll");
  ASSERT_TRUE(gif);
  EXPECT_GT(gif->FFrames.size(), 1u);
}

}  // namespace
}  // namespace dorvessa

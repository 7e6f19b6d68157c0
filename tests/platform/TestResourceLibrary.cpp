#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "UDirectories.h"
#include "UPictureWrite.h"
#include "UResourceLibrary.h"
#include "UTestFolder.h"

namespace dorvessa {
namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> Bytes(const std::string& s) {
  return {s.begin(), s.end()};
}

std::vector<uint8_t> ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ResourceLibraryTest : public test::TTempFolderTest {
 protected:
  // A library with one bitmap and one long raw resource (long enough to be compressed).
  fs::path MakeLibrary(const fs::path& file, const std::string& tag = "") {
    std::string raw;
    for (int i = 0; i < 200; ++i) raw += "card face " + std::to_string(i) + tag;
    FRaw = Bytes(raw);
    EXPECT_TRUE(WriteResourceLibrary(
        file, {{"BITMAP", "Ch02", Bytes("BM small" + tag)}, {"RCDATA", "Ch02B", FRaw}}));
    return file;
  }
  std::vector<uint8_t> FRaw;
};

TEST_F(ResourceLibraryTest, FindsByTypeAndNameIgnoringCase) {
  const auto library = TResourceLibrary::OpenFile(MakeLibrary(FFolder / "QelCards06A.dll"));
  ASSERT_TRUE(library);
  EXPECT_EQ(library->EntryNames(), (std::vector<std::string>{"BITMAP/CH02", "RCDATA/CH02B"}));
  EXPECT_EQ(library->Find("rcdata", "ch02b"), FRaw);
  EXPECT_EQ(library->Find(ResRcData, "CH02B"), FRaw);
  EXPECT_EQ(library->Find(ResBitmap, "cH02"), Bytes("BM small"));
  EXPECT_TRUE(library->Contains(ResBitmap, "CH02"));
  EXPECT_FALSE(library->Find(ResJpeg, "CH02B"));  // same name, other type
  EXPECT_FALSE(library->Find(ResRcData, "CH02"));
  EXPECT_FALSE(library->Find(ResRcData, std::string("CH02B\0X", 7)));
}

TEST_F(ResourceLibraryTest, DamagedArchiveNeverYieldsWrongBytes) {
  // Any prefix, and the whole archive with any byte changed: either it does not open, or an
  // entry is missing, or it is exactly the stored one (the CRC and the length are checked).
  const std::vector<uint8_t> good = ReadAll(MakeLibrary(FFolder / "lib.dll"));
  const std::vector<uint8_t> small = Bytes("BM small");
  int intactReads = 0;
  for (std::size_t n = 0; n < good.size(); ++n) {
    const std::vector<uint8_t> prefix(good.begin(), good.begin() + static_cast<long>(n));
    EXPECT_FALSE(TResourceLibrary::OpenMemory(prefix)) << "prefix " << n;
    std::vector<uint8_t> damaged = good;
    damaged[n] ^= 0x5A;
    const auto library = TResourceLibrary::OpenMemory(damaged);
    if (!library) continue;
    const auto raw = library->Find(ResRcData, "CH02B");
    const auto bitmap = library->Find(ResBitmap, "CH02");
    if (raw) {
      EXPECT_EQ(*raw, FRaw) << "byte " << n;
    }
    if (bitmap) {
      EXPECT_EQ(*bitmap, small) << "byte " << n;
    }
    intactReads += raw.has_value();
  }
  // Damage outside the raw entry (the other entry, comments of the headers) leaves it readable.
  EXPECT_GT(intactReads, 0);
  EXPECT_FALSE(TResourceLibrary::OpenMemory(Bytes("PK\x03\x04 not really a zip")));
}

TEST_F(ResourceLibraryTest, SearchesTheFoldersInOrderAndSkipsDamagedCopies) {
  const fs::path program = FFolder / "program", family = FFolder / "family",
                 data = FFolder / "data";
  const std::vector<fs::path> folders = {program, family, data};
  EXPECT_FALSE(OpenResourceLibrary("QelBackG03.dll", folders));

  MakeLibrary(data / "QelBackG03.dll", "data");
  MakeLibrary(family / "QelBackG03.dll", "family");
  auto found = OpenResourceLibrary("QelBackG03.dll", folders);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->Find(ResBitmap, "CH02"), Bytes("BM smallfamily"));

  // A truncated copy in the program directory counts as missing.
  const std::vector<uint8_t> whole = ReadAll(family / "QelBackG03.dll");
  std::ofstream(program / "QelBackG03.dll", std::ios::binary)
      .write(reinterpret_cast<const char*>(whole.data()), static_cast<long>(whole.size() / 2));
  found = OpenResourceLibrary("QelBackG03.dll", folders);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->Find(ResBitmap, "CH02"), Bytes("BM smallfamily"));

  MakeLibrary(program / "QelBackG03.dll", "program");
  EXPECT_EQ(OpenResourceLibrary("QelBackG03.dll", folders)->Find(ResBitmap, "CH02"),
            Bytes("BM smallprogram"));
  // Only bare file names are looked up.
  EXPECT_FALSE(OpenResourceLibrary("../data/QelBackG03.dll", {program}));
  EXPECT_FALSE(OpenResourceLibrary("", folders));
}

TEST_F(ResourceLibraryTest, FoldersFollowTheDataHome) {
  const fs::path xdg = FFolder / "xdg";
  EXPECT_EQ(ProgramDirectory(), xdg / "qel" / "dorvessa4");
  EXPECT_EQ(FamilyDirectory(), xdg / "qel");
  const std::vector<fs::path> folders = LibraryFolders();
  ASSERT_EQ(folders.size(), 3u);
  EXPECT_EQ(folders[0], ProgramDirectory());
  EXPECT_EQ(folders[1], FamilyDirectory());
  EXPECT_EQ(folders[2], DataDirectory());
  // A relative XDG_DATA_HOME is ignored, as the XDG rules say.
  const char* home = std::getenv("HOME");
  const std::string savedHome = home != nullptr ? home : "";
  setenv("XDG_DATA_HOME", "relative/share", 1);
  setenv("HOME", FFolder.c_str(), 1);
  EXPECT_EQ(FamilyDirectory(), FFolder / ".local" / "share" / "qel");
  setenv("HOME", savedHome.c_str(), 1);
}

// An installed program reads <prefix>/share/dorvessa4 even when it sits inside a build tree;
// a program of the build tree reads the data folder beside the CMakeCache.txt above it; a
// program that is neither looks for the installed folder and finds nothing else.
TEST_F(ResourceLibraryTest, DataFolderOfInstalledAndBuildTreePrograms) {
  const fs::path build = FFolder / "build";
  fs::create_directories(build / "tools" / "gui-shot");
  std::ofstream(build / "CMakeCache.txt") << "# cache\n";
  fs::create_directories(build / "stage" / "usr" / "share" / "dorvessa4");
  fs::create_directories(FFolder / "loose" / "bin");
  const struct {
    fs::path Program;
    fs::path Expected;
  } cases[] = {
      {build / "tools" / "gui-shot" / "dorvessa4-shot", build / "data"},
      {build / "dorvessa4", build / "data"},
      {build / "stage" / "usr" / "bin" / "dorvessa4",
       build / "stage" / "usr" / "share" / "dorvessa4"},
      {FFolder / "loose" / "bin" / "dorvessa4", FFolder / "loose" / "share" / "dorvessa4"},
  };
  for (const auto& c : cases) EXPECT_EQ(DataDirectoryFor(c.Program), c.Expected) << c.Program;
}

TEST_F(ResourceLibraryTest, PresenceNeedsAnIntactLibrary) {
  EXPECT_FALSE(ResourceLibraryPresent("QelTest99.dll"));
  fs::create_directories(FamilyDirectory());
  std::ofstream(FamilyDirectory() / "QelTest99.dll") << "broken";
  EXPECT_FALSE(ResourceLibraryPresent("QelTest99.dll"));
  MakeLibrary(ProgramDirectory() / "QelTest99.dll");
  EXPECT_TRUE(ResourceLibraryPresent("QelTest99.dll"));
  // The radio's station list is a plain file.
  EXPECT_FALSE(ResourceLibraryPresent("QelTest99.rad"));
  std::ofstream(FamilyDirectory() / "QelTest99.rad") << "station";
  EXPECT_TRUE(ResourceLibraryPresent("QelTest99.rad"));
}

}  // namespace
}  // namespace dorvessa

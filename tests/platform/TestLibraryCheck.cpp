// The options dialog offers a download exactly for the libraries that are missing, and the
// dialog-graphics options only when their library is there.

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "UDirectories.h"
#include "ULibraryCheck.h"
#include "UPictureWrite.h"
#include "UTestFolder.h"

namespace dorvessa {
namespace {

using test::TTempFolderTest;

// std::less<> lets the set be searched with a string_view without building a string.
TEST(LibraryCheck, OffersExactlyTheMissingFiles) {
  const std::set<std::string, std::less<>> present = {"QelCards06B.dll", "QelRadio.rad",
                                                      "QelCGraph1.dll"};
  const TLibraryCheck check = CheckResourceLibraries(
      [&](std::string_view name) { return present.find(name) != present.end(); });
  // kinds:                1     2      3     4     5      6     7     8     9
  const bool expected[] = {true, false, true, true, false, true, true, true, false};
  // The flags are indexed by kind itself, from 1 to DownloadKinds. The three present names are
  // kinds 2, 5 and 9, so only those offer no download.
  for (int kind = 1; kind <= DownloadKinds; ++kind) {
    EXPECT_EQ(check.FDownloadEnabled[static_cast<std::size_t>(kind)], expected[kind - 1])
        << "kind " << kind;
  }
  // Enabled because QelCGraph1.dll is present; with nothing present the graph options are off.
  EXPECT_TRUE(check.FGraphOptionsEnabled);
  EXPECT_FALSE(CheckResourceLibraries([](std::string_view) { return false; }).FGraphOptionsEnabled);
}

class LibraryCheckFolders : public TTempFolderTest {};

// Without an argument the check looks at files on disk. A valid graph library in the family folder
// counts, while a truncated QelCards06A.dll in the program folder counts as missing, so kind 1 is
// offered again.
TEST_F(LibraryCheckFolders, ADamagedLibraryCountsAsMissing) {
  std::filesystem::create_directories(ProgramDirectory());
  ASSERT_TRUE(
      WriteResourceLibrary(FamilyDirectory() / "QelCGraph1.dll", {{"JPEG", "BGLILU", {1, 2, 3}}}));
  std::ofstream(ProgramDirectory() / "QelCards06A.dll") << "PK\x03\x04 cut short";
  const TLibraryCheck check = CheckResourceLibraries();
  EXPECT_TRUE(check.FGraphOptionsEnabled);
  EXPECT_FALSE(check.FDownloadEnabled[9]);
  EXPECT_TRUE(check.FDownloadEnabled[1]);
}

}  // namespace
}  // namespace dorvessa

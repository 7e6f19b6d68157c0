/*
 * Tests where records live. RecordDirsFor builds the program and family folders from
 * XDG_DATA_HOME, or from home plus .local/share when that value is empty or relative.
 * PrepareProgramDir creates the program folder once and copies the club files from a data folder
 * into it. The fixture's XDG_DATA_HOME keeps RecordDirs inside the temporary folder.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "RecordsTestDir.h"
#include "UClubFile.h"
#include "UClubSeed.h"
#include "URecordDirs.h"
#include "URecordFiles.h"
#include "URecordText.h"

namespace dorvessa {
namespace {

TEST(RecordDirs, XdgDataHomeIsHonoured) {
  const struct {
    const char* Xdg;
    const char* Home;
    const char* Program;
    const char* Family;
  } cases[] = {
      {"/data", "/home/u", "/data/qel/dorvessa4", "/data/qel"},
      {"/data/", "/home/u", "/data/qel/dorvessa4", "/data/qel"},
      {"", "/home/u", "/home/u/.local/share/qel/dorvessa4", "/home/u/.local/share/qel"},
      {"relative", "/home/u", "/home/u/.local/share/qel/dorvessa4", "/home/u/.local/share/qel"},
  };
  for (const auto& c : cases) {
    const TRecordDirs dirs = RecordDirsFor(c.Xdg, c.Home);
    EXPECT_EQ(dirs.ProgramDir, c.Program) << c.Xdg;
    EXPECT_EQ(dirs.FamilyDir, c.Family) << c.Xdg;
  }
}

using FirstStart = test::TRecordsDirTest;

TEST_F(FirstStart, ShippedClubFilesPassTheStartUpCheck) {
  for (const std::string_view name : {LocalClubFileName, NetClubFileName}) {
    // The club files installed under DORVESSA_DATA_DIR must pass both the structure check and the
    // full check.
    TClubFile file{std::string(DORVESSA_DATA_DIR) + "/" + std::string(name)};
    EXPECT_FALSE(CheckClubFileStructure(file.Path).StructureWrong) << name;
    const TClubCheck check = CheckClubFile(file, true, false);
    EXPECT_TRUE(check.Usable) << name;
    EXPECT_NE(check.EditionLabel, ReservedEditionLabel);
  }
}

TEST_F(FirstStart, CopiesTheInitialClubFilesOnce) {
  // A data folder holding both seed files, for PrepareProgramDir to copy from.
  const std::string data = Path("data");
  ASSERT_TRUE(MakeFolders(data));
  for (const bool network : {false, true}) {
    ASSERT_TRUE(
        WriteFileAtomic(data + "/" + std::string(network ? NetClubFileName : LocalClubFileName),
                        JoinLines(InitialClubLines(network))));
  }
  const TRecordDirs dirs = RecordDirs();
  // RecordDirs reads the XDG_DATA_HOME set by the fixture, which points at the xdg folder inside
  // FDir.
  EXPECT_EQ(dirs.ProgramDir, FDir + "/xdg/qel/dorvessa4");
  const TFirstStart first = PrepareProgramDir(dirs, data);
  EXPECT_TRUE(first.Created);
  EXPECT_TRUE(first.Copied);
  TClubFile local{LocalClubPath(dirs)};
  EXPECT_TRUE(CheckClubFile(local, true, false).Usable);
  TClubFile net{NetClubPath(dirs)};
  EXPECT_TRUE(CheckClubFile(net, true, false).Usable);

  // Later starts leave the directory alone, even when a club file went missing.
  std::filesystem::remove(local.Path);
  const TFirstStart second = PrepareProgramDir(dirs, data);
  EXPECT_FALSE(second.Created);
  // Because the folder already exists, nothing is copied again and the removed file stays missing.
  EXPECT_FALSE(FileExists(local.Path));
}

}  // namespace
}  // namespace dorvessa

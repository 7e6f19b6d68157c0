/*
 * Tests how member rows move within the club lines. Removal shifts rows up, entry by rating places
 * a row among the five member rows, and a finished cycle's score enters the ten-row best table.
 * InsertMember and RemoveMember then apply the same steps to a file and reseal it. Row fixes the
 * deal count and password, so only the name, rating and cycle score vary.
 */
#include <gtest/gtest.h>

#include "RecordsTestDir.h"
#include "UClubMembers.h"
#include "UClubRows.h"
#include "UClubSeed.h"
#include "URecordFiles.h"
#include "URecordText.h"

namespace dorvessa {
namespace {

std::string Row(const char* name, double rating, int cycle = 0) {
  return BuildMemberRow(name, rating, 10, cycle, EncodePassword("pw"));
}

std::string NameAt(const TClubLines& lines, std::size_t i) {
  // The name field is columns 1-20. On an all-space field, find_last_not_of gives npos, npos + 1
  // wraps to 0, and the name is empty.
  const auto end = lines[i].find_last_not_of(' ', 19);
  return lines[i].substr(0, end + 1);
}

TClubLines ClubOf(std::initializer_list<std::pair<const char*, double>> members) {
  TClubLines lines = InitialClubLines(false);
  std::size_t i = 0;
  // Fills member rows from the top, leaving the later seed rows as they were.
  for (const auto& [name, rating] : members) lines[i++] = Row(name, rating);
  return lines;
}

TEST(ClubMembers, RemoveMovesRowsUp) {
  struct TCase {
    int Slot;
    std::vector<std::string> Names;
  };
  // Slots are 1-based. Slot 0 and slot 6 lie outside the five rows and change nothing, while
  // removing slot 5 only empties the last row.
  const TCase cases[] = {
      {1, {"B", "C", "D", "E", ""}},  {3, {"A", "B", "D", "E", ""}},  {5, {"A", "B", "C", "D", ""}},
      {6, {"A", "B", "C", "D", "E"}}, {0, {"A", "B", "C", "D", "E"}},
  };
  for (const auto& c : cases) {
    TClubLines lines = ClubOf({{"A", 5}, {"B", 4}, {"C", 3}, {"D", 2}, {"E", 1}});
    RemoveMemberLines(lines, c.Slot);
    for (std::size_t i = 0; i < 5; ++i) {
      if (c.Names[i].empty()) {
        EXPECT_EQ(lines[i], EmptyMemberRow) << "slot " << c.Slot;
      } else {
        EXPECT_EQ(NameAt(lines, i), c.Names[i]) << "slot " << c.Slot;
      }
    }
  }
}

TEST(ClubMembers, EnterByRatingTiesGoToTheNewer) {
  struct TCase {
    double Rating;
    std::size_t Place;  // 0-based row, 5 for "not entered"
  };
  // A rating equal to a member's (5) goes above it. A rating of 0.5, below every member of a full
  // club, is not entered: the slot is 0 and the last row stays.
  const TCase cases[] = {{6, 0}, {5, 0}, {4.5, 1}, {3, 2}, {1, 4}, {0.5, 5}};
  for (const auto& c : cases) {
    TClubLines lines = ClubOf({{"A", 5}, {"B", 4}, {"C", 3}, {"D", 2}, {"E", 1}});
    const int slot = EnterMember(lines, Row("New", c.Rating));
    EXPECT_EQ(slot, c.Place < 5 ? static_cast<int>(c.Place) + 1 : 0) << c.Rating;
    if (c.Place < 5) {
      EXPECT_EQ(NameAt(lines, c.Place), "New") << c.Rating;
    } else {
      EXPECT_EQ(NameAt(lines, 4), "E");
    }
  }
  // An empty row takes any rating, even below all members.
  TClubLines partial = ClubOf({{"A", 5}, {"B", 4}});
  // The returned slot is 1-based: row index 2 is slot 3.
  EXPECT_EQ(EnterMember(partial, Row("Low", -99.99)), 3);
  EXPECT_EQ(NameAt(partial, 2), "Low");
}

TEST(ClubMembers, CycleEntersTheBestTable) {
  // The seed table ends with scores 20, 10, 0.
  struct TCase {
    int Score;
    int Place;
  };
  // 96 equals the top seed score shown in the first panel caption and still takes place 1, while
  // -1 is below the last score of 0 and is not entered.
  const TCase cases[] = {{200, 1}, {96, 1}, {95, 2}, {0, 10}, {-1, 0}};
  for (const auto& c : cases) {
    TClubLines lines = InitialClubLines(false);
    const TCycleEntry entry = EnterCycle(lines, Row("Cyc", 1, c.Score));
    EXPECT_EQ(entry.Place, c.Place) << c.Score;
    EXPECT_EQ(entry.Score, c.Score);
    if (c.Place > 0) {
      // Place p is stored at row index 4 + p, so place 1 is row 6.
      EXPECT_EQ(lines[static_cast<std::size_t>(4 + c.Place)], BuildCycleRow("Cyc", c.Score));
    }
  }
  TClubLines lines = InitialClubLines(false);
  EnterCycle(lines, Row("Cyc", 1, 0));  // equal to the tenth: the old tenth falls off
  EXPECT_EQ(NameAt(lines, 13), "Ilya");
  EXPECT_EQ(NameAt(lines, 14), "Cyc");
}

class ClubMembersFile : public test::TRecordsDirTest {};

TEST_F(ClubMembersFile, InsertWithCompleteCycle) {
  TClubFile file{Path("Dorvessa4.clb")};
  ASSERT_TRUE(WriteFileAtomic(file.Path, JoinLines(ClubOf({{"A", 5}}))));
  // The true argument marks the cycle as complete, so the cycle score of 50 enters the table as
  // well as the rating entering the member rows.
  const TInsertResult result = InsertMember(file, Row("Zed", 7, 50), true);
  EXPECT_TRUE(result.Outcome.Ok);
  EXPECT_EQ(result.Slot, 1);
  EXPECT_EQ(result.Cycle.Place, 6);
  const TClubLines after = *ReadClubFile(file.Path);
  EXPECT_TRUE(IsSealedClub(after));
  EXPECT_EQ(NameAt(after, 0), "Zed");
  // Columns 39-44 of the member row hold the cycle score.
  EXPECT_EQ(Columns(after[0], 39, 44), "     0");  // the cycle starts again
  // Cycle place 6 sits at row index 10.
  EXPECT_EQ(NameAt(after, 10), "Zed");
  EXPECT_EQ(NameAt(after, 1), "A");
}

TEST_F(ClubMembersFile, FullClubKeepsItsRowsForALowerNewcomer) {
  TClubFile file{Path("Dorvessa4.clb")};
  const TClubLines club = ClubOf({{"A", 5}, {"B", 4}, {"C", 3}, {"D", 2}, {"E", 1}});
  ASSERT_TRUE(WriteFileAtomic(file.Path, JoinLines(club)));
  const TInsertResult result = InsertMember(file, Row("Low", 0.5), false);
  EXPECT_EQ(result.Slot, 0);
  EXPECT_EQ(result.Cycle.Place, 0);
  // No row changes, yet the stored file equals the resealed original lines.
  TClubLines sealed = club;
  SealClubLines(sealed);
  EXPECT_EQ(*ReadClubFile(file.Path), sealed);
}

TEST_F(ClubMembersFile, RemoveFromFile) {
  TClubFile file{Path("Dorvessa4.clb")};
  ASSERT_TRUE(WriteFileAtomic(file.Path, JoinLines(ClubOf({{"A", 5}, {"B", 4}}))));
  EXPECT_TRUE(RemoveMember(file, 1).Ok);
  const TClubLines after = *ReadClubFile(file.Path);
  EXPECT_EQ(NameAt(after, 0), "B");
  EXPECT_TRUE(IsSealedClub(after));
  // Removing from a file that does not exist fails instead of creating one.
  EXPECT_FALSE(RemoveMember(TClubFile{Path("missing.clb")}, 1).Ok);
}

}  // namespace
}  // namespace dorvessa

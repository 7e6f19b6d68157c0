/*
 * Tests the session layer between the game state and the records. It covers starting from a member
 * row or as a newcomer, working out the rating, the profile row and the count texts, and building
 * history records. It also covers RecordSessionEnd, which appends history and rewrites the club
 * file once. TSession holds the player's slot, name, start values and password, while TGameState
 * holds the deal counts and scores the session functions read.
 */
#include <gtest/gtest.h>

#include "RecordsTestDir.h"
#include "UClubRows.h"
#include "UClubSeed.h"
#include "URecordFiles.h"
#include "URecordText.h"
#include "USession.h"

namespace dorvessa {
namespace {

TEST(Session, MemberStartReadsTheRow) {
  TClubLines lines = InitialClubLines(false);
  lines[1] = BuildMemberRow("Eve", 1.5, 40, 7, EncodePassword("abc"));
  TSession session;
  TGameState s;
  // Slots are 1-based, so row index 1 is slot 2.
  ASSERT_TRUE(StartMemberSession(session, s, lines, 2));
  EXPECT_EQ(session.PlayerSlot, 2);
  EXPECT_EQ(session.PlayerName, PadRight("Eve", 20));
  // The start deal count is kept as the seven-character text of the row.
  EXPECT_EQ(session.StartDealNo, "     40");
  EXPECT_DOUBLE_EQ(session.StartRating, 1.5);
  EXPECT_EQ(session.Password, EncodePassword("abc"));
  EXPECT_EQ(s.DealNo, 40);
  EXPECT_EQ(s.BaseScore, 7);
  EXPECT_FALSE(StartMemberSession(session, s, lines, 3));  // an empty row
  EXPECT_FALSE(StartMemberSession(session, s, lines, 6));
  // A refused start leaves the earlier session as it was.
  EXPECT_EQ(session.PlayerSlot, 2);
}

TEST(Session, RatingAndProfileRow) {
  // 40 deals at 1.5, then -30 in 10 more deals: (60 - 30) / 50.
  TClubLines lines = InitialClubLines(false);
  lines[0] = BuildMemberRow("Eve", 1.5, 40, 7, EncodePassword(""));
  TSession session;
  TGameState s;
  ASSERT_TRUE(StartMemberSession(session, s, lines, 1));
  s.DealNo += 10;
  s.GameScore = -30;
  // The shown score is 7 + (-30) = -23, which is what the profile row stores.
  s.ShownScore = s.BaseScore + s.GameScore;
  EXPECT_DOUBLE_EQ(SessionRating(session, s), 0.6);
  session.Rating = SessionRating(session, s);
  const std::string row = ProfileRow(session, s);
  EXPECT_EQ(row,
            PadRight("Eve", 20) + "  0,600000" + "     50" + " " + "   -23" + EncodePassword(""));

  TSession fresh;
  StartNewcomerSession(fresh, s, "Neo", "");
  s.DealNo = 1;
  s.GameScore = 6;
  // A newcomer has no earlier deals, so one deal scoring 6 gives 6.0.
  EXPECT_DOUBLE_EQ(SessionRating(fresh, s), 6.0);
  fresh.Rating = 6;
  EXPECT_EQ(Columns(ProfileRow(fresh, s), 21, 30), "  6,000000");
}

TEST(Session, CountAndDealInformation) {
  TSession session;
  TGameState s;
  StartNewcomerSession(session, s, "Neo", "");
  s.DealNo = 40;
  s.GameDealNo = 3;
  s.BaseScore = 5;
  s.GameScore = -2;
  session.StartRating = 0.05;
  const TCount c = FillCount(session, s);
  EXPECT_EQ(c.Count_KonAll, "40");
  // 40 deals make whole 20-deal cycles, and the current count shows 20 rather than 0.
  EXPECT_EQ(c.Count_KonCur, "20");
  // The total score is BaseScore + GameScore = 5 - 2 = 3.
  EXPECT_EQ(c.Count_ScoAll, "3");
  EXPECT_EQ(c.Count_ReiBeg, "  0,05");
  EXPECT_EQ(c.Count_ReiCur, " -0,05");  // (0 * 0.05 - 2) / 40
  // For these inputs the account count gives 8 and 3, and the tourney count shows a dash for
  // current deals.
  EXPECT_EQ(FillAccountCount(s, 5, 2.6).Count_KonCur, "8");
  EXPECT_EQ(FillAccountCount(s, 5, 2.6).Count_ReiBeg, "3");
  EXPECT_EQ(FillTourneyCount(s, 100, 1.2).Count_KonCur, "-");

  const TInfoLines club = DealInfoLines(s, false, 0);
  ASSERT_EQ(club.size(), 2u);
  // A club game shows deal 40 as the last of its 20-deal cycle.
  EXPECT_EQ(club[1].second, "20 / 20");
  EXPECT_EQ(WordRowOf(club[1].first).Index, 20);
  s.NetGame = true;
  s.DealNo = 41;
  const TInfoLines net = DealInfoLines(s, false, 0);
  ASSERT_EQ(net.size(), 3u);
  // A network game adds a third line: deal 41 starts a new cycle of 20 and a new round of 4, and
  // deal 44 ends that round.
  EXPECT_EQ(net[1].second, "1 / 20");
  EXPECT_EQ(net[2].second, "1 / 4");
  s.DealNo = 44;
  EXPECT_EQ(DealInfoLines(s, false, 0)[2].second, "4 / 4");
  s.TourneyRunning = true;
  // During a tourney, the cycle line shows 1 / 1.
  EXPECT_EQ(DealInfoLines(s, false, 0)[1].second, "1 / 1");
}

TEST(Session, HistoryRecordOfANetworkGame) {
  TSession session;
  TGameState s;
  StartNewcomerSession(session, s, "Me", "");
  s.NetGame = true;
  s.GameDealNo = 4;
  s.GameScore = 9;
  const HisStr r = SessionHistoryRecord(session, s, {"Dan   ", "Cid", "Bea ", "Me"});
  // The names are trimmed of trailing spaces and joined with '/', and a network game is kind 3
  // ('N' in the history line).
  EXPECT_EQ(r.HName, "Dan/Cid/Bea/Me");
  EXPECT_EQ(r.Ac, 3);
  EXPECT_EQ(r.HKon, 4);
  EXPECT_EQ(r.HRes, 9);
  s.NetGame = false;
  // Outside a network game only the player's own name is used, padded to 20.
  EXPECT_EQ(SessionHistoryRecord(session, s, {"Dan", "Me"}).HName, PadRight("Me", 20));
  EXPECT_EQ(AccountHistoryRecord(session, s, 3.5).Ac, 1);
  const HisStr t = TourneyHistoryRecord(std::string(60, 'n'), -4, 1210);
  // Tourney names are cut to the 51-character history name column. Tourney records count one deal
  // and are kind 2, and account records are kind 1.
  EXPECT_EQ(t.HName.size(), 51u);
  EXPECT_EQ(t.HKon, 1);
  EXPECT_EQ(t.Ac, 2);
}

// A club file with two members and the session of the second one, played on to a deal.
class SessionEnd : public test::TRecordsDirTest {
 protected:
  // Writes a club whose second row is the player's, then starts the session from slot 2.
  void StartSecond(const std::string& first, const std::string& second) {
    TClubLines lines = InitialClubLines(false);
    lines[0] = first;
    lines[1] = second;
    FClub.Path = Path("Dorvessa4.clb");
    ASSERT_TRUE(WriteFileAtomic(FClub.Path, JoinLines(lines)));
    ASSERT_TRUE(StartMemberSession(FSession, FState, lines, 2));
  }
  TSessionEnd EndAt(int32_t dealNo, int32_t gameScore) {
    FState.DealNo = dealNo;
    FState.GameDealNo = 1;
    FState.GameScore = gameScore;
    FState.ShownScore = FState.BaseScore + FState.GameScore;
    // Each call uses the same stamp and an empty list of player names.
    return RecordSessionEnd(FSession, FState, FClub, FDir, {}, {2026, 1, 2, 13, 45});
  }

  TClubFile FClub;
  TSession FSession;
  TGameState FState;
};

TEST_F(SessionEnd, MemberMovesByRatingAndCycleIsRecorded) {
  StartSecond(BuildMemberRow("Top", 5.0, 100, 0, EncodePassword("")),
              BuildMemberRow("Eve", 1.0, 19, 80, EncodePassword("x")));
  // The twentieth deal completes the cycle; (19 * 1 + 181) / 20 = 10.
  const TSessionEnd end = EndAt(20, 181);
  EXPECT_TRUE(end.History.Outcome.Ok);
  EXPECT_EQ(end.History.FileNumber, 1);
  EXPECT_TRUE(end.Club.Ok);
  EXPECT_TRUE(FSession.CycleComplete);
  EXPECT_DOUBLE_EQ(FSession.Rating, 10.0);
  EXPECT_EQ(end.Place.Place, 1);
  // The cycle score is BaseScore 80 plus 181 = 261.
  EXPECT_EQ(end.Place.Score, 261);
  const TClubLines after = *ReadClubFile(FClub.Path);
  EXPECT_TRUE(IsSealedClub(after));
  EXPECT_EQ(after[0].substr(0, 3), "Eve");
  // 20 deals in columns 31-37, a space, then the cycle score reset to 0 in columns 39-44.
  EXPECT_EQ(Columns(after[0], 31, 44), "     20      0");
  EXPECT_EQ(after[1].substr(0, 3), "Top");
  // Eve moved from row 2 to row 1, so the third row stays empty.
  EXPECT_EQ(after[2], EmptyMemberRow);
  EXPECT_EQ(after[5], BuildCycleRow("Eve", 261));
  const auto history = CheckHistoryFile(FDir, "Dorvessa4", 1);
  ASSERT_TRUE(history.Valid);
  EXPECT_EQ(HistoryRows(history)[0].Rating, "     10,00");
}

// The end of a session writes the club file once. A writer that refuses the first write
// leaves the old file (the profile where it was); one that refuses only later writes never
// comes into play, so the member is moved, never dropped between a removal and an insertion.
TEST_F(SessionEnd, AFailedWriteNeverLosesTheProfile) {
  struct TCase {
    int FailFrom;  // the first write the writer refuses (1-based)
    bool Moved;
  };
  for (const TCase c : {TCase{1, false}, TCase{2, true}}) {
    SCOPED_TRACE(c.FailFrom);
    const std::string eve = BuildMemberRow("Eve", 1.0, 19, 80, EncodePassword("x"));
    StartSecond(BuildMemberRow("Top", 5.0, 100, 0, EncodePassword("")), eve);
    const std::string before = *ReadFileBytes(FClub.Path);
    int writes = 0;
    FClub.Write = [&](const std::string& path, std::string_view bytes) {
      // The writer counts its calls and refuses from FailFrom on; && stops a refused call from
      // writing anything.
      return ++writes < c.FailFrom && WriteFileAtomic(path, bytes);
    };
    const TSessionEnd end = EndAt(20, 181);
    EXPECT_EQ(end.Club.Ok, c.Moved);
    const TClubLines after = *ReadClubFile(FClub.Path);
    if (c.Moved) {
      EXPECT_EQ(after[0].substr(0, 3), "Eve");
      EXPECT_EQ(after[1].substr(0, 3), "Top");
      EXPECT_EQ(after[5], BuildCycleRow("Eve", 261));
    } else {
      EXPECT_EQ(*ReadFileBytes(FClub.Path), before);
      EXPECT_EQ(after[1], eve);
      ASSERT_FALSE(end.Club.Message.Parts.empty());
      EXPECT_EQ(end.Club.Message.Parts[0].Word, TRecordsWord::DiskWriteError);
    }
    // Cleared because the writer refers to writes and c, which end with this iteration.
    FClub.Write = nullptr;
  }
}

TEST_F(SessionEnd, RenamedMemberIsFollowedToItsNewSlot) {
  // Equal ratings: the renamed row is entered as the newer one and moves above "Ann". Ending
  // the session by the old slot would then remove Ann's row.
  StartSecond(BuildMemberRow("Ann", 2.0, 10, 5, EncodePassword("a")),
              BuildMemberRow("Bob", 2.0, 10, 5, EncodePassword("b")));
  // The renamed row is entered again with a rating equal to Ann's, so it goes above her and the
  // session's slot follows it to 1.
  ASSERT_TRUE(RenameSessionPlayer(FSession, FClub, "Rob", "new").Ok);
  EXPECT_EQ(FSession.PlayerSlot, 1);
  EXPECT_EQ(FSession.PlayerName, PadRight("Rob", 20));
  EXPECT_TRUE(PasswordMatches("new", Columns((*ReadClubFile(FClub.Path))[0], 45, 59)));

  const TSessionEnd end = EndAt(11, 2);  // (10 * 2 + 2) / 11 = 2
  // Ending by the followed slot removes the renamed row, not Ann's.
  EXPECT_EQ(end.Slot, 1);
  const TClubLines after = *ReadClubFile(FClub.Path);
  EXPECT_EQ(after[0].substr(0, 3), "Rob");
  EXPECT_EQ(after[1].substr(0, 3), "Ann");
  EXPECT_EQ(after[2], EmptyMemberRow);

  // A newcomer is not in the file yet: only the session changes.
  const std::string before = *ReadFileBytes(FClub.Path);
  TSession fresh;
  StartNewcomerSession(fresh, FState, "Neo", "");
  // Only the session's name changes; the club file bytes stay the same.
  EXPECT_TRUE(RenameSessionPlayer(fresh, FClub, "Trinity", "x").Ok);
  EXPECT_EQ(fresh.PlayerName, PadRight("Trinity", 20));
  EXPECT_EQ(ReadFileBytes(FClub.Path), before);
}

TEST(Session, PasswordMatches) {
  const std::string stored = EncodePassword("abc");
  EXPECT_TRUE(PasswordMatches("abc", stored));
  // Trailing spaces in the typed password are ignored, so it still matches the space-padded stored
  // code.
  EXPECT_TRUE(PasswordMatches("abc  ", stored));
  EXPECT_FALSE(PasswordMatches("abcd", stored));
  EXPECT_FALSE(PasswordMatches("abc   x", stored));
  EXPECT_TRUE(PasswordMatches("", EncodePassword("")));
  // A '#' column of an empty row matches nothing, not even an empty password.
  EXPECT_FALSE(PasswordMatches("", "###############"));
}

}  // namespace
}  // namespace dorvessa

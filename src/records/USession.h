#pragma once
// A player's session as the records see it: who plays (PlayerSlot), the profile figures read
// at its start, and the record steps of its end (rating, profile row, history record, club
// file). Also the figures of the "General score" window (TCount) and the lines of the deal
// information balloon. The window calls these; they draw nothing and ask nothing.

#include <string>
#include <utility>
#include <vector>

#include "UClubMembers.h"
#include "UDorvInt.h"
#include "UHistory.h"

namespace dorvessa {

inline constexpr int CycleLength = 20;
inline constexpr int SlotNewcomer = 6;
inline constexpr int SlotAccount = 7;
inline constexpr int SlotTourney = 8;

struct TSession {
  int PlayerSlot = 0;               // 1..5 club member, 6 newcomer, 7 account, 8 tournament
  std::string PlayerName;           // padded to 20
  std::string Password;             // the 15-digit coded form
  std::string StartDealNo = "  0";  // the profile's deal count at the start, right-aligned
  double StartRating = 0;
  double Rating = 0;           // computed at the session's end
  bool CycleComplete = false;  // the session ended on a multiple of 20 deals
};

// Slot 1..5: the profile figures from member row `slot` of the club lines. False (and nothing
// changed) for another slot or an empty or unreadable row.
bool StartMemberSession(TSession& session, TGameState& s, const TClubLines& lines, int slot);
// Slot 6: a newcomer with the name and plain password of the welcome dialog.
void StartNewcomerSession(TSession& session, TGameState& s, std::string_view name,
                          std::string_view password);
// Slot 7: the online account's figures (all zero when it has played no deal yet).
void StartAccountSession(TSession& session, TGameState& s, std::string_view nick, int32_t deals,
                         int32_t score, double rating);

// The cycle position of a deal number: DealNo mod 20, or 20 on a cycle's last deal.
int CyclePosition(int32_t dealNo);
// The rating the session ends with if it ends now.
double SessionRating(const TSession& session, const TGameState& s);
// name (20) + FormatRating6(Rating) + DealNo (7) + " " + ShownScore (6) + password (15).
std::string ProfileRow(const TSession& session, const TGameState& s);

// The history record of a club (Ac 0) or network (Ac 3) session; `seatNames` are the names
// of the seats from the last joined to the first, used in a network game.
HisStr SessionHistoryRecord(const TSession& session, const TGameState& s,
                            const std::vector<std::string>& seatNames);

// The history record of an account game (Ac 1): the rating is the one the account holds.
HisStr AccountHistoryRecord(const TSession& session, const TGameState& s, double accountRating);
// The history record of a tournament game (Ac 2): one deal, with the score change and the new
// rating the tournament service returned.
HisStr TourneyHistoryRecord(std::string_view names, int32_t scoreChange, double newRating);

struct TSessionEnd {
  THistoryAppend History;
  TWriteOutcome Club;  // of removing and inserting the member row
  TCycleEntry Place;   // for the end-of-game dialog when CycleComplete
  int Slot = 0;        // the member's place in the club afterwards, 0 when it dropped out
};
// The record steps of a club or network session's end: rating, profile row, history line,
// CycleComplete, and the member's move in the club file (removed from its slot, then inserted
// by its new rating; a newcomer is only inserted).
TSessionEnd RecordSessionEnd(TSession& session, const TGameState& s, const TClubFile& club,
                             const std::string& programDir,
                             const std::vector<std::string>& seatNames, const TStamp& when);
// The end of an account game: the figures live with the online service, so the club file is
// left alone and only the history line (Ac 1, with the account's rating) is written.
THistoryAppend RecordAccountSessionEnd(TSession& session, const TGameState& s,
                                       const TClubFile& club, const std::string& programDir,
                                       double accountRating, const TStamp& when);

// "To change a name" during a session: a member's row is renamed in the club file and the
// session follows it to its new slot; a newcomer, not yet in the file, is renamed in the
// session only.
TWriteOutcome RenameSessionPlayer(TSession& session, const TClubFile& club, std::string_view name,
                                  std::string_view password);

// The seven figures of the game information window, all texts.
struct TCount {
  std::string Count_KonAll, Count_KonCur, Count_ScoBeg, Count_ScoCur, Count_ScoAll, Count_ReiBeg,
      Count_ReiCur;
};
// Club and network play.
TCount FillCount(const TSession& session, const TGameState& s);
// Account game: the cycle position comes from the server's count; ratings as whole numbers.
TCount FillAccountCount(const TGameState& s, int serverDealsInCycle, double accountRating);
// Tournament: the tournament player's score and rating.
TCount FillTourneyCount(const TGameState& s, int32_t tourneyScore, double tourneyRating);

// Deal information: label row and value text per line; the window joins each as label + " "
// + value and the lines with line breaks.
using TInfoLines = std::vector<std::pair<TRecordsWord, std::string>>;
TInfoLines DealInfoLines(const TGameState& s, bool accountGame, int serverDealsInCycle);

}  // namespace dorvessa

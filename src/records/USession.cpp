/*
 * Keeps a session's record figures and turns them into files and window texts. The Start functions
 * load the starting figures into TSession and TGameState: from a club row for slots 1 to 5, or
 * from dialog or service values. RecordSessionEnd computes the rating, writes the history line and
 * moves the member row. RecordAccountSessionEnd writes only the history line. The Fill and
 * DealInfoLines functions turn the same figures into texts for the window. StartDealNo and
 * StartRating feed SessionRating throughout, while session.Rating is set only by the end steps, so
 * ProfileRow must come after them.
 */
#include "USession.h"

#include <cmath>

#include "UClubRows.h"
#include "URating.h"
#include "URecordText.h"

namespace dorvessa {

bool StartMemberSession(TSession& session, TGameState& s, const TClubLines& lines, int slot) {
  if (slot < 1 || slot > 5 || lines.size() < static_cast<std::size_t>(slot)) return false;
  const std::string_view row = lines[static_cast<std::size_t>(slot - 1)];
  // Every field is parsed and checked before anything is assigned, so a false return leaves the
  // session and game state as they were. Columns: name 1-20, rating 21-30, deals 31-37, base score
  // 39-44, password 45-59.
  if (row.size() != MemberRowLength || IsEmptyMemberRow(row)) return false;
  const auto deals = ParseDecimal(Columns(row, 31, 37));
  const auto base = ParseDecimal(Columns(row, 39, 44));
  const auto rating = ReadRating(Columns(row, 21, 30));
  if (!deals || !base || !rating || *deals < 0 || *deals > 9999999) return false;
  session.PlayerSlot = slot;
  session.PlayerName = std::string(Columns(row, 1, 20));
  session.Password = std::string(Columns(row, 45, 59));
  // The deal count is kept as its raw column text, and SessionRating parses it back, leading
  // spaces included.
  session.StartDealNo = std::string(Columns(row, 31, 37));
  session.StartRating = *rating;
  session.CycleComplete = false;
  s.BaseScore = static_cast<int32_t>(*base);
  s.DealNo = static_cast<int32_t>(*deals);
  return true;
}

void StartNewcomerSession(TSession& session, TGameState& s, std::string_view name,
                          std::string_view password) {
  session.PlayerSlot = SlotNewcomer;
  session.PlayerName = PadRight(name, NameLength);
  session.Password = EncodePassword(password);
  // A newcomer starts from zero deals, zero score and zero rating.
  session.StartDealNo = "  0";
  session.StartRating = 0;
  session.CycleComplete = false;
  s.BaseScore = 0;
  s.DealNo = 0;
}

void StartAccountSession(TSession& session, TGameState& s, std::string_view nick, int32_t deals,
                         int32_t score, double rating) {
  session.PlayerSlot = SlotAccount;
  session.PlayerName = PadRight(nick, NameLength);
  session.CycleComplete = false;
  // Zero or negative deals count as an unplayed account, so the score and rating passed in are
  // then ignored.
  const bool played = deals > 0;
  s.DealNo = played ? deals : 0;
  s.BaseScore = played ? score : 0;
  session.StartRating = played ? rating : 0;
  // Seven columns wide, like the member row's deal field.
  session.StartDealNo = RightAligned(played ? deals : 0, 7);
}

int CyclePosition(int32_t dealNo) {
  const int position = dealNo % CycleLength;
  // Example: deal 40 gives 20 and deal 41 gives 1, while deal 0 also gives 20.
  return position == 0 ? CycleLength : position;
}

double SessionRating(const TSession& session, const TGameState& s) {
  // An unreadable StartDealNo counts as zero start deals.
  return RatingAfter(s.DealNo, s.GameScore, session.StartRating,
                     ParseDecimal(session.StartDealNo).value_or(0));
}

std::string ProfileRow(const TSession& session, const TGameState& s) {
  // Reads session.Rating, so SessionRating must have been stored there first, as RecordSessionEnd
  // does.
  return BuildMemberRow(session.PlayerName, session.Rating, s.DealNo, s.ShownScore,
                        session.Password);
}

namespace {

std::string TrimRight(std::string_view text) {
  const auto end = text.find_last_not_of(' ');
  return std::string(end == std::string_view::npos ? "" : text.substr(0, end + 1));
}

// "Dorvessa4" of ".../Dorvessa4.clb": the history files are named after the club file.
std::string ClubBaseName(const std::string& path) {
  const auto slash = path.find_last_of('/');
  std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1);
  const auto dot = name.find_last_of('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

}  // namespace

HisStr SessionHistoryRecord(const TSession& session, const TGameState& s,
                            const std::vector<std::string>& seatNames) {
  HisStr record;
  record.HName = session.PlayerName;
  // In a network game the seat names replace the player's own, each with trailing spaces cut and
  // joined with "/".
  if (s.NetGame && !seatNames.empty()) {
    record.HName.clear();
    for (const auto& name : seatNames) {
      if (!record.HName.empty()) record.HName += "/";
      record.HName += TrimRight(name);
    }
  }
  record.HKon = s.GameDealNo;
  record.HRes = s.GameScore;
  record.HRei = session.Rating;
  // Ac 3 marks a network session and 0 a club one.
  record.Ac = s.NetGame ? 3 : 0;
  return record;
}

HisStr AccountHistoryRecord(const TSession& session, const TGameState& s, double accountRating) {
  return {session.PlayerName, s.GameDealNo, s.GameScore, accountRating, 1};
}

HisStr TourneyHistoryRecord(std::string_view names, int32_t scoreChange, double newRating) {
  // The names are cut to 51 bytes, and the record counts one deal.
  return {std::string(names.substr(0, 51)), 1, scoreChange, newRating, 2};
}

TSessionEnd RecordSessionEnd(TSession& session, const TGameState& s, const TClubFile& club,
                             const std::string& programDir,
                             const std::vector<std::string>& seatNames, const TStamp& when) {
  TSessionEnd end;
  // Must come before ProfileRow, which writes session.Rating into the row.
  session.Rating = SessionRating(session, s);
  const std::string row = ProfileRow(session, s);
  // The history line is written before the club move and whatever that move's outcome.
  end.History = AppendHistory(programDir, ClubBaseName(club.Path),
                              SessionHistoryRecord(session, s, seatNames), when);
  // Example: a session ending at deal 60 completes a cycle, and one ending at 61 does not.
  session.CycleComplete = s.DealNo % CycleLength == 0;
  // A member leaves its slot and enters by its new rating in one write: a failed write keeps
  // the old row instead of losing the profile.
  TInsertResult inserted = MoveMember(club, session.PlayerSlot, row, session.CycleComplete);
  end.Club = inserted.Outcome;
  end.Place = inserted.Cycle;
  end.Slot = inserted.Slot;
  return end;
}

THistoryAppend RecordAccountSessionEnd(TSession& session, const TGameState& s,
                                       const TClubFile& club, const std::string& programDir,
                                       double accountRating, const TStamp& when) {
  // The club file is not touched, and the rating is taken as the service gave it.
  session.Rating = accountRating;
  session.CycleComplete = false;  // the account's cycle is the service's
  return AppendHistory(programDir, ClubBaseName(club.Path),
                       AccountHistoryRecord(session, s, accountRating), when);
}

TWriteOutcome RenameSessionPlayer(TSession& session, const TClubFile& club, std::string_view name,
                                  std::string_view password) {
  TWriteOutcome outcome;
  // Only a member slot has a club row to rename. On a failed write the session keeps its old name,
  // password and slot.
  if (session.PlayerSlot >= 1 && session.PlayerSlot <= 5) {
    const TRenameResult renamed = ChangeMemberName(club, session.PlayerSlot, name, password);
    outcome = renamed.Outcome;
    if (!outcome.Ok) return outcome;
    // The rename can move the row, so the session follows the slot the club reports.
    session.PlayerSlot = renamed.Slot;
  }
  session.PlayerName = PadRight(name, NameLength);
  session.Password = EncodePassword(password);
  return outcome;
}

TCount FillCount(const TSession& session, const TGameState& s) {
  // The total is summed in int64_t, so two large int32_t scores cannot overflow. Both ratings show
  // two decimals in six columns.
  return {std::to_string(s.DealNo),
          std::to_string(CyclePosition(s.DealNo)),
          std::to_string(s.BaseScore),
          std::to_string(s.GameScore),
          std::to_string(int64_t{s.BaseScore} + s.GameScore),
          FormatRating2(6, session.StartRating),
          FormatRating2(6, SessionRating(session, s))};
}

namespace {

std::string Whole(double x) {
  if (!std::isfinite(x)) return "0";
  // Non-finite values show as "0". Others are clamped to +-1e15 so the cast stays in range, and in
  // the default rounding mode nearbyint rounds halves to even: 12.5 gives "12".
  return std::to_string(static_cast<int64_t>(std::nearbyint(std::fmax(-1e15, std::fmin(1e15, x)))));
}

}  // namespace

TCount FillAccountCount(const TGameState& s, int serverDealsInCycle, double accountRating) {
  return {std::to_string(s.DealNo),
          std::to_string(serverDealsInCycle + s.GameDealNo),
          std::to_string(s.BaseScore),
          std::to_string(s.GameScore),
          std::to_string(int64_t{s.BaseScore} + s.GameScore),
          Whole(accountRating),
          "?"};
}

TCount FillTourneyCount(const TGameState& s, int32_t tourneyScore, double tourneyRating) {
  return {std::to_string(s.DealNo),
          "-",
          std::to_string(tourneyScore),
          std::to_string(s.GameScore),
          std::to_string(int64_t{tourneyScore} + s.GameScore),
          Whole(tourneyRating),
          "?"};
}

TInfoLines DealInfoLines(const TGameState& s, bool accountGame, int serverDealsInCycle) {
  TInfoLines lines;
  lines.emplace_back(TRecordsWord::GeneralNumberOfGame, std::to_string(s.DealNo));
  if (s.TourneyRunning) {
    // A tournament game always shows as the single deal of its session, with no cycle line.
    lines.emplace_back(TRecordsWord::NumberInSession, "1 / 1");
    return lines;
  }
  // An account game takes its cycle position from the server's count, and other games take it from
  // the lifetime deal number.
  const int cycle = accountGame ? serverDealsInCycle + s.GameDealNo : CyclePosition(s.DealNo);
  lines.emplace_back(TRecordsWord::NumberInCycle,
                     std::to_string(cycle) + " / " + std::to_string(CycleLength));
  if (accountGame || s.NetGame) {
    // As in CyclePosition, a multiple of SessionLength shows as SessionLength rather than 0.
    const int n = s.DealNo % SessionLength == 0 ? SessionLength : s.DealNo % SessionLength;
    lines.emplace_back(TRecordsWord::NumberInSession,
                       std::to_string(n) + " / " + std::to_string(SessionLength));
  }
  return lines;
}

}  // namespace dorvessa

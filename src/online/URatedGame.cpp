#include "URatedGame.h"

#include <cmath>

namespace dorvessa {

double RatingSum(int32_t kon, double rating) {
  const double k = kon;
  return k * (rating - k / 20.0);
}

double RatingOf(double sum, int32_t kon) {
  if (kon <= 0) return 0;
  const double k = kon;
  return sum / k + k / 20.0;
}

TQelGame DepositRecord(const TQelGame& read) {
  TQelGame g = read;
  g.Kon = read.Kon + RatedSessionLength;
  g.Rating = RatingOf(RatingSum(read.Kon, read.Rating) - RatedDeposit, g.Kon);
  g.KonL = 0;
  g.Score = 0;
  return g;
}

TQelGame SettledRecord(const TQelGame& read, int32_t dealsBefore, int32_t gameScore,
                       int32_t shownScore) {
  TQelGame g = read;
  g.Rating = RatingOf(RatingSum(read.Kon, read.Rating) + RatedDeposit + gameScore, read.Kon);
  if (dealsBefore + RatedSessionLength >= RatedCycleLength) {
    if (shownScore > g.Best) g.Best = shownScore;
    g.Sessions += 1;
    g.KonL = 0;
    g.Score = 0;
  } else {
    g.KonL = dealsBefore + RatedSessionLength;
    g.Score = shownScore;
  }
  return g;
}

int32_t CyclePrize(int32_t place) {
  if (place == 1) return 25;
  if (place >= 2 && place <= 10) return 10;
  return 0;
}

TRatedAccount RatedAccountOf(const TQelUser& user) {
  return {user.Nick, user.Pw, user.City, user.Country1, user.Sex == '#' ? 'M' : user.Sex};
}

namespace {

// The service keeps its own computation of the rating; a rating sent and read back agree to
// well within this.
bool SameRating(double a, double b, int32_t kon) {
  return std::fabs(a - b) <= 0.001 + 2e-6 * std::fabs(static_cast<double>(kon));
}

}  // namespace

// Whether the service's record already holds `sent`. An announcement changes only the deals
// and the rating there (the cycle's figures stay the service's until the settlement); a
// settlement always moves the cycle's deals, so a record before it never matches.
bool TRatedGame::Confirmed(const TQelGame& sent, bool settlement) {
  const auto read = FClient.GameRecordRead(FAccount.Nick, FAccount.Pw);
  if (!read.Ok) return false;
  const TQelGame& r = read.Value;
  if (r.Kon != sent.Kon || !SameRating(r.Rating, sent.Rating, r.Kon) ||
      r.Sessions != sent.Sessions || r.Best != sent.Best)
    return false;
  return !settlement || (r.KonL == sent.KonL && r.Score == sent.Score);
}

bool TRatedGame::Start() {
  FOpen = false;
  FCycleCompleted = false;
  const auto read = FClient.GameRecordRead(FAccount.Nick, FAccount.Pw);
  if (!read.Ok) return false;
  FRecord = read.Value;
  const TQelGame deposit = DepositRecord(read.Value);
  bool saved = false;
  for (int attempt = 1; attempt <= 3 && !saved; ++attempt) {
    if (attempt > 1) {
      FUi.Pause(attempt == 2 ? 2000 : 3000);
      // The previous attempt may have been stored with its answer lost.
      if (Confirmed(deposit, false)) {
        saved = true;
        break;
      }
    }
    saved = FClient.GameRecordSave(FAccount.Nick, FAccount.Pw, deposit);
    if (!saved) FUi.Wrongs();
  }
  if (!saved) saved = Confirmed(deposit, false);
  if (!saved) return false;
  FAnnouncedKon = deposit.Kon;
  FOpen = true;
  return true;
}

TSettleResult TRatedGame::Settle(int32_t gameScore, int32_t shownScore) {
  if (!FOpen) return TSettleResult::NotOpen;
  const int32_t dealsBefore = FRecord.KonL;
  const TQelGame before = FRecord;
  std::optional<TQelGame> sent;
  for (;;) {
    const auto read = FClient.GameRecordRead(FAccount.Nick, FAccount.Pw);
    if (read.Ok) {
      const TQelGame& r = read.Value;
      const bool alreadyStored = sent && r.Kon == sent->Kon &&
                                 SameRating(r.Rating, sent->Rating, r.Kon) &&
                                 r.KonL == sent->KonL && r.Score == sent->Score &&
                                 r.Sessions == sent->Sessions && r.Best == sent->Best;
      if (!alreadyStored && (r.Kon <= 0 || r.Kon != FAnnouncedKon)) {
        // The deposit of this game is not in the record (the formula would divide by zero
        // or credit another game's deals): nothing is credited.
        FOpen = false;
        return TSettleResult::NoDeposit;
      }
      const TQelGame settled = alreadyStored ? r : SettledRecord(r, dealsBefore, gameScore,
                                                                 shownScore);
      sent = settled;
      if (alreadyStored || FClient.GameRecordSave(FAccount.Nick, FAccount.Pw, settled) ||
          Confirmed(settled, true)) {
        FRecord = settled;
        FOpen = false;
        FCycleCompleted = settled.KonL == 0;
        return TSettleResult::Settled;
      }
      FRecord = before;
      FRecord.KonL = dealsBefore;
    }
    if (!FUi.AskRepeat(TRatedQuestion::SettleFailed)) {
      FOpen = false;
      return TSettleResult::GaveUp;
    }
  }
}

// How many of the player's own entries in table 368 (the best five) have `score`, and the
// place of the last of them; nothing when the list cannot be read.
std::optional<int> TRatedGame::OwnEntries(int32_t score, int32_t* lastPlace) {
  const auto rows = FClient.RecordTableReadAround(AccountTableId, FAccount.Nick, FAccount.City);
  if (!rows.Ok) return std::nullopt;
  int count = 0;
  for (const TQelRecord& row : rows.Value) {
    if (row.Nick == "#" || row.Score != score) continue;
    ++count;
    if (row.Place > *lastPlace) *lastPlace = row.Place;
  }
  return count;
}

int32_t TRatedGame::ClaimPrize(int32_t prize) {
  const auto before = FClient.QelsRead(FAccount.Nick);
  if (FClient.QelsSave(FAccount.Nick, FAccount.Pw, prize)) return prize;
  const auto after = FClient.QelsRead(FAccount.Nick);
  if (before.Ok && after.Ok && after.Value == before.Value + prize) return prize;
  return -1;
}

TCyclePost TRatedGame::PostCompletedCycle(int32_t shownScore) {
  TCyclePost post;
  post.Score = shownScore;
  TQelRecord entry;
  entry.Nick = FAccount.Nick;
  entry.City = FAccount.City;
  entry.Country = FAccount.Country;
  entry.Score = shownScore;
  entry.R07 = std::string(1, FAccount.Sex);
  entry.R09 = "#";
  entry.R10 = "#";
  int32_t ignored = 0;
  const std::optional<int> baseline = OwnEntries(shownScore, &ignored);
  for (;;) {
    const auto placed = FClient.RecordPost(AccountTableId, entry);
    if (placed.Ok && placed.Value > 0) {
      post.Place = placed.Value;
      break;
    }
    // The post may have been stored with its answer lost: then one more own entry of this
    // score stands in the table, and a second post would be refused.
    int32_t lastPlace = 0;
    const std::optional<int> now = baseline ? OwnEntries(shownScore, &lastPlace) : std::nullopt;
    if (now && *now > *baseline && lastPlace > 0) {
      post.Place = lastPlace;
      break;
    }
    if (!FUi.AskRepeat(TRatedQuestion::PostFailed)) return post;
  }
  post.Posted = true;
  const int32_t prize = CyclePrize(post.Place);
  post.Prize = prize > 0 ? ClaimPrize(prize) : 0;
  const auto qels = FClient.QelsRead(FAccount.Nick);
  post.Qels = qels.Ok ? qels.Value : -1;
  return post;
}

}  // namespace dorvessa

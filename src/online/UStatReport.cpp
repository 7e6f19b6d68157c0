/*
 * Turns a finished game into the twelve counters and sends them, counts program starts, and posts
 * the player's like. GameReportValues fills the counters by the game's kind, and ReportGame only
 * sends them. ReportStart and SendLike change a settings flag only after the service accepts the
 * report, and their true result tells the caller to save.
 */
#include "UStatReport.h"

#include "UClubFile.h"

namespace dorvessa {

std::array<int32_t, 12> GameReportValues(const TGameReportInput& game) {
  // Value-initialised, so every counter not set below is sent as zero; slots 6 to 11 are never set
  // here.
  std::array<int32_t, 12> r{};
  switch (game.Kind) {
    case TReportKind::Computer:
      r[0] = game.DealsPlayed;
      r[1] = game.CycleEnded ? 1 : 0;
      // Example: a score of -7 leaves r[2] at 0 and puts 7 in r[3]; a score of 0 fills neither.
      if (game.GameScore > 0) r[2] = game.GameScore;
      if (game.GameScore < 0) r[3] = -game.GameScore;
      break;
    case TReportKind::Net:
      if (game.Host) r[4] = game.SessionLength;
      break;
    case TReportKind::Tourney:
      if (game.TourneyPlace == 1) r[5] = 1;
      break;
  }
  return r;
}

void ReportGame(TServiceClient& client, const TGameReportInput& game) {
  client.StatListSave(ServiceGameId, GameReportValues(game));
}

bool ReportStart(TServiceClient& client, TSettings& settings, std::string_view editionLabel) {
  if (editionLabel == ReservedEditionLabel) return false;
  // A start counts as unique only while InstallReported is unset, so a unique report that fails is
  // sent as unique again at the next start.
  const bool unique = !settings.InstallReported;
  if (!client.StatCountersSave(ServiceGameId, 1, unique ? 1 : 0)) return false;
  // A repeated start was counted but changes no setting, so nothing needs saving.
  if (!unique) return false;
  settings.InstallReported = true;
  return true;
}

bool SendLike(TServiceClient& client, TSettings& settings, int32_t likesBefore) {
  if (settings.PollAnswered || settings.PassportNick == "Incognito" ||
      settings.PassportNick.empty())
    return false;
  if (!client.StatTextSave(ServiceGameId, 1, settings.PassportNick)) {
    if (likesBefore < 0) return false;
    const auto totals = client.StatsRead(ServiceGameId);
    if (!totals.Ok || totals.Value.Stat3 <= likesBefore ||
        totals.Value.Stat4 != settings.PassportNick)
      return false;
  }
  settings.PollAnswered = true;
  return true;
}

}  // namespace dorvessa

#pragma once
// The reports of the world statistics: the start report at start-up, the game report after
// every game and the player's "like". The service adds the reports to its totals; the
// window reads them back with StatsRead for the statistics window. Pure: the caller saves the
// settings when a flag here changed and shows what is to be shown.

#include <array>
#include <cstdint>
#include <string_view>

#include "UServiceClient.h"
#include "USettings.h"

namespace dorvessa {

// How the game just ended was played.
enum class TReportKind {
  Computer,  // against the computer players, the club's or the account's game
  Net,       // a direct network game
  Tourney,   // a game at an online table
};

struct TGameReportInput {
  TReportKind Kind = TReportKind::Computer;
  int32_t GameScore = 0;     // the game's relative score
  int32_t DealsPlayed = 0;   // deals of this game
  bool CycleEnded = false;   // a game against the computer that ended a 20-deal cycle
  bool Host = false;         // a network game: this copy hosted it
  int TourneyPlace = 0;      // a tournament game: the place at the table (1..4)
  int32_t SessionLength = 4;
};

// The twelve values: R1 deals, R2 a cycle ended, R3 a win's score, R4 a loss's score (as a
// positive number), R5 a hosted network game's deals, R6 a game on place 1 of an online table.
std::array<int32_t, 12> GameReportValues(const TGameReportInput& game);
// Sends the game report; its outcome changes nothing.
void ReportGame(TServiceClient& client, const TGameReportInput& game);

// The start report: one start, and one unique start until a report of it succeeds (then
// InstallReported is set and true is returned: the settings are to be saved). Not sent by
// the maker's own edition.
bool ReportStart(TServiceClient& client, TSettings& settings, std::string_view editionLabel);

// The like with the passport name: on success PollAnswered is set (the settings are to be
// saved). Refused without sending while the passport name is still "Incognito" or the like
// was already sent. `likesBefore` is the likes count the window showed (-1 unknown): when
// the answer is lost, totals read back with more likes and this name as the last one mean
// the like was counted, so it is not sent a second time.
bool SendLike(TServiceClient& client, TSettings& settings, int32_t likesBefore = -1);

}  // namespace dorvessa

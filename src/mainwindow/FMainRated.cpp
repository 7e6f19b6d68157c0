// The main window's steps that talk to the online service about games: the statistics and
// world-table pictures of the menu screen, the start report, and the end of a game (the rated
// settlement behind the waiting banner, the game report, the world top-ten offer and the
// posting of a completed account cycle).
#include "FMain.h"
#include "UClubFile.h"
#include "UClubSeed.h"
#include "UWordsRows.h"
#include "UWorldRecords.h"

namespace dorvessa {

void TForm1::ImageAdvR3Click() {
  TBusy busy(FBusyDepth);
  FDialogs->OpenStats(this, &FOnline->Client(), FSettings, [this] {
    const TWriteOutcome saved = SaveSettings(SettingsPath(FDirs), FSettings, FClubBad);
    if (!saved.Ok && !saved.Skipped) ShowRecordsMessage(saved.Message);
  });
}

void TForm1::ImageAdvR2Click() {
  TBusy busy(FBusyDepth);
  if (FOnline->TopTenPaused()) {
    PlaySound("WOpenFo");
    FDialogs->ShowError(this, WordText(Words::WorldTopTenUnavailable));
    return;
  }
  const TRatedAccount& account = FRated->Game().Account();
  FDialogs->OpenWorldTables(this, &FOnline->Client(), FSettings, account.Nick, account.City,
                            DesktopTableId);
}

void TForm1::ReportStartToService(bool makersEdition) {
  // The settings are saved right after the start-up steps; a changed flag goes with them.
  FRated->ReportStart(FSettings, makersEdition ? ReservedEditionLabel : EditionLabel);
}

bool TForm1::SettleRatedAtEnd() { return FRated->SettleAtEnd(FState); }

void TForm1::ReportGameAtEnd(int32_t gameDealNo) {
  FRated->ReportGame(FState, gameDealNo, FSession.CycleComplete && !FState.NetGame);
}

void TForm1::OfferAndPostAtEnd(bool cyclePost) {
  if (cyclePost) {
    // A completed account cycle: its place in the account table, then the end-of-game dialog.
    const TCyclePost post = FRated->PostCycle(FState.ShownScore);
    if (post.Posted) {
      FDialogs->ShowEndGame(this, TCycleEntry{post.Place, post.Score},
                            {FState.NetGame, FState.AccountState});
    }
    return;
  }
  if (FSession.CycleComplete && !FState.NetGame && !FState.TourneyRunning &&
      FState.AccountState != 3) {
    FDialogs->OfferResult(this, &FOnline->Client(), FSettings, FState.ShownScore,
                          [this] { OpenPassport(); });
  }
}

}  // namespace dorvessa

// The window's side of the player's account: the start-up log-in, the account lamp and its
// click, member button 5 as the account, and the information display's values from the
// online service.
#include <QDate>
#include <QFontMetrics>

#include "FAcc1.h"
#include "FMain.h"
#include "UClubTable.h"
#include "UCp1251.h"
#include "USession.h"
#include "UStatusRules.h"
#include "UUserFile.h"

namespace dorvessa {

namespace {

// A record table's first row as the display shows it: its score and its player's name.
TInfoValue LeaderOfTable(TServiceClient& client, int gid) {
  const TAnswer<TRecordTable> table = client.RecordTableRead(gid);
  if (!table.Ok) return {};
  const TQelRecord& first = table.Value[0];
  if (first.Nick == "#") return {true, "0", ""};
  std::string name = Utf8FromCp1251(first.Nick);
  for (char& c : name)
    if (c == '_') c = ' ';
  return {true, std::to_string(first.Score), name};
}

}  // namespace

TInfoValue ReadInfoValue(TServiceClient& client, int mode, const TAccount& account) {
  switch (mode) {
    case 1:
    case 2: {
      const TAnswer<TQelStat> stats = client.StatsRead(ServiceGameId);
      if (!stats.Ok) return {};
      if (mode == 2) return {true, std::to_string(stats.Value.StatX[0]), ""};
      // The computer's share of the games people finished against it.
      return {true, DynamicIqText(stats.Value.StatX[2], stats.Value.StatX[3]), ""};
    }
    case 3:
      return LeaderOfTable(client, ServiceGameId);
    case 4:
      return LeaderOfTable(client, ServiceGameId + 100);
    case 5:
      return LeaderOfTable(client, ServiceGameId + 300);
    case 6: {
      if (!account.LoggedIn()) return {};
      const TAnswer<int32_t> qels = client.QelsRead(account.User.Nick);
      return qels.Ok ? TInfoValue{true, std::to_string(qels.Value), ""} : TInfoValue{};
    }
    case 7: {
      const TAnswer<int32_t> count = client.ClubCountRead();
      return count.Ok ? TInfoValue{true, std::to_string(count.Value), ""} : TInfoValue{};
    }
    default:
      return {};
  }
}

TAccount& TForm1::Account() {
  if (!FAccount)
    FAccount = std::make_unique<TAccount>(FOnline->Client(), UserFilePath(FDirs.FamilyDir));
  return *FAccount;
}

void TForm1::AutoLogIn() {
  Account().AutoLogIn();
  FState.AccountState = FAccount->State;
  ShareAccount();
}

bool TForm1::OpenAccountDialog(bool forGame) {
  TAccount& account = Account();
  account.State = FState.AccountState;
  account.ReadForDialog();
  TFAcc1 form(account, forGame, DialogContext(), MessageBoxPrompts(),
              QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")).toStdString(), this);
  form.exec();
  const bool changed = FState.AccountState != account.State;
  FState.AccountState = account.State;
  return changed;
}

void TForm1::ImAcClick() {
  if (!FMenuShown || FBusyDepth > 0) return;
  PlaySound("WOpenFo");
  bool changed = false;
  {
    TBusy busy(FBusyDepth);
    changed = OpenAccountDialog(false);
  }
  ShareAccount();
  if (!changed) return;
  FInfoReadMode = 0;  // the balance and the club count may differ now
  LayoutMenuScreen();
}

bool TForm1::AccountOnButton5() const {
  return FState.AccountState >= 2 && !FState.NetGame;
}

void TForm1::AccountButtonClick() {
  PlaySound("WOpenFo");
  {
    TBusy busy(FBusyDepth);
    OpenAccountDialog(true);
  }
  ShareAccount();
  // "Play global rating" asks for a rated game; it starts once its deposit is with the
  // service. A failed deposit said "Could not connect to server!" and logged the player out.
  if (FState.AccountState == 3 && StartAccountGame()) return;
  Account().State = FState.AccountState;
  FInfoReadMode = 0;
  LayoutMenuScreen();
}

bool TForm1::StartAccountGame() {
  if (!FRated->StartRatedGame(FState)) return false;
  TAccount& account = Account();
  account.RatedGameOpen = true;
  account.State = 3;
  const TQelGame& record = FRated->Game().Record();
  TSession session;
  TGameState counters;
  StartAccountSession(session, counters, account.User.Nick, record.Kon, record.Score,
                      record.Rating);
  FSession = session;
  FStartDealNo = counters.DealNo;
  FStartBaseScore = counters.BaseScore;
  StartNewGame();
  return true;
}

TWriteOutcome TForm1::RecordAccountGameEnd() {
  const TClubFile& club = FState.NetGame ? FNetClub : FLocalClub;
  return RecordAccountSessionEnd(FSession, FState, club, FDirs.ProgramDir,
                                 FRated->Game().Record().Rating, StampNow())
      .Outcome;
}

void TForm1::LeaveAccountGame() {
  // Every rated game needs "Play global rating" ticked again.
  TAccount& account = Account();
  account.RatedGameOpen = false;
  FState.AccountState = 2;
  account.State = 2;
}

void TForm1::ShareAccount() {
  if (FState.AccountState >= 2) FRated->SetAccount(RatedAccountOf(Account().User));
}

void TForm1::ShareAccountWithTournament() {
  SetTourAccountSource([this]() -> std::optional<TTourAccount> {
    if (FState.AccountState < 2 || !FAccount) return std::nullopt;
    const TQelUser& u = FAccount->User;
    TTourAccount account;
    account.Nick = u.Nick;
    account.Pw = u.Pw;
    account.Country1 = u.Country1;
    account.City = u.City;
    account.Sex = u.Sex;
    return account;
  });
}

void TForm1::ShowAccountOnButton5(const QFontMetrics& metrics) {
  if (!AccountOnButton5()) return;
  TAccount& account = Account();
  account.RefreshRecord();
  if (!account.Game.Ok) return;
  const TQelGame& g = account.Game.Value;
  const std::string caption = FitCaption(
      AccountCaption(account.User.Nick, FSettings.ClubColumn, g.KonL, g.Kon, g.Score, g.Rating),
      MemberCaptionWidth, [&](std::string_view text) {
        return metrics.horizontalAdvance(QString::fromStdString(Utf8FromCp1251(text)));
      });
  Button5->setText(QString::fromStdString(Utf8FromCp1251(caption)));
  if (FSettings.MainMenuDesign != 1) Button5->SetColorSB(TColorSB::DRed);
}

void TForm1::ReadInfoDisplay(int mode) {
  if (!FDecor.ClockShown || mode == FInfoReadMode) return;
  FInfoReadMode = mode;
  TBusy busy(FBusyDepth);
  FInfoValue = ReadInfoValue(FOnline->Client(), mode, Account());
}

}  // namespace dorvessa

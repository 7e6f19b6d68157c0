#pragma once
// TRatedWindow: the main window's side of rated games, statistics and the world record tables.
// It owns the rated game of the logged-in account (its deposit, settlement and completed
// cycle), the waiting banner shown while results are stored, and the window's reports to the
// statistics service. The account itself (log-in, the account dialog) fills it through
// SetAccount and AccountState; until then no rated game can start. GUI thread only; the window
// owns one for its whole life.

#include <functional>
#include <memory>

#include <QString>

#include "URatedGame.h"
#include "UStatReport.h"

class QLabel;
class QWidget;

namespace dorvessa {

class TWindowDialogs;
class TOnlineSession;
struct TGameState;
struct TSettings;
struct TDialogContext;

class TRatedWindow : public TRatedGameUi {
 public:
  struct THooks {
    std::function<void(std::string_view)> PlaySound;
    std::function<TDialogContext()> Context;
  };
  TRatedWindow(QWidget& window, TWindowDialogs& dialogs, TOnlineSession& online, THooks hooks);
  ~TRatedWindow() override;

  // The logged-in account (the account dialog's code fills it at log-in).
  void SetAccount(TRatedAccount account) { FGame.SetAccount(std::move(account)); }
  TRatedGame& Game() { return FGame; }

  // After the account dialog chose a rated game (AccountState 3): announces it with the
  // deposit. False: "Could not connect to server!" was shown and the player is logged out
  // (AccountState 1); no game starts.
  bool StartRatedGame(TGameState& s);
  // The end of a game, before the records: settles an open rated game behind the waiting
  // banner. True when a completed cycle is to be posted (a club-mode account game).
  bool SettleAtEnd(const TGameState& s);
  // Posts the completed cycle, asking to repeat while it fails; the place for the
  // end-of-game dialog (0 none).
  TCyclePost PostCycle(int32_t shownScore);

  // "Please, wait..." in the middle of the window while results are stored.
  void ShowWaitBanner(bool on);
  bool WaitBannerShown() const;

  // Statistics reports: at start-up (true: the settings changed and are to be saved) and
  // after every game.
  bool ReportStart(TSettings& settings, std::string_view editionLabel);
  void ReportGame(const TGameState& s, int32_t dealsPlayed, bool cycleEnded);

  // TRatedGameUi
  void Wrongs() override;
  void Pause(int ms) override;
  bool AskRepeat(TRatedQuestion question) override;

 private:
  QWidget& FWindow;
  TWindowDialogs& FDialogs;
  TOnlineSession& FOnline;
  THooks FHooks;
  TRatedGame FGame;
  QLabel* FBanner = nullptr;
};

}  // namespace dorvessa

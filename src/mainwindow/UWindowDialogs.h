#pragma once
// TWindowDialogs: the modal dialogs the main window opens, behind one interface so that the
// window's own logic (and its end-to-end test, which answers them itself) does not depend on
// how a dialog looks. The window hands in plain data and gets plain answers; a dialog never
// changes the game state. MakeWindowDialogs() gives the game's own dialogs (the dialogs
// library), which play their own sounds through the context the window provides.
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include "FCount.h"
#include "UClubMembers.h"
#include "UDialogKit.h"
#include "USession.h"
#include "USettings.h"
class QWidget;
namespace dorvessa {
class TNetSetup;
class TOptionsHost;
class TServiceClient;
// What the welcome (log-in) dialog leaves: whether the player passed its checks, the name
// (cp1251, trimmed, at most 20) and the plain password (cp1251, at most five).
struct TWelcomeAnswer {
  bool SetupDone = false;
  std::string Name;
  std::string Password;
};
// The welcome dialog's network form (the Multiplayer option): the window's network table and
// the address and port typed last go in; this copy's role (1 host, 2 client) and the address
// and port to keep in the settings come out (empty: unchanged).
struct TNetWelcome {
  TNetSetup* Setup = nullptr;
  std::string ServerAddress;
  std::string ServerPort;
  int MySeat = 0;
};
// Who plays, for what the game information and end-of-game windows show by it.
struct TPlaySituation {
  bool NetGame = false;
  int AccountState = 1;  // 1 logged out, 2 logged in, 3 account game running
};
// The kind of game for the windows' mode animations: network, account game or club.
TPlayMode PlayModeOf(const TPlaySituation& situation);
// The account lamp (1 red, 2 yellow, 3 green) for the account state.
int AccountLampOf(const TPlaySituation& situation);
class TWindowDialogs {
 public:
  virtual ~TWindowDialogs() = default;
  // Sounds, pictures and look for the next dialog; set by the window that owns this.
  std::function<TDialogContext()> Context;
  // Slot 1..5: the club member of that row logs in (its name fixed, its password checked
  // against the club file at clubPath); slot 6: a newcomer types name and password twice,
  // `lastName` (cp1251) proposed. With `net` (the Multiplayer option) the dialog's network
  // form also assembles the table through it.
  virtual TWelcomeAnswer OpenWelcome(QWidget* parent, int slot, const std::string& clubPath,
                                     const std::string& lastName, TNetWelcome* net) = 0;
  // "To change a name": the new name and password, nothing when cancelled.
  virtual std::optional<TWelcomeAnswer> AskNewName(QWidget* parent, const std::string& current) = 0;
  virtual void ShowGameInformation(QWidget* parent, const TCount& count,
                                   const std::string& playerName,
                                   const TPlaySituation& situation) = 0;
  // Yes/No questions of the main window.
  virtual bool AskAbandonGame(QWidget* parent) = 0;
  virtual bool AskLeaveGame(QWidget* parent) = 0;
  // Error and warning boxes of the records (nothing for an empty message).
  virtual void ShowRecordsMessage(QWidget* parent, const TRecordsMessage& message) = 0;
  virtual void ShowError(QWidget* parent, const QString& text) = 0;
  virtual void ShowNameChanged(QWidget* parent, const QString& name) = 0;
  // "Log in to your account!" (the tournament picture without an account).
  virtual void ShowLogInFirst(QWidget* parent) = 0;
  // The attention box of a resource library that is not installed.
  virtual void ShowMissingLibrary(QWidget* parent, const std::string& fileName) = 0;
  // The game speed dialog: writes Speed into the settings.
  virtual void OpenSpeed(QWidget* parent, TSettings& settings) = 0;
  // The end of a 20-deal cycle: the place reached among the best cycles (0 none) and the
  // cycle score. Plays its own sound.
  virtual void ShowEndGame(QWidget* parent, const TCycleEntry& place,
                           const TPlaySituation& situation) = 0;
  virtual void ShowHelp(QWidget* parent) = 0;
  // The options dialog: edits the settings in place and tells the host of every change.
  virtual void OpenOptions(QWidget* parent, TSettings& settings, TOptionsHost& host) = 0;
  // The history window of the club whose file is at clubPath.
  virtual void OpenHistory(QWidget* parent, const std::string& programDir,
                           const std::string& clubPath) = 0;
  // The champions window of the club file at clubPath.
  virtual void OpenTopTen(QWidget* parent, const std::string& clubPath, bool netGame) = 0;
  virtual void ShowAbout(QWidget* parent) = 0;
  // Rated games, statistics and the world record tables. Not pure: a window whose dialogs
  // are answered by a script opens none of these and repeats nothing.
  // "Repeat?" after a failed save or post of a rated result.
  virtual bool AskRepeat(QWidget* parent, const QString& text);
  // The statistics window; `save` stores the settings after the like or a new passport name.
  virtual void OpenStats(QWidget* parent, TServiceClient* client, TSettings& settings,
                         const std::function<void()>& save);
  // The world record tables opened on table `gid`; own entries by the passport (table 368: by
  // `account` when it is not empty).
  virtual void OpenWorldTables(QWidget* parent, TServiceClient* client,
                               const TSettings& settings, const std::string& accountNick,
                               const std::string& accountCity, int gid);
  // The offer of a finished local game's result to the world table.
  virtual void OfferResult(QWidget* parent, TServiceClient* client, TSettings& settings,
                           int32_t score, const std::function<void()>& openPassport);

 protected:
  TDialogContext CurrentContext() const { return Context ? Context() : TDialogContext{}; }
};
std::unique_ptr<TWindowDialogs> MakeWindowDialogs();
}  // namespace dorvessa

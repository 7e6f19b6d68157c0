/*
 * Implements the window's dialog interface with the game's real forms. TGameDialogs forwards each
 * call to a form or helper of the dialogs library, passing the look and sounds from
 * CurrentContext. Each form is run modally with exec, so every call returns only after the dialog
 * closes. The base class gives do-nothing defaults for the rated, statistics and world-table
 * dialogs, so a scripted implementation can leave them out. MakeWindowDialogs hands out the real
 * set. PlayModeOf and AccountLampOf turn the window's play situation into what the forms display.
 */
#include "UWindowDialogs.h"

#include <algorithm>
#include <filesystem>

#include "FAbout.h"
#include "FCount.h"
#include "FEndGame.h"
#include "FHistory.h"
#include "FOptions.h"
#include "FPassword.h"
#include "FSpeed.h"
#include "FTopTen.h"
#include "FServerRead.h"
#include "FServerWrite.h"
#include "FStat.h"
#include <QInputDialog>
#include "UWordsRows.h"
#include "UDialogMessages.h"
#include "UHelp.h"
#include "UWords.h"

namespace dorvessa {

namespace {

class TGameDialogs : public TWindowDialogs {
 public:
  TWelcomeAnswer OpenWelcome(QWidget* parent, int slot, const std::string& clubPath,
                             const std::string& lastName, TNetWelcome* net) override {
    TWelcomeSetup setup;
    setup.Slot = slot;
    setup.ClubPath = clubPath;
    setup.LastName = lastName;
    // The network table, address and port go in only for the Multiplayer option.
    if (net != nullptr) {
      setup.Net = net->Setup;
      setup.ServerAddress = net->ServerAddress;
      setup.ServerPort = net->ServerPort;
    }
    const TWelcomeResult result = dorvessa::OpenWelcome(parent, setup, CurrentContext());
    // The role and the address and port to keep are copied back only when a network form was
    // given.
    if (net != nullptr) {
      net->MySeat = result.MySeat;
      net->ServerAddress = result.ServerAddress;
      net->ServerPort = result.ServerPort;
    }
    // Only the pass flag, name and password reach the window; the rest of the welcome result stays
    // here.
    return {result.SetupDone, result.Name, result.Password};
  }

  std::optional<TWelcomeAnswer> AskNewName(QWidget* parent, const std::string& current) override {
    const TWelcomeResult result = OpenRename(parent, current, CurrentContext());
    // A cancelled rename gives nothing; otherwise the answer is always marked done.
    if (!result.SetupDone) return std::nullopt;
    return TWelcomeAnswer{true, result.Name, result.Password};
  }

  void ShowGameInformation(QWidget* parent, const TCount& count, const std::string& playerName,
                           const TPlaySituation& situation) override {
    TFormCount form(count, playerName, PlayModeOf(situation), AccountLampOf(situation),
                    CurrentContext(), parent);
    // exec blocks until the form closes; the form lives only for this call.
    form.exec();
  }

  bool AskAbandonGame(QWidget* parent) override { return dorvessa::AskAbandonGame(parent); }
  bool AskLeaveGame(QWidget* parent) override { return dorvessa::AskLeaveGame(parent); }

  void ShowRecordsMessage(QWidget* parent, const TRecordsMessage& message) override {
    dorvessa::ShowRecordsMessage(parent, message);
  }
  void ShowError(QWidget* parent, const QString& text) override { ShowErrorBox(parent, text); }
  void ShowNameChanged(QWidget* parent, const QString& name) override {
    dorvessa::ShowNameChanged(parent, name);
  }

  void ShowLogInFirst(QWidget* parent) override { dorvessa::ShowLogInFirst(parent); }

  void ShowMissingLibrary(QWidget* parent, const std::string& fileName) override {
    dorvessa::ShowMissingLibrary(parent, QString::fromStdString(fileName));
  }

  void OpenSpeed(QWidget* parent, TSettings& settings) override {
    OpenSpeedDialog(parent, settings, CurrentContext());
  }

  void ShowEndGame(QWidget* parent, const TCycleEntry& place,
                   const TPlaySituation& situation) override {
    // The end-of-game form is told whether the player is logged in, meaning account state 2 or 3.
    TFormEndGame form(ClubEndGameInput(place, situation.NetGame, situation.AccountState >= 2),
                      CurrentContext(), parent);
    form.exec();
  }

  void ShowHelp(QWidget* parent) override { OpenHelp(parent, Language()); }

  void ShowAbout(QWidget* parent) override { dorvessa::ShowAbout(parent, CurrentContext()); }

  void OpenOptions(QWidget* parent, TSettings& settings, TOptionsHost& host) override {
    OpenOptionsDialog(parent, settings, host, CurrentContext());
  }

  void OpenHistory(QWidget* parent, const std::string& programDir,
                   const std::string& clubPath) override {
    // The history window gets the club file's name without folder or extension: "/games/club.dat"
    // gives "club".
    TFHistory form(programDir, std::filesystem::path(clubPath).stem().string(), CurrentContext(),
                   parent);
    form.exec();
  }

  void OpenTopTen(QWidget* parent, const std::string& clubPath, bool netGame) override {
    OpenChampions(parent, clubPath, netGame, CurrentContext());
  }
  bool AskRepeat(QWidget* parent, const QString& text) override { return AskYesNo(parent, text); }
  void OpenStats(QWidget* parent, TServiceClient* client, TSettings& settings,
                 const std::function<void()>& save) override {
    const TDialogContext context = CurrentContext();
    context.Play("WOpenFo");
    // Asks for a nick in a plain input box: Cancel gives nothing, otherwise the text is trimmed
    // and converted to cp1251.
    auto askNick = [parent]() -> std::optional<std::string> {
      bool ok = false;
      const QString nick = QInputDialog::getText(parent, WordText(Words::LabelNick),
                                                 WordText(Words::LabelNick), QLineEdit::Normal,
                                                 QString(), &ok);
      if (!ok) return std::nullopt;
      return Cp1251FromQt(nick.trimmed());
    };
    TFStat form(client, settings, {askNick, save}, context, parent);
    form.exec();
  }
  void OpenWorldTables(QWidget* parent, TServiceClient* client, const TSettings& settings,
                       const std::string& accountNick, const std::string& accountCity,
                       int gid) override {
    const TDialogContext context = CurrentContext();
    context.Play("WOpenFo");
    TFormServerRead form(
        [&](int table) {
          // Account names are used only for the account cycle table and only with a nick; any
          // other table uses the passport's names.
          const bool account = table == AccountCycleTableId && !accountNick.empty();
          // Without a client, every table reads as an empty view.
          if (!client) return TWorldTableView{};
          return ReadWorldTable(*client, table, account ? accountNick : settings.PassportNick,
                                account ? accountCity : settings.PassportCity);
        },
        gid, context, parent);
    form.exec();
  }
  void OfferResult(QWidget* parent, TServiceClient* client, TSettings& settings, int32_t score,
                   const std::function<void()>& openPassport) override {
    // With no name yet, the passport comes first.
    if (settings.PassportNick == "Incognito" && openPassport) openPassport();
    // openPassport is also passed to the form, so the passport can be opened again from inside it.
    TFormServerWrite form(client, settings, score, {openPassport, {}}, CurrentContext(), parent);
    form.exec();
  }
};

}  // namespace

TPlayMode PlayModeOf(const TPlaySituation& situation) {
  // A net game wins over the account state: a net game in account state 3 is still Net.
  if (situation.NetGame) return TPlayMode::Net;
  return situation.AccountState == 3 ? TPlayMode::Account : TPlayMode::Club;
}

int AccountLampOf(const TPlaySituation& situation) {
  // Out-of-range states are clamped: 0 shows the red lamp and 5 the green one.
  return std::clamp(situation.AccountState, 1, 3);
}

// The default asks nothing and answers No, so a failed save is not repeated.
bool TWindowDialogs::AskRepeat(QWidget*, const QString&) { return false; }
void TWindowDialogs::OpenStats(QWidget*, TServiceClient*, TSettings&,
                               const std::function<void()>&) {}
void TWindowDialogs::OpenWorldTables(QWidget*, TServiceClient*, const TSettings&,
                                     const std::string&, const std::string&, int) {}
void TWindowDialogs::OfferResult(QWidget*, TServiceClient*, TSettings&, int32_t,
                                 const std::function<void()>&) {}

// The caller owns the dialogs and must set Context before any dialog opens, or the forms get a
// default context.
std::unique_ptr<TWindowDialogs> MakeWindowDialogs() {
  return std::make_unique<TGameDialogs>();
}

}  // namespace dorvessa

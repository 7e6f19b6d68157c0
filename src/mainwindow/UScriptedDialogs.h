#pragma once
// TScriptedDialogs: dialogs that answer from a script instead of asking a person, for the
// screen renderer and the window's tests. Every dialog opened is logged by its name, so a
// test sees what a person would have been shown.
#include <deque>
#include <functional>
#include <string>
#include <vector>
#include "UWindowDialogs.h"
namespace dorvessa {
class TScriptedDialogs : public TWindowDialogs {
 public:
  // Answers used in order; when they run out the welcome dialog is cancelled and questions
  // are answered No.
  std::deque<TWelcomeAnswer> Welcome;
  // The network form's choices, used in order with the welcome answers while the window asks
  // with its table: MySeat 1 hosts on ServerPort and waits for NetClients clients (then
  // "Ok"), MySeat 2 joins ServerAddress and waits for its seat; after NetTimeoutMs it cancels
  // and the answer is no set-up. WhileWaiting runs once the table listens or connects (a test
  // starts its peers there).
  std::deque<TNetWelcome> NetWelcome;
  int NetClients = 1;
  int NetTimeoutMs = 30000;
  std::function<void()> WhileWaiting;
  std::deque<bool> YesNo;
  std::deque<TWelcomeAnswer> NewNames;
  // What was opened: "Welcome", "Wait" (the network form's waiting), "NewName", "GameInformation", "Question", "Message", "Speed",
  // "EndGame", "Help", "About", "Options", "History", "TopTen", "LogInFirst"; with the last texts
  // shown.
  std::vector<std::string> Log;
  std::vector<QString> Texts;
  // What the options dialog does while open (a person's changes through the host).
  std::function<void(TSettings&, TOptionsHost&)> Options;
  // Called as the welcome dialog or a question opens, with its log name (a test looks at the
  // window at that moment, or changes the files under it).
  std::function<void(const std::string&)> OnOpen;
  TCount LastCount;
  TCycleEntry LastPlace;
  TPlaySituation LastSituation;  // of the last game information or end-of-game window

  TWelcomeAnswer OpenWelcome(QWidget*, int slot, const std::string&, const std::string&,
                             TNetWelcome* net) override;
  std::optional<TWelcomeAnswer> AskNewName(QWidget*, const std::string&) override;
  void ShowGameInformation(QWidget*, const TCount& count, const std::string& player,
                           const TPlaySituation& situation) override;
  bool AskAbandonGame(QWidget*) override { return Answer(); }
  bool AskLeaveGame(QWidget*) override { return Answer(); }
  void ShowRecordsMessage(QWidget*, const TRecordsMessage& message) override;
  void ShowError(QWidget*, const QString& text) override;
  void ShowNameChanged(QWidget*, const QString& name) override;
  void ShowMissingLibrary(QWidget*, const std::string& fileName) override {
    Log.push_back("MissingLibrary");
    Texts.push_back(QString::fromStdString(fileName));
  }
  void OpenSpeed(QWidget*, TSettings&) override { Log.push_back("Speed"); }
  void ShowLogInFirst(QWidget*) override { Log.push_back("LogInFirst"); }
  void ShowEndGame(QWidget*, const TCycleEntry& place, const TPlaySituation& situation) override;
  void ShowHelp(QWidget*) override { Log.push_back("Help"); }
  void ShowAbout(QWidget*) override { Log.push_back("About"); }
  void OpenOptions(QWidget*, TSettings& settings, TOptionsHost& host) override {
    Log.push_back("Options");
    if (Options) Options(settings, host);
  }
  void OpenHistory(QWidget*, const std::string&, const std::string& clubPath) override {
    Log.push_back("History");
    Texts.push_back(QString::fromStdString(clubPath));
  }
  void OpenTopTen(QWidget*, const std::string& clubPath, bool) override {
    Log.push_back("TopTen");
    Texts.push_back(QString::fromStdString(clubPath));
  }
  // The statistics ("Stats"), the world tables ("WorldTables", the table's id in Texts) and
  // the result offer ("OfferResult", the score in Texts); "Repeat?" is answered from YesNo.
  void OpenStats(QWidget*, TServiceClient*, TSettings&, const std::function<void()>&) override {
    Log.push_back("Stats");
  }
  void OpenWorldTables(QWidget*, TServiceClient*, const TSettings&, const std::string&,
                       const std::string&, int gid) override {
    Log.push_back("WorldTables");
    Texts.push_back(QString::number(gid));
  }
  void OfferResult(QWidget*, TServiceClient*, TSettings&, int32_t score,
                   const std::function<void()>&) override {
    Log.push_back("OfferResult");
    Texts.push_back(QString::number(score));
  }
  bool AskRepeat(QWidget*, const QString& text) override {
    Texts.push_back(text);
    return Answer();
  }
  // The number of times a dialog was opened.
  int Count(const std::string& name) const;

 private:
  bool Answer();
  bool AssembleTable(TNetSetup& net, const TNetWelcome& choice, const std::string& name);
};
}  // namespace dorvessa

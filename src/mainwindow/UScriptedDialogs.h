#pragma once
// TScriptedDialogs: dialogs that answer from a script instead of asking a person, for the
// screen renderer and the window's tests. Every dialog opened is logged by its name, so a
// test sees what a person would have been shown.
#include <deque>
#include <string>
#include <vector>
#include "UWindowDialogs.h"
namespace dorvessa {
class TScriptedDialogs : public TWindowDialogs {
 public:
  // Answers used in order; when they run out the welcome dialog is cancelled and questions
  // are answered No.
  std::deque<TWelcomeAnswer> Welcome;
  std::deque<bool> YesNo;
  std::deque<TWelcomeAnswer> NewNames;
  // What was opened: "Welcome", "NewName", "GameInformation", "Question", "Message", "Speed",
  // "EndGame", "Help", "About"; with the last texts shown.
  std::vector<std::string> Log;
  std::vector<QString> Texts;
  TCount LastCount;
  TCycleEntry LastPlace;
  int LastShownScore = 0;

  TWelcomeAnswer OpenWelcome(QWidget*, int slot, const std::string&, const QString&) override;
  std::optional<TWelcomeAnswer> AskNewName(QWidget*, const QString&) override;
  void ShowGameInformation(QWidget*, const TCount& count, const QString& player) override;
  bool AskYesNo(QWidget*, const QString& text) override;
  void ShowMessage(QWidget*, const QString& text, bool error) override;
  bool OpenSpeed(QWidget*, TSettings&) override;
  void ShowEndGame(QWidget*, const TCycleEntry& place, int32_t shownScore,
                   const QString& player) override;
  void ShowHelp(QWidget*) override;
  void ShowAbout(QWidget*) override;
  // The number of times a dialog was opened.
  int Count(const std::string& name) const;
};
}  // namespace dorvessa

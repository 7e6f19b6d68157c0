/*
 * Stands in for the real dialogs. Each call appends its name to Log, and some calls also append a
 * text. Answers are taken from the front of the scripted queues. An empty queue gives a cancelled
 * welcome, no new name, or No. OnOpen runs after the call is logged but before its answer is
 * taken, so a test hook can still push answers.
 */
#include "UScriptedDialogs.h"

#include <algorithm>

#include "UDialogMessages.h"

namespace dorvessa {

TWelcomeAnswer TScriptedDialogs::OpenWelcome(QWidget*, int slot, const std::string&,
                                             const std::string&) {
  Log.push_back("Welcome");
  // The slot number is what a test reads back for the welcome dialog.
  Texts.push_back(QString::number(slot));
  if (OnOpen) OnOpen("Welcome");
  // A default answer has SetupDone false, the same as a cancelled dialog.
  if (Welcome.empty()) return {};
  TWelcomeAnswer answer = Welcome.front();
  Welcome.pop_front();
  return answer;
}

std::optional<TWelcomeAnswer> TScriptedDialogs::AskNewName(QWidget*, const std::string&) {
  Log.push_back("NewName");
  if (NewNames.empty()) return std::nullopt;
  TWelcomeAnswer answer = NewNames.front();
  NewNames.pop_front();
  return answer;
}

void TScriptedDialogs::ShowGameInformation(QWidget*, const TCount& count, const std::string& player,
                                           const TPlaySituation& situation) {
  Log.push_back("GameInformation");
  LastSituation = situation;
  // The player name comes in as cp1251 and is converted for comparison in tests.
  Texts.push_back(QtFromCp1251(player));
  LastCount = count;
}

bool TScriptedDialogs::Answer() {
  Log.push_back("Question");
  if (OnOpen) OnOpen("Question");
  if (YesNo.empty()) return false;
  const bool answer = YesNo.front();
  YesNo.pop_front();
  return answer;
}

void TScriptedDialogs::ShowRecordsMessage(QWidget*, const TRecordsMessage& message) {
  // An empty message is neither logged nor recorded, the same as the real box, which shows
  // nothing.
  if (message.Empty()) return;
  Log.push_back("Message");
  Texts.push_back(RecordsMessageText(message));
}

void TScriptedDialogs::ShowError(QWidget*, const QString& text) {
  Log.push_back("Message");
  Texts.push_back(text);
}

void TScriptedDialogs::ShowNameChanged(QWidget*, const QString& name) {
  Log.push_back("NameChanged");
  Texts.push_back(name);
}

void TScriptedDialogs::ShowEndGame(QWidget*, const TCycleEntry& place,
                                   const TPlaySituation& situation) {
  Log.push_back("EndGame");
  LastSituation = situation;
  LastPlace = place;
}

int TScriptedDialogs::Count(const std::string& name) const {
  // Counts exact matches of the log name, for example "Question" for every abandon, leave or
  // repeat question.
  return static_cast<int>(std::count(Log.begin(), Log.end(), name));
}

}  // namespace dorvessa

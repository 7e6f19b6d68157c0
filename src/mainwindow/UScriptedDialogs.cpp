#include "UScriptedDialogs.h"

#include <algorithm>

namespace dorvessa {

TWelcomeAnswer TScriptedDialogs::OpenWelcome(QWidget*, int slot, const std::string&,
                                             const QString&) {
  Log.push_back("Welcome");
  Texts.push_back(QString::number(slot));
  if (Welcome.empty()) return {};
  TWelcomeAnswer answer = Welcome.front();
  Welcome.pop_front();
  return answer;
}

std::optional<TWelcomeAnswer> TScriptedDialogs::AskNewName(QWidget*, const QString&) {
  Log.push_back("NewName");
  if (NewNames.empty()) return std::nullopt;
  TWelcomeAnswer answer = NewNames.front();
  NewNames.pop_front();
  return answer;
}

void TScriptedDialogs::ShowGameInformation(QWidget*, const TCount& count, const QString& player) {
  Log.push_back("GameInformation");
  Texts.push_back(player);
  LastCount = count;
}

bool TScriptedDialogs::AskYesNo(QWidget*, const QString& text) {
  Log.push_back("Question");
  Texts.push_back(text);
  if (YesNo.empty()) return false;
  const bool answer = YesNo.front();
  YesNo.pop_front();
  return answer;
}

void TScriptedDialogs::ShowMessage(QWidget*, const QString& text, bool) {
  Log.push_back("Message");
  Texts.push_back(text);
}

bool TScriptedDialogs::OpenSpeed(QWidget*, TSettings&) {
  Log.push_back("Speed");
  return false;
}

void TScriptedDialogs::ShowEndGame(QWidget*, const TCycleEntry& place, int32_t shownScore,
                                   const QString& player) {
  Log.push_back("EndGame");
  Texts.push_back(player);
  LastPlace = place;
  LastShownScore = shownScore;
}

void TScriptedDialogs::ShowHelp(QWidget*) {
  Log.push_back("Help");
}

void TScriptedDialogs::ShowAbout(QWidget*) {
  Log.push_back("About");
}

int TScriptedDialogs::Count(const std::string& name) const {
  return static_cast<int>(std::count(Log.begin(), Log.end(), name));
}

}  // namespace dorvessa

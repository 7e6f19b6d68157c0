#pragma once
// TWindowDialogs: the modal dialogs the main window opens, behind one interface so that the
// window's own logic (and its end-to-end test, which answers them itself) does not depend on
// how a dialog looks. The window hands in plain data and gets plain answers; a dialog never
// changes the game state. MakeWindowDialogs() gives the program's own dialogs.
#include <QString>
#include <memory>
#include <optional>
#include <string>
#include "UClubMembers.h"
#include "USession.h"
#include "USettings.h"
class QWidget;
namespace dorvessa {
// What the welcome (log-in) dialog leaves: whether the player passed its checks, the name as
// typed (UTF-8, trimmed) and the plain password of at most five characters.
struct TWelcomeAnswer {
  bool SetupDone = false;
  std::string Name;
  std::string Password;
};
class TWindowDialogs {
 public:
  virtual ~TWindowDialogs() = default;
  // Slot 1..5: the club member of that row logs in (its name fixed, its password checked
  // against the club file at clubPath); slot 6: a newcomer types name and password twice.
  virtual TWelcomeAnswer OpenWelcome(QWidget* parent, int slot, const std::string& clubPath,
                                     const QString& lastName) = 0;
  // "To change a name": the new name and password, nothing when cancelled.
  virtual std::optional<TWelcomeAnswer> AskNewName(QWidget* parent, const QString& current) = 0;
  virtual void ShowGameInformation(QWidget* parent, const TCount& count,
                                   const QString& playerName) = 0;
  virtual bool AskYesNo(QWidget* parent, const QString& text) = 0;
  virtual void ShowMessage(QWidget* parent, const QString& text, bool error) = 0;
  // The game speed dialog; true when the settings were changed.
  virtual bool OpenSpeed(QWidget* parent, TSettings& settings) = 0;
  // The end of a 20-deal cycle: the place reached among the best cycles (0 none).
  virtual void ShowEndGame(QWidget* parent, const TCycleEntry& place, int32_t shownScore,
                           const QString& playerName) = 0;
  virtual void ShowHelp(QWidget* parent) = 0;
  virtual void ShowAbout(QWidget* parent) = 0;
};
std::unique_ptr<TWindowDialogs> MakeWindowDialogs();
}  // namespace dorvessa

#pragma once
// TFormPassword: the welcome dialog, in its local form the player's log-in. For a club member
// (slot 1..5) it shows the stored name and asks for the password, which must match the one in
// the club file; for a new player (slot 6, and "To change a name" during a game) it asks for a
// name, a password and the password again. "Ok" (or Enter in any box) runs the checks in the
// written order, shows the failing check's error box and puts the focus back; when all pass
// the dialog is accepted with SetupDone. "Cancel" or Esc closes it without.
//
// Names and passwords are handed in and out in the club file's code page (cp1251); the boxes
// take only characters it can hold, so what the player types is what the file stores.

#include <optional>
#include <string>

#include <QDialog>

#include "UDialogKit.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace dorvessa {

class TDialogHeader;

struct TWelcomeSetup {
  int Slot = 6;          // 1..5 a member of the club file, 6 a new player
  std::string ClubPath;  // the club file of the current mode (member's name and password)
  std::string LastName;  // cp1251: the settings' PlayerName, proposed to a new player
  // cp1251: while a game runs ("To change a name"), the current player's name; else empty.
  std::string RunningName;
};

struct TWelcomeResult {
  bool SetupDone = false;
  std::string Name;      // cp1251, without leading and trailing blanks; at most 20
  std::string Password;  // cp1251, as typed; at most 5
};

// The checks of "Ok", without the window. `storedPassword` is the member's decoded password
// (nothing when it could not be read: no typed password matches it then).
enum class TWelcomeError { None, IncorrectName, PasswordsDiffer, IncorrectPassword };
enum class TWelcomeField { Name, Password, Confirm };
struct TWelcomeCheck {
  TWelcomeError Error = TWelcomeError::None;
  TWelcomeField Focus = TWelcomeField::Name;
};
TWelcomeCheck CheckWelcome(bool newPlayer, const QString& name, const QString& password,
                           const QString& confirm, const std::optional<std::string>& stored);
// The error box text of a failed check: "Incorrect name!", "The passwords do not coincide!",
// "The incorrect password!".
QString WelcomeErrorText(TWelcomeError error);

inline constexpr int LocalNameLength = 20;
inline constexpr int PasswordBoxLength = 5;

class TFormPassword : public QDialog {
  Q_OBJECT
 public:
  TFormPassword(const TWelcomeSetup& setup, const TDialogContext& context,
                QWidget* parent = nullptr);

  const TWelcomeResult& Result() const { return FResult; }
  // Captions from the word tables in the current language (done on creation and on show).
  void ApplyLanguage();

  QLineEdit* NameBox() const { return FName; }
  QLineEdit* PasswordBox() const { return FPassword; }
  QLineEdit* ConfirmBox() const { return FConfirm; }
  QPushButton* OkButton() const { return FOk; }
  QPushButton* CancelButton() const { return FCancel; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void OkClick();
  bool NewPlayer() const { return FSetup.Slot < 1 || FSetup.Slot > 5; }
  QLineEdit* FieldBox(TWelcomeField field) const;

  TWelcomeSetup FSetup;
  TDialogContext FContext;
  TWelcomeResult FResult;
  TDialogHeader* FHeader = nullptr;
  QLabel* FNameLabel = nullptr;
  QLabel* FPasswordLabel = nullptr;
  QLabel* FConfirmLabel = nullptr;
  QLineEdit* FName = nullptr;
  QLineEdit* FPassword = nullptr;
  QLineEdit* FConfirm = nullptr;
  QPushButton* FOk = nullptr;
  QPushButton* FCancel = nullptr;
};

// Opens the welcome dialog modally for the setup; the result tells whether the player passed.
TWelcomeResult OpenWelcome(QWidget* parent, const TWelcomeSetup& setup,
                           const TDialogContext& context);
// "To change a name": the dialog as for a new player, proposing the current player's name
// (cp1251). The caller renames the session (RenameSessionPlayer) and shows ShowNameChanged.
TWelcomeResult OpenRename(QWidget* parent, const std::string& runningName,
                          const TDialogContext& context);

}  // namespace dorvessa

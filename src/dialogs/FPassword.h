#pragma once
// TFormPassword: the welcome dialog, in its local form the player's log-in. For a club member
// (slot 1..5) it shows the stored name and asks for the password, which must match the one in
// the club file; for a new player (slot 6, and "To change a name" during a game) it asks for a
// name, a password and the password again. "Ok" (or Enter in any box) runs the checks in the
// written order, shows the failing check's error box and puts the focus back; when all pass
// the dialog is accepted with SetupDone. "Cancel" or Esc closes it without.
//
// With the "Multiplayer" option the dialog takes its network form: the name is at most four
// characters, and below the log-in stand the choice "Server create the game" / "Client enters
// to game", the server's address (joining only) and port, the game length (4 deals, not
// editable), "To receive the IP-addresses" with six boxes for the machine's addresses, and "?".
// "Ok" then also checks the address and the port, starts hosting or joining through the
// window's network table and shows the waiting dialog; the welcome dialog closes with
// SetupDone when the waiting dialog does, and stays open when the waiting is cancelled.
//
// Names and passwords are handed in and out in the club file's code page (cp1251); the boxes
// take only characters it can hold, so what the player types is what the file stores.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include <QDialog>

#include "UDialogKit.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace dorvessa {

class TDialogHeader;
class TNetSetup;

struct TWelcomeSetup {
  int Slot = 6;          // 1..5 a member of the club file, 6 a new player
  std::string ClubPath;  // the club file of the current mode (member's name and password)
  std::string LastName;  // cp1251: the settings' PlayerName, proposed to a new player
  // cp1251: while a game runs ("To change a name"), the current player's name; else empty.
  std::string RunningName;
  // The network form: the window's network table (null: a local game), the address and
  // port typed last (ServerAddress, ServerPort of the settings).
  TNetSetup* Net = nullptr;
  std::string ServerAddress = "127.0.0.1";
  std::string ServerPort = "25666";
};

struct TWelcomeResult {
  bool SetupDone = false;
  std::string Name;      // cp1251, without leading and trailing blanks; at most 20 (4 in
                         // the network form, a member's stored name excepted)
  std::string Password;  // cp1251, as typed; at most 5
  // The network form: 1 this copy hosts, 2 it joined (the host gives the final seat); and the
  // address and port to keep in the settings (the address only when it changed by joining).
  int MySeat = 0;
  std::string ServerAddress;
  std::string ServerPort;
};

// The checks of "Ok", without the window. `storedPassword` is the member's decoded password
// (nothing when it could not be read: no typed password matches it then).
enum class TWelcomeError {
  None,
  IncorrectName,
  PasswordsDiffer,
  IncorrectPassword,
  IncorrectIpAddress,
  IncorrectPort
};
enum class TWelcomeField { Name, Password, Confirm, Address, Port };
struct TWelcomeCheck {
  TWelcomeError Error = TWelcomeError::None;
  TWelcomeField Focus = TWelcomeField::Name;
};
TWelcomeCheck CheckWelcome(bool newPlayer, const QString& name, const QString& password,
                           const QString& confirm, const std::optional<std::string>& stored);
// The network form's checks after those of the log-in: a joining player's server address
// must be four groups of one to three characters parted by three dots (the characters are
// digits and dots by the box's filter; no range test), and the port must not be empty.
TWelcomeCheck CheckNetSetup(bool joining, const QString& address, const QString& port);
bool IsServerAddress(const QString& address);
// The error box text of a failed check: "Incorrect name!", "The passwords do not coincide!",
// "The incorrect password!", "Incorrect IP-address!", "Incorrect Port!".
QString WelcomeErrorText(TWelcomeError error);

// What the six address boxes show after "To receive the IP-addresses": the interface
// addresses (empty ones skipped), then the external address (even when empty), then
// "127.0.0.1" marked as the loop. There are six boxes: from the sixth entry on, each is
// written into the last box, so the loop address ends up there.
struct TAddressBox {
  QString Text;
  bool Loop = false;
};
std::vector<TAddressBox> AddressBoxes(const std::vector<std::string>& interfaces,
                                      const std::string& external);

inline constexpr int LocalNameLength = 20;
inline constexpr int WelcomeNetNameLength = 4;
inline constexpr int PasswordBoxLength = 5;
inline constexpr int AddressBoxCount = 6;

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
  // The network form (null in the local form).
  QRadioButton* HostChoice() const { return FHostChoice; }
  QRadioButton* JoinChoice() const { return FJoinChoice; }
  QLineEdit* AddressBox() const { return FAddress; }
  QLineEdit* PortBox() const { return FPort; }
  QLineEdit* GamesBox() const { return FGames; }
  QPushButton* AddressesButton() const { return FAddressesButton; }
  QLineEdit* OwnAddressBox(int i) const { return FOwnAddresses[static_cast<std::size_t>(i)]; }
  // 1 "Server create the game" is chosen, 2 "Client enters to game"; 0 in the local form.
  int MySeat() const { return FMySeat; }
  // "To receive the IP-addresses".
  void ReceiveAddresses();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void BuildNetForm(QVBoxLayout* column);
  void OkClick();
  bool NetCheckAndWait();
  void ChooseSeat(int mySeat);
  void AddressEdited(const QString& text);
  void PortEdited(const QString& text);
  bool NewPlayer() const { return FSetup.Slot < 1 || FSetup.Slot > 5; }
  bool NetForm() const { return FSetup.Net != nullptr; }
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
  // The network form.
  int FMySeat = 0;
  std::string FServerAddress;
  std::string FServerPort;
  QGroupBox* FChoice = nullptr;
  QRadioButton* FHostChoice = nullptr;
  QRadioButton* FJoinChoice = nullptr;
  QLabel* FAddressLabel = nullptr;
  QLabel* FPortLabel = nullptr;
  QLabel* FGamesLabel = nullptr;
  QLineEdit* FAddress = nullptr;
  QLineEdit* FPort = nullptr;
  QLineEdit* FGames = nullptr;
  QPushButton* FAddressesButton = nullptr;
  QPushButton* FHelp = nullptr;
  std::array<QLineEdit*, AddressBoxCount> FOwnAddresses{};
};

// Opens the welcome dialog modally for the setup; the result tells whether the player passed.
TWelcomeResult OpenWelcome(QWidget* parent, const TWelcomeSetup& setup,
                           const TDialogContext& context);
// "To change a name": the dialog as for a new player, proposing the current player's name
// (cp1251). The caller renames the session (RenameSessionPlayer) and shows ShowNameChanged.
TWelcomeResult OpenRename(QWidget* parent, const std::string& runningName,
                          const TDialogContext& context);

}  // namespace dorvessa

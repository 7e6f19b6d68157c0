/*
 * Checks and collects the player's log-in for the welcome dialog. The checks and the list of
 * address boxes are free functions that take plain strings, so they run without widgets.
 * TFormPassword builds the boxes, proposes a name from its setup, and in OkClick runs CheckWelcome
 * and then CheckNetSetup. On a failure it moves the focus to the failing field's box; otherwise it
 * fills FResult before accepting. Text crosses into and out of the dialog through Cp1251FromQt and
 * QtFromCp1251, and each box's validator admits only what that conversion can hold. OpenWelcome
 * runs the dialog modally and returns its result; OpenRename reuses it with SlotNewcomer and the
 * running name.
 */
#include "FPassword.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QValidator>

#include "UClubFile.h"
#include "UClubRows.h"
#include "UDialogHeader.h"
#include "UDialogMessages.h"
#include "UDialogParts.h"
#include "UNetSetup.h"
#include "USession.h"
#include "UWordsRows.h"

namespace dorvessa {

namespace {

// Accepts only what the club file can store: characters of Windows-1251, no control
// characters (a line break in a name would break the file's fixed lines).
class TCp1251Validator : public QValidator {
 public:
  using QValidator::QValidator;
  // A single control character rejects the whole input. Otherwise the input is Acceptable exactly
  // when IsCp1251Text holds. Intermediate is never returned, so a rejected keystroke is simply not
  // applied. The cursor position is ignored.
  State validate(QString& input, int&) const override {
    for (const QChar c : input)
      if (c.category() == QChar::Other_Control) return Invalid;
    return IsCp1251Text(input) ? Acceptable : Invalid;
  }
};

// Password boxes echo "#".
class THashEchoStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_LineEdit_PasswordCharacter) return '#';
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

// Converts to cp1251 and right-pads with spaces up to PasswordLength. For example, a typed "ab" is
// compared with the stored password as "ab" followed by blanks. Input that is already long enough
// is left as it is.
std::string PaddedPassword(const QString& typed) {
  std::string bytes = Cp1251FromQt(typed);
  if (bytes.size() < PasswordLength) bytes.append(PasswordLength - bytes.size(), ' ');
  return bytes;
}

// The stored name of member row `slot`, without its padding; empty when unreadable.
QString MemberName(const std::string& clubPath, int slot) {
  // The member's row is line slot - 1 of the club file. Its first NameLength bytes are taken; a
  // shorter row is taken whole. An unreadable file or a slot outside 1..5 gives an empty name.
  const auto lines = ReadClubFile(clubPath);
  if (!lines || slot < 1 || slot > 5) return {};
  const std::string& row = (*lines)[static_cast<std::size_t>(slot - 1)];
  return QtFromCp1251(std::string_view(row).substr(0, NameLength)).trimmed();
}

}  // namespace

// A name of only blanks always fails first. A new player only needs the password and the
// confirmation to match exactly; an empty pair passes. A member needs the padded typed password to
// equal the stored one.
TWelcomeCheck CheckWelcome(bool newPlayer, const QString& name, const QString& password,
                           const QString& confirm, const std::optional<std::string>& stored) {
  if (name.trimmed().isEmpty()) return {TWelcomeError::IncorrectName, TWelcomeField::Name};
  if (newPlayer) {
    if (password != confirm) return {TWelcomeError::PasswordsDiffer, TWelcomeField::Password};
    return {};
  }
  if (!stored || PaddedPassword(password) != *stored)
    return {TWelcomeError::IncorrectPassword, TWelcomeField::Password};
  return {};
}

bool IsServerAddress(const QString& address) {
  const QStringList groups = address.split(QLatin1Char('.'));
  if (groups.size() != 4) return false;
  for (const QString& group : groups)
    if (group.isEmpty() || group.size() > 3) return false;
  return true;
}

TWelcomeCheck CheckNetSetup(bool joining, const QString& address, const QString& port) {
  // The address is tested only when joining, and before the port, so an address error is reported
  // first.
  if (joining && !IsServerAddress(address))
    return {TWelcomeError::IncorrectIpAddress, TWelcomeField::Address};
  if (port.isEmpty()) return {TWelcomeError::IncorrectPort, TWelcomeField::Port};
  return {};
}

// Interface addresses that are empty are skipped, then the external address and the loop address
// follow. While fewer than AddressBoxCount boxes exist, each entry gets a new box; after that,
// each entry overwrites the last box. Example: interfaces {"a", "", "b"} with an empty external
// address give four boxes: "a", "b", "" and the loop.
std::vector<TAddressBox> AddressBoxes(const std::vector<std::string>& interfaces,
                                      const std::string& external) {
  std::vector<TAddressBox> entries;
  for (const std::string& address : interfaces)
    if (!address.empty()) entries.push_back({QString::fromStdString(address), false});
  entries.push_back({QString::fromUtf8(external.data(), static_cast<qsizetype>(external.size())),
                     false});
  entries.push_back({QStringLiteral("127.0.0.1"), true});
  std::vector<TAddressBox> boxes;
  for (const TAddressBox& entry : entries) {
    if (boxes.size() < static_cast<std::size_t>(AddressBoxCount)) {
      boxes.push_back(entry);
    } else {
      boxes.back() = entry;
    }
  }
  return boxes;
}

QString WelcomeErrorText(TWelcomeError error) {
  switch (error) {
    case TWelcomeError::IncorrectName:
      return WordText(Words::IncorrectName);
    case TWelcomeError::PasswordsDiffer:
      return WordText(Words::PasswordsDiffer);
    case TWelcomeError::IncorrectPassword:
      return WordText(Words::IncorrectPassword);
    case TWelcomeError::IncorrectIpAddress:
      return WordText(Words::IncorrectIpAddress);
    case TWelcomeError::IncorrectPort:
      return WordText(Words::IncorrectPort);
    case TWelcomeError::None:
      break;
  }
  return {};
}

TFormPassword::TFormPassword(const TWelcomeSetup& setup, const TDialogContext& context,
                             QWidget* parent)
    : QDialog(parent),
      FSetup(setup),
      FContext(context),
      FServerAddress(setup.ServerAddress),
      FServerPort(setup.ServerPort) {
  // Modal, so the other windows take no input while the dialog is open.
  setModal(true);
  FHeader = new TDialogHeader(FContext, {"Pw", "Acc"}, this);
  FNameLabel = new QLabel(this);
  FPasswordLabel = new QLabel(this);
  FConfirmLabel = new QLabel(this);
  FName = new QLineEdit(this);
  FPassword = new QLineEdit(this);
  FConfirm = new QLineEdit(this);
  FOk = MakeCommandButton(this, FContext);
  FCancel = MakeCommandButton(this, FContext);

  // One style object serves both password boxes. It is parented to the dialog because setStyle
  // does not take ownership.
  auto* echo = new THashEchoStyle;
  echo->setParent(this);
  for (QLineEdit* box : {FName, FPassword, FConfirm}) {
    box->setValidator(new TCp1251Validator(box));
    box->setFont(FContext.RoleFont(2, 16));
    box->setMinimumWidth(220);
  }
  // A new player in the network form may type at most 4 characters, otherwise 20. A member's box
  // always allows 20, since it shows the stored name, disabled.
  const int nameLength = NetForm() ? WelcomeNetNameLength : LocalNameLength;
  FName->setMaxLength(NewPlayer() ? nameLength : LocalNameLength);
  for (QLineEdit* box : {FPassword, FConfirm}) {
    box->setMaxLength(PasswordBoxLength);
    box->setEchoMode(QLineEdit::Password);
    box->setStyle(echo);
  }
  for (QLabel* label : {FNameLabel, FPasswordLabel, FConfirmLabel}) {
    label->setFont(FContext.RoleFont(2, 16, true));
    SetTextColour(label, LabelColour);
  }

  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(14);
  grid->setVerticalSpacing(10);
  grid->addWidget(FNameLabel, 0, 0);
  grid->addWidget(FName, 0, 1);
  grid->addWidget(FPasswordLabel, 1, 0);
  grid->addWidget(FPassword, 1, 1);
  grid->addWidget(FConfirmLabel, 2, 0);
  grid->addWidget(FConfirm, 2, 1);

  QHBoxLayout* buttons = CentredRow({FOk, FCancel});
  FOk->setDefault(true);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(12, 8, 12, 14);
  column->setSpacing(12);
  column->addWidget(FHeader);
  column->addLayout(grid);
  if (NetForm()) BuildNetForm(column);
  column->addLayout(buttons);
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  connect(FOk, &QPushButton::clicked, this, &TFormPassword::OkClick);
  connect(FCancel, &QPushButton::clicked, this, &QDialog::reject);
  for (QLineEdit* box : {FName, FPassword, FConfirm})
    connect(box, &QLineEdit::returnPressed, this, &TFormPassword::OkClick);

  if (NewPlayer()) {
    // The proposed name comes first from the running name, then from the last name if it fits
    // within nameLength, and otherwise from the MrX word. It is cut to nameLength in every case.
    QString name = QtFromCp1251(FSetup.RunningName).trimmed();
    if (name.isEmpty()) {
      const QString last = QtFromCp1251(FSetup.LastName).trimmed();
      const bool fits = !last.isEmpty() && last.size() <= nameLength;
      name = fits ? last : WordText(Words::MrX);
    }
    FName->setText(name.left(nameLength));
    FName->setFocus();
  } else {
    // A member cannot change the name or confirm anything, so the focus starts on the password.
    FName->setText(MemberName(FSetup.ClubPath, FSetup.Slot).left(LocalNameLength));
    FName->setEnabled(false);
    FConfirm->setEnabled(false);
    FPassword->setFocus();
  }
  // Captions are set here so the dialog is complete before it is shown; showEvent sets them again.
  ApplyLanguage();
}

void TFormPassword::ApplyLanguage() {
  setWindowTitle(WordText(Words::Welcome));
  FHeader->SetTitle(WordText(Words::Welcome));
  FNameLabel->setText(WordText(Words::EnterYourName));
  FPasswordLabel->setText(WordText(Words::EnterYourPassword));
  FConfirmLabel->setText(WordText(Words::OnceAgainForCheck));
  FOk->setText(WordText(Words::OkButton));
  FCancel->setText(WordText(Words::CancelButton));
  // The network widgets exist only in the network form and are null otherwise, so the local form
  // stops here.
  if (!NetForm()) return;
  FChoice->setTitle(WordText(Words::ServerClient));
  FHostChoice->setText(WordText(Words::ServerCreatesGame));
  FJoinChoice->setText(WordText(Words::ClientEntersGame));
  FAddressLabel->setText(WordText(Words::EnterServerIp));
  FPortLabel->setText(WordText(Words::EnterServerPort));
  FGamesLabel->setText(WordText(Words::NumberGames));
  FAddressesButton->setText(WordText(Words::ReceiveIpAddresses));
  FHelp->setToolTip(WordText(Words::HostHelp));
  for (QLineEdit* box : FOwnAddresses)
    if (box->property("loop").toBool()) box->setToolTip(WordText(Words::LoopAddress));
}

void TFormPassword::showEvent(QShowEvent* event) {
  ApplyLanguage();
  QDialog::showEvent(event);
}

QLineEdit* TFormPassword::FieldBox(TWelcomeField field) const {
  switch (field) {
    case TWelcomeField::Name:
      return FName;
    case TWelcomeField::Password:
      return FPassword;
    case TWelcomeField::Confirm:
      return FConfirm;
    case TWelcomeField::Address:
      // The address and port fall back to the name box in the local form, so callers never get a
      // null box to focus.
      return FAddress ? FAddress : FName;
    case TWelcomeField::Port:
      return FPort ? FPort : FName;
  }
  return FName;
}

void TFormPassword::OkClick() {
  std::optional<std::string> stored;
  // The stored password is decoded only for a member; a new player's check never looks at it.
  if (!NewPlayer()) stored = DecodePassword(FSetup.Slot, FSetup.ClubPath);
  TWelcomeCheck check =
      CheckWelcome(NewPlayer(), FName->text(), FPassword->text(), FConfirm->text(), stored);
  // The network checks run only after the log-in checks pass. Choice 2 (joining) is the one that
  // requires a server address.
  if (check.Error == TWelcomeError::None && NetForm())
    check = CheckNetSetup(FMySeat == 2, FAddress->text(), FPort->text());
  if (check.Error != TWelcomeError::None) {
    ShowErrorBox(this, WelcomeErrorText(check.Error));
    QLineEdit* box = FieldBox(check.Focus);
    // Focusing the box and selecting its text lets the player type over the wrong entry at once.
    box->setFocus();
    box->selectAll();
    return;
  }
  // The name is trimmed; the password is kept exactly as typed.
  FResult.Name = Cp1251FromQt(FName->text().trimmed());
  FResult.Password = Cp1251FromQt(FPassword->text());
  if (NetForm()) {
    FResult.MySeat = FMySeat;
    FResult.ServerPort = FPort->text().toStdString();
    if (FMySeat == 2) FResult.ServerAddress = FAddress->text().toStdString();
    // When NetCheckAndWait returns false, the dialog stays open with SetupDone still false,
    // although part of FResult is already filled.
    if (!NetCheckAndWait()) return;
  }
  FResult.SetupDone = true;
  accept();
}

TWelcomeResult OpenWelcome(QWidget* parent, const TWelcomeSetup& setup,
                           const TDialogContext& context) {
  TFormPassword form(setup, context, parent);
  // The return value of exec() is ignored: Cancel leaves SetupDone false, which is how the caller
  // tells the outcomes apart.
  form.exec();
  return form.Result();
}

TWelcomeResult OpenRename(QWidget* parent, const std::string& runningName,
                          const TDialogContext& context) {
  TWelcomeSetup setup;
  // The running name is what the constructor proposes first for a new player.
  setup.Slot = SlotNewcomer;
  setup.RunningName = runningName;
  return OpenWelcome(parent, setup, context);
}

}  // namespace dorvessa

// The welcome dialog's network form: host or join, the server's address and port, the game
// length, the machine's own addresses, and the hand-over to the waiting dialog.
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "FPassword.h"
#include "FWait.h"
#include "UDialogHeader.h"
#include "UDialogMessages.h"
#include "UDialogParts.h"
#include "UDorvInt.h"
#include "UNetSetup.h"
#include "UWordsRows.h"

namespace dorvessa {

namespace {

// True when every character of text is in allowed. An empty text passes, so clearing a box is
// accepted and stored like any other text.
bool OnlyCharacters(const QString& text, const QString& allowed) {
  for (const QChar c : text)
    if (!allowed.contains(c)) return false;
  return true;
}

// Only single characters are filtered with these sets. The shape of an address and the range of a
// port are not checked while typing.
const QString Digits = QStringLiteral("0123456789");
const QString DigitsAndDots = QStringLiteral("0123456789.");

}  // namespace

void TFormPassword::BuildNetForm(QVBoxLayout* column) {
  const QFont labelFont = FContext.RoleFont(2, 16, true);
  const QFont boxFont = FContext.RoleFont(2, 16);
  FChoice = new QGroupBox(this);
  FChoice->setFont(labelFont);
  FHostChoice = new QRadioButton(FChoice);
  FJoinChoice = new QRadioButton(FChoice);
  auto* choices = new QVBoxLayout(FChoice);
  choices->addWidget(FHostChoice);
  choices->addWidget(FJoinChoice);
  // On the purple face the choice reads in the labels' light colour.
  const bool purple = FHeader->Design() == TDialogDesign::Purple;
  const QColor choiceColour = purple ? PurpleTextColour(LabelColour) : LabelColour;
  for (QRadioButton* choice : {FHostChoice, FJoinChoice}) {
    choice->setFont(boxFont);
    SetTextColour(choice, choiceColour);
  }
  // The style sheet colours the group box's own title as well as its contents, so on the purple
  // face the whole choice reads in the lighter colour.
  if (purple) FChoice->setStyleSheet(QStringLiteral("color: %1;").arg(choiceColour.name()));

  FAddressLabel = new QLabel(this);
  FPortLabel = new QLabel(this);
  FGamesLabel = new QLabel(this);
  FAddress = new QLineEdit(this);
  FPort = new QLineEdit(this);
  // The game length is only shown. The box starts with NetGameDeals and is read-only and disabled,
  // so the player cannot change it.
  FGames = new QLineEdit(QString::number(NetGameDeals), this);
  FAddress->setMaxLength(15);
  FPort->setMaxLength(5);
  FGames->setReadOnly(true);
  FGames->setEnabled(false);
  // One width for all server boxes and own-address boxes: the widest dotted address in the box
  // font, plus 16 pixels for the frame. This keeps the columns lined up.
  const int boxWidth =
      QFontMetrics(boxFont).horizontalAdvance(QStringLiteral("000.000.000.000")) + 16;
  auto* server = new QGridLayout;
  server->setHorizontalSpacing(10);
  server->setVerticalSpacing(8);
  int row = 0;
  for (auto [label, box] : {std::pair{FAddressLabel, FAddress}, std::pair{FPortLabel, FPort},
                            std::pair{FGamesLabel, FGames}}) {
    label->setFont(labelFont);
    SetTextColour(label, LabelColour);
    box->setFont(boxFont);
    box->setFixedWidth(boxWidth);
    server->addWidget(label, row, 0);
    server->addWidget(box, row, 1);
    ++row;
  }
  auto* middle = new QHBoxLayout;
  middle->setSpacing(14);
  middle->addWidget(FChoice);
  middle->addLayout(server);

  FAddressesButton = MakeCommandButton(this, FContext);
  FHelp = MakeCommandButton(this, FContext);
  FHelp->setText(QStringLiteral("?"));
  FHelp->setFixedWidth(40);
  auto* own = new QGridLayout;
  own->setSpacing(6);
  // The own-address boxes stay hidden until ReceiveAddresses fills them. They sit three to a row:
  // box 4 goes to row 4/3 = 1, column 4%3 = 1.
  for (int i = 0; i < AddressBoxCount; ++i) {
    QLineEdit*& box = FOwnAddresses[static_cast<std::size_t>(i)];
    box = new QLineEdit(this);
    box->setReadOnly(true);
    box->setFont(boxFont);
    box->setFixedWidth(boxWidth);
    box->hide();
    own->addWidget(box, i / 3, i % 3);
  }

  column->addLayout(middle);
  column->addLayout(CentredRow({FAddressesButton, FHelp}));
  column->addLayout(own);

  // Seat 1 is host and seat 2 is join. NetCheckAndWait and the address handlers test these values.
  connect(FHostChoice, &QRadioButton::clicked, this, [this] { ChooseSeat(1); });
  connect(FJoinChoice, &QRadioButton::clicked, this, [this] { ChooseSeat(2); });
  connect(FAddress, &QLineEdit::textEdited, this, &TFormPassword::AddressEdited);
  connect(FPort, &QLineEdit::textEdited, this, &TFormPassword::PortEdited);
  connect(FAddress, &QLineEdit::returnPressed, this, &TFormPassword::OkClick);
  connect(FPort, &QLineEdit::returnPressed, this, &TFormPassword::OkClick);
  connect(FAddressesButton, &QPushButton::clicked, this, &TFormPassword::ReceiveAddresses);
  connect(FHelp, &QPushButton::clicked, this, [this] { FSetup.Net->OpenRouterHelp(); });

  // Qt's setText does not emit textEdited, so this start-up text does not run PortEdited.
  // ChooseSeat(1) then clears and disables the address box.
  FPort->setText(QString::fromStdString(FServerPort));
  FHostChoice->setChecked(true);
  ChooseSeat(1);
}

// Hosting blanks and disables the address box. Joining brings back FServerAddress, which holds the
// last non-empty address typed while joining, so switching host and back restores it.
void TFormPassword::ChooseSeat(int mySeat) {
  FMySeat = mySeat;
  const bool joining = mySeat == 2;
  FAddress->setEnabled(joining);
  FAddress->setText(joining ? QString::fromStdString(FServerAddress) : QString());
  (joining ? FJoinChoice : FHostChoice)->setChecked(true);
}

// A text with any other character than the box takes is put back to the last accepted one.
void TFormPassword::AddressEdited(const QString& text) {
  if (!OnlyCharacters(text, DigitsAndDots)) {
    FAddress->setText(QString::fromStdString(FServerAddress));
    return;
  }
  if (FMySeat == 2 && !text.isEmpty()) FServerAddress = text.toStdString();
}

void TFormPassword::PortEdited(const QString& text) {
  if (!OnlyCharacters(text, Digits)) {
    FPort->setText(QString::fromStdString(FServerPort));
    return;
  }
  // An empty port is stored as an empty string.
  FServerPort = text.toStdString();
}

void TFormPassword::ReceiveAddresses() {
  if (!NetForm()) return;
  const std::vector<TAddressBox> boxes =
      AddressBoxes(FSetup.Net->InterfaceAddresses(), FSetup.Net->ExternalAddress());
  // Each entry fills the box with the same index, so AddressBoxes must return at most
  // AddressBoxCount entries. Boxes past the returned count keep their earlier text and visibility.
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    QLineEdit* box = FOwnAddresses[i];
    box->setText(boxes[i].Text);
    // Moving the cursor to 0 shows the start of a text longer than the fixed-width box.
    box->setCursorPosition(0);
    box->setProperty("loop", boxes[i].Loop);
    box->setToolTip(boxes[i].Loop ? WordText(Words::LoopAddress) : QString());
    box->show();
  }
}

// Hosting or joining starts, and the waiting dialog shows until the table is assembled or the
// player gives up; true when it was assembled.
bool TFormPassword::NetCheckAndWait() {
  TNetSetup& net = *FSetup.Net;
  const std::string name = FResult.Name;
  const bool host = FMySeat == 1;
  if (host) {
    // A port that cannot be listened on (taken, or beyond 65535) is no port to host on.
    if (!net.Listen(FResult.ServerPort, name)) {
      ShowErrorBox(this, WordText(Words::IncorrectPort));
      FPort->setFocus();
      FPort->selectAll();
      return false;
    }
  } else {
    // Joining goes straight on to the waiting dialog with no result checked here.
    net.Join(FResult.ServerAddress, FResult.ServerPort, name);
  }
  TFormWait wait(net, host, FContext, this);
  // The waiting dialog runs only if the setup is not already done when it is built.
  if (!wait.SetupDone()) wait.exec();
  // Only a successful join changes FResult.MySeat, setting it to 2. Hosting leaves it as it was.
  if (wait.SetupDone() && !host) FResult.MySeat = 2;
  return wait.SetupDone();
}

}  // namespace dorvessa

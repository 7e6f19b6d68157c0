// TFAcc1's tabs 2 to 4: my results, the rating top ten and Qels.
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "FAcc1.h"
#include "UCountries.h"
#include "UAccountParts.h"
#include "UDialogParts.h"
#include "UAccountRules.h"
#include "URating.h"
#include "UWordsRows.h"

namespace dorvessa {

namespace {

using account::Caption;
using account::Command;
using account::NoConnect;
using account::Value;

}  // namespace

// Builds the results tab as caption/value pairs in the order of rows, then a note spanning both
// columns and a centred Refresh button. ShowResults fills FResultValues by index from its own
// values array, so the two lists must keep the same order and the same count of seven.
QWidget* TFAcc1::BuildResultsTab() {
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  const TWordRow rows[] = {Words::AccGamesPlayed, Words::AccBestResult, Words::Rating,
                           Words::AccCycles,      Words::GamesInCycle,  Words::Score,
                           Words::AccPlace};
  int r = 0;
  for (const TWordRow row : rows) {
    grid->addWidget(Caption(page, WordText(row)), r, 0);
    FResultValues.push_back(Value(page));
    grid->addWidget(FResultValues.back(), r++, 1);
  }
  FResultsNote = Value(page);
  grid->addWidget(FResultsNote, r++, 0, 1, 2);
  QPushButton* refresh = Command(page, FContext, Words::Refresh);
  connect(refresh, &QPushButton::clicked, this, [this] { RefreshRecordClick(); });
  grid->addLayout(CentredRow({refresh}), r, 0, 1, 2);
  // After the loop r is the button row, so r - 1 is the note row. With seven value rows (0 to 6),
  // the note sits on row 7 and the button on row 8. Row 7 takes the stretch, which keeps the
  // values packed at the top and the button at the bottom.
  grid->setRowStretch(r - 1, 1);
  return page;
}

void TFAcc1::ShowResults() {
  // There are three outcomes. When logged in and the game record answered, every value is shown.
  // When logged in but the record failed, the values are blank and the note shows NoConnect. When
  // logged out, everything is blank.
  const bool shown = FAccount.LoggedIn() && FAccount.Game.Ok;
  const TQelGame& g = FAccount.Game.Value;
  const QString values[] = {QString::number(g.Kon),
                            QString::number(g.Best),
                            QString::fromStdString(FormatRating2(0, g.Rating)).trimmed(),
                            QString::number(g.Sessions),
                            QString::number(g.KonL),
                            QString::number(g.Score),
                            FAccount.Place.Ok ? QString::number(FAccount.Place.Value) : QString()};
  for (std::size_t i = 0; i < FResultValues.size(); ++i)
    FResultValues[i]->setText(shown ? values[i] : QString());
  FResultsNote->setText(FAccount.LoggedIn() && !FAccount.Game.Ok ? NoConnect() : QString());
}

// Returns the seven values and then the note, joined by '|'. Logged out, all eight pieces are
// empty, which gives "|||||||" (seven bars).
QString TFAcc1::ResultsText() const {
  QStringList texts;
  for (const QLabel* l : FResultValues) texts << l->text();
  texts << FResultsNote->text();
  return texts.join(QLatin1Char('|'));
}

QWidget* TFAcc1::BuildTopTenTab() {
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  grid->setHorizontalSpacing(12);
  grid->setVerticalSpacing(2);
  // FTopRows[place - 1][column] holds the six cells in this order: place number, country, sex
  // sign, nick, city, rating. The place number is red for places 1 to 3. The note goes on grid row
  // 10 and the button on row 11, under the ten places.
  for (int place = 1; place <= 10; ++place) {
    std::vector<QLabel*> row;
    for (int column = 0; column < 6; ++column) {
      QLabel* cell = Value(page);
      if (column == 0) SetTextColour(cell, place <= 3 ? QColor(0xFF, 0, 0) : LabelColour);
      grid->addWidget(cell, place - 1, column);
      row.push_back(cell);
    }
    FTopRows.push_back(row);
  }
  FTopNote = Value(page);
  grid->addWidget(FTopNote, 10, 0, 1, 6);
  QPushButton* refresh = Command(page, FContext, Words::Refresh);
  connect(refresh, &QPushButton::clicked, this, [this] { RefreshTopTenClick(); });
  grid->addLayout(CentredRow({refresh}), 11, 0, 1, 6);
  return page;
}

// Rewrites all ten rows on every call. FAccount.TopTen.Value is read at indices 0 to 9 whether or
// not the read answered, so it must hold at least ten entries. The place number is always shown.
// The other cells are filled only when the list answered and the entry has a nick.
void TFAcc1::ShowTopTen() {
  for (int i = 0; i < 10; ++i) {
    const TQelTop10& t = FAccount.TopTen.Value[static_cast<std::size_t>(i)];
    const bool there = FAccount.TopTen.Ok && !t.Nick.empty();
    // A known code shows the country's name in the current language. An unknown code shows the raw
    // code converted from cp1251.
    const TCountry* country = CountryOfCode(t.Country);
    const QString texts[] = {
        QString::number(i + 1) + QLatin1Char('.'),
        there ? (country ? QtText(CountryName(*country, Language())) : QtFromCp1251(t.Country))
              : QString(),
        there ? QString(t.Sex == 'M' ? QChar(0x2642) : QChar(0x2640)) : QString(),
        there ? QtFromCp1251(t.Nick) : QString(),
        there ? QtFromCp1251(t.City).replace(QLatin1Char('_'), QLatin1Char(' ')) : QString(),
        there ? QString::fromStdString(FormatRating2(0, t.Rating)).trimmed() : QString()};
    for (int c = 0; c < 6; ++c) FTopRows[static_cast<std::size_t>(i)][static_cast<std::size_t>(c)]->setText(texts[c]);
  }
  // One failed read blanks every entry and shows the note in place of the list.
  FTopNote->setText(FAccount.TopTen.Ok ? QString() : NoConnect());
}

QWidget* TFAcc1::BuildQelsTab() {
  auto* page = new QWidget;
  // Row layout: 0 is the balance, 1 is Refresh and Add, 2 is the amount, 3 is the recipient, 4 is
  // Transfer. Row 5 takes the spare height.
  auto* grid = new QGridLayout(page);
  grid->addWidget(Caption(page, WordText(Words::LabelBalance)), 0, 0);
  FBalance = Value(page);
  grid->addWidget(FBalance, 0, 1);
  QPushButton* refresh = Command(page, FContext, Words::Refresh);
  connect(refresh, &QPushButton::clicked, this, [this] { RefreshQelsClick(); });
  QPushButton* add = Command(page, FContext, Words::AddQels);
  connect(add, &QPushButton::clicked, this, [this] { AddQelsClick(); });
  grid->addLayout(CentredRow({refresh, add}), 1, 0, 1, 2);
  grid->addWidget(Caption(page, WordText(Words::LabelAmount)), 2, 0);
  FAmount = new QSpinBox(page);
  // Caps what can be entered. Whether an amount may be sent is decided later by CheckTransfer.
  FAmount->setRange(0, 1000000);
  grid->addWidget(FAmount, 2, 1);
  grid->addWidget(Caption(page, WordText(Words::LabelRecipient)), 3, 0);
  FRecipient = new QLineEdit(WordText(Words::DefaultRecipient), page);
  // The recipient is limited to the length allowed for a nick.
  FRecipient->setMaxLength(AccountFieldLimit(TAccountField::Nick));
  grid->addWidget(FRecipient, 3, 1);
  QPushButton* transfer = Command(page, FContext, Words::TransferQels);
  connect(transfer, &QPushButton::clicked, this, [this] { TransferClick(); });
  grid->addLayout(CentredRow({transfer}), 4, 0, 1, 2);
  grid->setRowStretch(5, 1);
  return page;
}

void TFAcc1::ShowQels() {
  // The balance is the user record's R04 value, and it is blank when logged out.
  FBalance->setText(FAccount.LoggedIn() ? QString::number(FAccount.User.R04) : QString());
}

QString TFAcc1::BalanceText() const { return FBalance->text(); }

void TFAcc1::RefreshRecordClick() {
  // Refreshes first so the display shows the new answer. The same order is used in the two
  // handlers below.
  FAccount.RefreshRecord();
  ShowResults();
}

void TFAcc1::RefreshTopTenClick() {
  FAccount.RefreshTopTen();
  ShowTopTen();
}

void TFAcc1::RefreshQelsClick() {
  FAccount.RefreshQels();
  // Only a logged-in failure raises the notice. Logged out, the balance just turns blank.
  if (FAccount.LoggedIn() && !FAccount.Qels.Ok) Notice(WordText(Words::NoConnectExclaim));
  ShowQels();
}

void TFAcc1::TransferClick() {
  // Logged out, nothing happens and no message is shown.
  if (!FAccount.LoggedIn()) return;
  const int32_t amount = FAmount->value();
  const std::string recipient = Cp1251FromQt(FRecipient->text());
  // CheckTransfer runs before any question. NotEnough and Empty each show their message, redraw
  // the balance and stop. Only Ask goes on to the confirmation.
  switch (FAccount.CheckTransfer(amount)) {
    case TTransferCheck::NotEnough:
      Notice(WordText(Words::NotEnoughQels));
      return ShowQels();
    case TTransferCheck::Empty:
      Notice(WordText(Words::EmptyTransfer));
      return ShowQels();
    case TTransferCheck::Ask:
      break;
  }
  // The question uses the recipient as typed, for example: <question> "Nick" 50 <Qels>?. The
  // cp1251 copy above is the one sent.
  const QString question = WordText(Words::TransferQuestion) + QStringLiteral(" \"") +
                           FRecipient->text() + QStringLiteral("\" ") + QString::number(amount) +
                           QLatin1Char(' ') + WordText(Words::Qels) + QLatin1Char('?');
  // With no Ask prompt installed, or when the player declines, no transfer is made.
  if (!FPrompts.Ask || !FPrompts.Ask(this, question)) return;
  const TTransferResult result = FAccount.Transfer(recipient, amount);
  // Any result other than the three named ones shows the no-connection message. The balance is
  // redrawn whatever the outcome.
  Notice(WordText(result == TTransferResult::Done           ? Words::TransferDone
                  : result == TTransferResult::NoSuchMember ? Words::NoSuchMember
                  : result == TTransferResult::NotEnough    ? Words::NotEnoughQels
                                                            : Words::NoConnectExclaim));
  ShowQels();
}

}  // namespace dorvessa

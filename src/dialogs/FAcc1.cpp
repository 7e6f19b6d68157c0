/*
 * Builds the account dialog and runs the commands of its account tab. The constructor builds all
 * six tabs first and then fills them from the TAccount through ShowAll. Every command checks its
 * button, works through FAccount, reports through FPrompts and then shows the account again.
 * FieldsChanged runs on each edit: it sets the field lamps and enables Create and Log in.
 * ShowAccount locks or frees the fields from the logged-in state and from RatedGameOpen.
 * MessageBoxPrompts binds the prompts to message boxes, the desktop's URL opener and the
 * clipboard.
 */
#include "FAcc1.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>

#include "UAccountRules.h"
#include "UCountries.h"
#include "UDialogHeader.h"
#include "UDialogMessages.h"
#include "UDialogParts.h"
#include "UWordsRows.h"

namespace dorvessa {

namespace {

// FieldsChanged indexes this array with the lamp value minus one, so lamp 2 picks the yellow.
const QColor LampColours[] = {QColor(0xFF, 0x00, 0x00), QColor(0xE0, 0xC0, 0x00),
                              QColor(0x00, 0xB0, 0x00)};

// The payment page of the Qels refill.
const char* const PaymentPage = "https://qel.example.org/pay";

QLabel* Caption(QWidget* parent, TWordRow row) {
  auto* label = new QLabel(WordText(row), parent);
  SetTextColour(label, LabelColour);
  return label;
}

}  // namespace

// CopyText does nothing when the application has no clipboard.
TAccountPrompts MessageBoxPrompts() {
  TAccountPrompts p;
  p.Notice = [](QWidget* parent, const QString& text) { ShowInformationBox(parent, text); };
  p.Ask = [](QWidget* parent, const QString& text) { return AskYesNo(parent, text); };
  p.OpenUrl = [](const QString& url) { QDesktopServices::openUrl(QUrl(url)); };
  p.CopyText = [](const QString& text) {
    if (QClipboard* clipboard = QApplication::clipboard()) clipboard->setText(text);
  };
  return p;
}

// The tabs must exist before ShowAll, because the Show methods write into their widgets. The
// purple colours and the cursors are applied last so that they reach every child widget already
// built.
TFAcc1::TFAcc1(TAccount& account, bool forGame, const TDialogContext& context,
               TAccountPrompts prompts, std::string today, QWidget* parent)
    : QDialog(parent),
      FAccount(account),
      FForGame(forGame),
      FContext(context),
      FPrompts(std::move(prompts)),
      FToday(std::move(today)) {
  setModal(true);
  setWindowTitle(WordText(Words::Account));
  FHeader = new TDialogHeader(FContext, {"Acc1", "Acc"}, this);
  FHeader->SetTitle(WordText(Words::Account));
  FTabs = new QTabWidget(this);
  FTabs->setUsesScrollButtons(false);
  FTabs->setElideMode(Qt::ElideNone);
  FTabs->addTab(BuildAccountTab(), WordText(Words::Account));
  FTabs->addTab(BuildResultsTab(), WordText(Words::MyResults));
  FTabs->addTab(BuildTopTenTab(), WordText(Words::TopTen));
  FTabs->addTab(BuildQelsTab(), WordText(Words::Qels));
  FTabs->addTab(BuildCardTab(), WordText(Words::MyCard));
  FTabs->addTab(BuildLeaderTab(), WordText(Words::LeaderCard));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(12, 8, 12, 12);
  column->setSpacing(8);
  column->addWidget(FHeader);
  column->addWidget(FTabs);
  AddOkRow(this, column, FContext);
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  if (FContext.Look.PurpleDesign) UsePurpleTextColours(this);
  if (FContext.ApplyCursors) FContext.ApplyCursors(this);
  ShowAll();
}

QWidget* TFAcc1::BuildAccountTab() {
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  grid->setHorizontalSpacing(10);
  // Both arrays are in the same order: entry i gives row i its caption, the edit it fills and the
  // kind that sets its length limit.
  const std::pair<TWordRow, QLineEdit**> fields[] = {{Words::LabelNick, &FNick},
                                                     {Words::LabelPassword, &FPassword},
                                                     {Words::LabelCity, &FCity},
                                                     {Words::LabelEMail, &FEMail}};
  const TAccountField kinds[] = {TAccountField::Nick, TAccountField::Password,
                                 TAccountField::City, TAccountField::EMail};
  for (int i = 0; i < 4; ++i) {
    grid->addWidget(Caption(page, fields[i].first), i, 0);
    auto* edit = new QLineEdit(page);
    edit->setMaxLength(AccountFieldLimit(kinds[i]));
    // The edit is made wide enough for sixteen 'W' characters in its own font.
    edit->setMinimumWidth(QFontMetrics(edit->font()).horizontalAdvance(QString(16, 'W')));
    connect(edit, &QLineEdit::textChanged, this, [this] { FieldsChanged(); });
    *fields[i].second = edit;
    grid->addWidget(edit, i, 1);
    // The lamp is a filled circle; FieldsChanged gives it its colour.
    FLampLabels[i] = new QLabel(QStringLiteral("\u25CF"), page);
    grid->addWidget(FLampLabels[i], i, 2);
  }
  // Character 35 is '#', so a hidden password shows as a row of '#'.
  FPassword->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 35; }"));
  FContinent = new QComboBox(page);
  // Continents are numbered from 1, so a continent's item sits at combo box index continent minus
  // one.
  for (int c = 1; c <= ContinentCount; ++c) FContinent->addItem(WordText(ContinentRow(c)));
  FCountry = new QComboBox(page);
  FSex = new QComboBox(page);
  FSex->addItems({WordText(Words::Man), WordText(Words::Woman)});
  grid->addWidget(Caption(page, Words::LabelContinent), 4, 0);
  grid->addWidget(FContinent, 4, 1, 1, 2);
  grid->addWidget(Caption(page, Words::LabelCountry), 5, 0);
  grid->addWidget(FCountry, 5, 1, 1, 2);
  grid->addWidget(Caption(page, Words::LabelSex), 6, 0);
  grid->addWidget(FSex, 6, 1, 1, 2);
  grid->addWidget(Caption(page, Words::LabelRegistered), 7, 0);
  FRegistered = new QLabel(page);
  SetTextColour(FRegistered, ValueColour);
  grid->addWidget(FRegistered, 7, 1, 1, 2);
  FillCountries();
  connect(FContinent, &QComboBox::currentIndexChanged, this, [this] { FillCountries(); });

  FHide = new QCheckBox(WordText(Words::HidePassword), page);
  connect(FHide, &QCheckBox::toggled, this, [this](bool hide) {
    FPassword->setEchoMode(hide ? QLineEdit::Password : QLineEdit::Normal);
  });
  FRated = new QCheckBox(WordText(Words::PlayGlobalRating), page);
  // Only clicked is connected, not toggled, so the setChecked in ShowAccount never sends a request
  // to the account.
  connect(FRated, &QCheckBox::clicked, this, [this](bool rated) {
    FAccount.SetRated(rated);
    ShowAccount();
  });
  grid->addWidget(FHide, 8, 0, 1, 3);
  grid->addWidget(FRated, 9, 0, 1, 3);
  FCreate = MakeCommandButton(page, FContext);
  FCreate->setText(WordText(Words::CreateAccount));
  FLogIn = MakeCommandButton(page, FContext);
  FSave = MakeCommandButton(page, FContext);
  FSave->setText(WordText(Words::SaveButton));
  FDelete = MakeCommandButton(page, FContext);
  FDelete->setText(WordText(Words::DeleteButton));
  connect(FCreate, &QPushButton::clicked, this, [this] { CreateClick(); });
  connect(FLogIn, &QPushButton::clicked, this, [this] { LogInClick(); });
  connect(FSave, &QPushButton::clicked, this, [this] { SaveClick(); });
  connect(FDelete, &QPushButton::clicked, this, [this] { DeleteClick(); });
  grid->addLayout(CentredRow({FCreate, FLogIn}), 10, 0, 1, 3);
  grid->addLayout(CentredRow({FSave, FDelete}), 11, 0, 1, 3);
  return page;
}

void TFAcc1::FillCountries() {
  const int continent = FContinent->currentIndex() + 1;
  // The country box stays silent while it is cleared and refilled, so listeners never see the
  // passing empty or partial states.
  const QSignalBlocker block(FCountry);
  FCountry->clear();
  // i runs from 0 through CountryCount inclusive, and only an index for which CountryAt gives a
  // country adds an item.
  for (int i = 0; i <= CountryCount(continent); ++i)
    if (const TCountry* c = CountryAt(continent, i))
      FCountry->addItem(QtText(CountryName(*c, Language())));
  FCountry->setCurrentIndex(0);
}

std::string TFAcc1::Country2() const {
  // std::max turns the -1 of an empty country box into 0.
  return CountryCode(FContinent->currentIndex() + 1, std::max(0, FCountry->currentIndex()));
}

std::string TFAcc1::Country1() const {
  const TCountry* c = CountryAt(FContinent->currentIndex() + 1, std::max(0, FCountry->currentIndex()));
  // Gives "#" when the choices name no country.
  return c ? c->FShortName : "#";
}

void TFAcc1::FieldsChanged() {
  // The four texts are converted to Windows-1251 before they are checked, so length rules apply to
  // the bytes that will be stored.
  FLamps = CheckAccountFields(Cp1251FromQt(FNick->text()), Cp1251FromQt(FPassword->text()),
                              Cp1251FromQt(FCity->text()), Cp1251FromQt(FEMail->text()));
  const int lamps[4] = {FLamps.Nick, FLamps.Password, FLamps.City, FLamps.EMail};
  for (int i = 0; i < 4; ++i) SetTextColour(FLampLabels[i], LampColours[lamps[i] - 1]);
  const bool in = FAccount.LoggedIn();
  const bool open = !FAccount.RatedGameOpen;
  // While a rated game is open, neither Create nor Log in can be pressed, whatever the lamps show.
  FCreate->setEnabled(open && CanCreateAccount(in, FLamps));
  FLogIn->setEnabled(open && CanPressLogIn(in, FLamps));
}

void TFAcc1::ShowAccount() {
  const bool in = FAccount.LoggedIn();
  const bool open = !FAccount.RatedGameOpen;
  if (in) {
    // The edits are blocked while they are filled, so FieldsChanged runs once at the end instead
    // of once for each of the four texts.
    const QSignalBlocker a(FNick), b(FPassword), c(FCity), d(FEMail);
    FNick->setText(QtFromCp1251(FAccount.User.Nick));
    FPassword->setText(QtFromCp1251(FAccount.User.Pw));
    FCity->setText(QtFromCp1251(FAccount.User.City));
    FEMail->setText(QtFromCp1251(FAccount.User.EMail));
    if (const TCountry* country = CountryOfCode(FAccount.User.Country2)) {
      // The continent must be set first: its change refills the countries and resets the country
      // index to 0, and only then can the country index be set.
      FContinent->setCurrentIndex(country->FContinent - 1);
      FCountry->setCurrentIndex(country->FIndex);
    }
    // 'M' selects Man; any other value selects Woman.
    FSex->setCurrentIndex(FAccount.User.Sex == 'M' ? 0 : 1);
  }
  // The account's own fields are locked while the player is logged in.
  for (QWidget* w : std::initializer_list<QWidget*>{FNick, FPassword, FCity, FEMail, FContinent,
                                                     FCountry, FSex})
    w->setEnabled(!in);
  // The registration date shows "00.00.0000" while logged out.
  FRegistered->setText(QtFromCp1251(in ? FAccount.User.DateR : std::string("00.00.0000")));
  FRated->setEnabled(in && FForGame && open);
  // The box follows the account state (checked only at state 3), even while it is disabled.
  FRated->setChecked(FAccount.State == 3);
  FLogIn->setText(WordText(in ? Words::SignOut : Words::LoginToAccount));
  const bool exists = FAccount.UserFileExists();
  // Save needs a logged-in account with no user file yet. Delete needs only an existing user file.
  // Neither is allowed while a rated game is open.
  FSave->setEnabled(open && in && !exists);
  FDelete->setEnabled(open && exists);
  FieldsChanged();
}

void TFAcc1::ShowAll() {
  ShowAccount();
  ShowResults();
  ShowTopTen();
  ShowQels();
  ShowCard();
  ShowLeader();
}

// Without a Notice prompt the message is dropped.
void TFAcc1::Notice(const QString& text) {
  if (FPrompts.Notice) FPrompts.Notice(this, text);
}

void TFAcc1::CreateClick() {
  // The commands are public and can be called directly, so each one checks its own button before
  // it acts.
  if (!FCreate->isEnabled()) return;
  TQelUser typed;
  typed.Nick = Cp1251FromQt(FNick->text());
  typed.Pw = Cp1251FromQt(FPassword->text());
  typed.City = Cp1251FromQt(FCity->text());
  typed.EMail = Cp1251FromQt(FEMail->text());
  typed.Country1 = Country1();
  typed.Country2 = Country2();
  typed.Sex = FSex->currentIndex() == 0 ? 'M' : 'W';
  const TRegisterResult result = FAccount.Register(typed, FToday, FRated->isChecked());
  // Any result other than Created or NickTaken is reported as a failed creation.
  Notice(WordText(result == TRegisterResult::Created     ? Words::AccountCreated
                  : result == TRegisterResult::NickTaken ? Words::NickTaken
                                                         : Words::CouldNotCreateAccount));
  // All tabs are shown again, since registering changes the account that every tab reads.
  ShowAll();
}

void TFAcc1::LogInClick() {
  if (!FLogIn->isEnabled()) return;
  // The same button signs out when the player is logged in and logs in otherwise; only a failed
  // log-in is reported.
  if (FAccount.LoggedIn()) {
    FAccount.SignOut();
  } else if (!FAccount.LogIn(Cp1251FromQt(FNick->text()), Cp1251FromQt(FPassword->text()))) {
    Notice(WordText(Words::LoginFailed));
  }
  ShowAll();
}

void TFAcc1::SaveClick() {
  if (!FSave->isEnabled()) return;
  // Either way ShowAccount runs afterwards, so Save and Delete follow whether the user file now
  // exists.
  if (!FAccount.SaveUserFile()) Notice(WordText(Words::NoConnectExclaim));
  ShowAccount();
}

void TFAcc1::DeleteClick() {
  if (!FDelete->isEnabled()) return;
  FAccount.DeleteUserFile();
  ShowAccount();
}

// Copies the player's nick, a '#' and the refill word to the clipboard for the payment note,
// explains the payment, and then opens the payment page.
void TFAcc1::AddQelsClick() {
  if (!FAccount.LoggedIn()) return;
  if (FPrompts.CopyText)
    FPrompts.CopyText(QtFromCp1251(FAccount.User.Nick) + QLatin1Char('#') + WordText(Words::Refill));
  Notice(WordText(Words::PaymentComment) + QLatin1Char('\n') + WordText(Words::PaymentCredited));
  if (FPrompts.OpenUrl) FPrompts.OpenUrl(QString::fromLatin1(PaymentPage));
}

}  // namespace dorvessa

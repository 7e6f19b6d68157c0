/*
 * Edits a TPassport held by reference in a modal dialog, so each accepted change reaches the
 * caller's passport while the dialog is still open. A validator on each text box refuses
 * characters outside the passport set. Every textChanged runs Check, which grades both texts,
 * copies the valid ones into the passport, sets the two lamps and enables Ok. The sex buttons and
 * the continent and country boxes write the passport straight from their signals. A continent
 * change refills the country list and falls back to its first entry. done keeps the dialog open
 * while a text is invalid, and since Qt's reject also goes through done, Escape is held back too.
 */
#include "FServerInfo.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QValidator>
#include <QVBoxLayout>

#include "UCountries.h"
#include "UDialogHeader.h"
#include "UDialogParts.h"
#include "UWordsRows.h"

namespace dorvessa {

namespace {

// Refuses typed characters that may not stand in a passport text (a blank, "&", markup, a
// character the records' code page cannot hold); deleting always passes.
class TPassportValidator : public QValidator {
 public:
  TPassportValidator(int limit, QObject* parent) : QValidator(parent), FLimit(limit) {}
  State validate(QString& input, int&) const override {
    // An Invalid result makes QLineEdit refuse the edit. Any text longer than the limit, or with a
    // character outside code page 1251 or the passport set, is never shown.
    if (input.size() > FLimit || !IsCp1251Text(input)) return Invalid;
    for (const char ch : Cp1251FromQt(input))
      if (!IsPassportChar(static_cast<unsigned char>(ch))) return Invalid;
    // A one-character text stays editable, but it leaves hasAcceptableInput false.
    return input.size() >= 2 ? Acceptable : Intermediate;
  }

 private:
  int FLimit;
};

QLabel* Prompt(QWidget* parent, TWordRow row, const TDialogContext& context) {
  auto* label = new QLabel(WordText(row) + QLatin1Char(':'), parent);
  label->setFont(context.RoleFont(2, 15, true));
  SetTextColour(label, LabelColour);
  return label;
}

QLineEdit* TextBox(QWidget* parent, const std::string& value, int limit,
                   const TDialogContext& context) {
  auto* box = new QLineEdit(parent);
  box->setFont(context.RoleFont(2, 15, true));
  box->setMaxLength(limit);
  box->setValidator(new TPassportValidator(limit, box));
  box->setText(QtFromCp1251(value));
  // Minimum width is three quarters of limit wide letters. For a limit of 12, that is the width of
  // 9 "W"s.
  box->setMinimumWidth(QFontMetrics(box->font()).horizontalAdvance(QString(limit, 'W')) * 3 / 4);
  return box;
}

}  // namespace

TFormServerInfo::TFormServerInfo(TPassport& passport, const TDialogContext& context,
                                 QWidget* parent)
    : QDialog(parent), FPassport(passport), FContext(context) {
  setModal(true);
  setWindowTitle(WordText(Words::MyPassport));
  FHeader = new TDialogHeader(FContext, {"Pass", "Pass"}, this);
  FHeader->SetTitle(WordText(Words::MyPassport));

  QFrame* sheet = MakeSheet(this);
  auto* grid = new QGridLayout(sheet);
  grid->setContentsMargins(16, 12, 16, 12);
  grid->setHorizontalSpacing(10);
  grid->setVerticalSpacing(8);
  FName = TextBox(sheet, FPassport.Nick, static_cast<int>(PassportNickLimit), FContext);
  FCity = TextBox(sheet, FPassport.City, static_cast<int>(PassportCityLimit), FContext);
  FNameLampLabel = MakeLamp();
  FCityLampLabel = MakeLamp();
  grid->addWidget(Prompt(sheet, Words::LabelNick, FContext), 0, 0);
  grid->addWidget(FName, 0, 1);
  grid->addWidget(FNameLampLabel, 0, 2);
  grid->addWidget(Prompt(sheet, Words::LabelCity, FContext), 1, 0);
  grid->addWidget(FCity, 1, 1);
  grid->addWidget(FCityLampLabel, 1, 2);

  FMan = new QRadioButton(WordText(Words::Man), sheet);
  FWoman = new QRadioButton(WordText(Words::Woman), sheet);
  for (QRadioButton* b : {FMan, FWoman}) {
    b->setFont(FContext.RoleFont(2, 15, true));
    SetTextColour(b, LabelColour);
  }
  auto* sexes = new QButtonGroup(this);
  sexes->addButton(FMan);
  sexes->addButton(FWoman);
  (FPassport.Sex == 'W' ? FWoman : FMan)->setChecked(true);
  auto* sexRow = new QHBoxLayout;
  sexRow->addWidget(FMan);
  sexRow->addWidget(FWoman);
  sexRow->addStretch(1);
  grid->addLayout(sexRow, 2, 1, 1, 2);
  // Only FWoman is connected. In the exclusive group, toggling either button toggles FWoman, so
  // this one handler records both choices.
  connect(FWoman, &QRadioButton::toggled, this,
          [this](bool woman) { FPassport.Sex = woman ? 'W' : 'M'; });

  FContinent = new QComboBox(sheet);
  FCountry = new QComboBox(sheet);
  for (QComboBox* box : {FContinent, FCountry}) {
    box->setFont(FContext.RoleFont(2, 14, true));
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  }
  for (int c = 1; c <= ContinentCount; ++c) FContinent->addItem(WordText(ContinentRow(c)), c);
  const TCountry* current = CountryOfCode(FPassport.Country);
  // An unknown country code opens on continent 1 and its first entry. CountryChosen then writes
  // that entry's code into the passport at once.
  const int continent = current ? current->FContinent : 1;
  FContinent->setCurrentIndex(continent - 1);
  FillCountries(continent);
  FCountry->setCurrentIndex(current ? current->FIndex : 0);
  if (!current) CountryChosen();
  grid->addWidget(Prompt(sheet, Words::LabelContinent, FContext), 3, 0);
  grid->addWidget(FContinent, 3, 1, 1, 2);
  grid->addWidget(Prompt(sheet, Words::LabelCountry, FContext), 4, 0);
  grid->addWidget(FCountry, 4, 1, 1, 2);
  // activated fires only on a user's choice, not on setCurrentIndex. The programmatic selections
  // here therefore do not write the passport twice.
  connect(FContinent, &QComboBox::activated, this, [this](int index) {
    FillCountries(index + 1);
    FCountry->setCurrentIndex(0);
    CountryChosen();
  });
  connect(FCountry, &QComboBox::activated, this, [this] { CountryChosen(); });

  // Unlike textEdited, textChanged also fires on setText, so any change to the texts is
  // re-checked.
  connect(FName, &QLineEdit::textChanged, this, [this] { Check(); });
  connect(FCity, &QLineEdit::textChanged, this, [this] { Check(); });

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(12, 8, 12, 12);
  column->setSpacing(8);
  column->addWidget(FHeader);
  column->addWidget(sheet);
  FOk = AddOkRow(this, column, FContext);
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  // Check runs after AddOkRow so FOk exists, and it sets the lamps for the starting texts.
  Check();
}

QLabel* TFormServerInfo::MakeLamp() {
  auto* lamp = new QLabel(this);
  lamp->setFixedSize(24, 24);
  return lamp;
}

void TFormServerInfo::ShowLamp(QLabel* lamp, TPassportCheck check) {
  const char* name = check == TPassportCheck::Invalid  ? "LampR24"
                     : check == TPassportCheck::Cyrillic ? "LampY24"
                                                         : "LampG24";
  const QImage picture = FContext.Picture(name);
  if (!picture.isNull()) {
    lamp->setPixmap(QPixmap::fromImage(picture));
    return;
  }
  // Without the pictures a drawn dot of the lamp's colour.
  QPixmap dot(24, 24);
  dot.fill(Qt::transparent);
  QPainter p(&dot);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(check == TPassportCheck::Invalid    ? QColor(0xE0, 0x20, 0x20)
             : check == TPassportCheck::Cyrillic ? QColor(0xF0, 0xD0, 0x20)
                                                 : QColor(0x20, 0xC0, 0x40));
  p.setPen(QColor(0x40, 0x40, 0x40));
  // A 17-pixel circle offset by 3.5 fills the 24-pixel square evenly (3.5 + 17 + 3.5 = 24). The
  // half pixel keeps the one-pixel outline sharp.
  p.drawEllipse(QRectF(3.5, 3.5, 17, 17));
  p.end();
  lamp->setPixmap(dot);
}

void TFormServerInfo::FillCountries(int continent) {
  FCountry->clear();
  // The loop runs from 0 to CountryCount inclusive. Entry 0 is shown as "Unknown", and each item's
  // data is its country index i.
  for (int i = 0; i <= CountryCount(continent); ++i)
    if (const TCountry* country = CountryAt(continent, i))
      FCountry->addItem(i == 0 ? WordText(Words::CountryUnknown)
                               : QtText(CountryName(*country, Language())),
                        i);
}

void TFormServerInfo::CountryChosen() {
  const int continent = FContinent->currentIndex() + 1;
  // currentIndex is -1 on an empty list, so it is clamped to entry 0.
  const int index = std::max(0, FCountry->currentIndex());
  FPassport.Country = CountryCode(continent, index);
}

void TFormServerInfo::Check() {
  const std::string name = Cp1251FromQt(FName->text());
  const std::string city = Cp1251FromQt(FCity->text());
  FNameCheck = CheckPassportText(name, PassportNickLimit);
  FCityCheck = CheckPassportText(city, PassportCityLimit);
  // An invalid text leaves the passport's earlier value in place. A valid one is cut to the limit.
  if (FNameCheck != TPassportCheck::Invalid) FPassport.Nick = name.substr(0, PassportNickLimit);
  if (FCityCheck != TPassportCheck::Invalid) FPassport.City = city.substr(0, PassportCityLimit);
  ShowLamp(FNameLampLabel, FNameCheck);
  ShowLamp(FCityLampLabel, FCityCheck);
  // FOk is still null until AddOkRow has run.
  if (FOk)
    FOk->setEnabled(FNameCheck != TPassportCheck::Invalid && FCityCheck != TPassportCheck::Invalid);
}

// Overriding done blocks Ok, Cancel and Escape while a text is invalid. Focus goes to the name
// first, then to the city.
void TFormServerInfo::done(int result) {
  if (FNameCheck == TPassportCheck::Invalid) {
    FName->setFocus();
    return;
  }
  if (FCityCheck == TPassportCheck::Invalid) {
    FCity->setFocus();
    return;
  }
  QDialog::done(result);
}

void OpenPassportDialog(QWidget* parent, TPassport& passport, const TDialogContext& context) {
  TFormServerInfo form(passport, context, parent);
  form.exec();
}

}  // namespace dorvessa

/*
 * A modal chat window built around a 15 s QTimer. ShowList reads through TChatLink, and BuildRows
 * replaces the message rows and records them in FShown. SendInput sends the input line, locks the
 * input until the next tick, marks the sent number as seen and saves the chat file. TimerTick
 * lifts that lock, re-enables the bottom check box and reads again. Both check boxes write
 * straight into the shared TChatFile and save it.
 */
#include "FChat.h"

#include <QCheckBox>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTime>
#include <QVBoxLayout>

#include "UCountries.h"
#include "UDialogHeader.h"
#include "UDialogParts.h"
#include "UWordsRows.h"

namespace dorvessa {

namespace {

const QColor NumberColour(0xFF, 0x00, 0x00);
const QColor HeadColour(0x80, 0x00, 0x00);
const QColor TextColour(0x00, 0x00, 0x80);
constexpr int ListWidth = 560;
// 15000 ms, which is the 15 s refresh and input lock.
constexpr int RefreshMs = 15000;

// The label belongs to parent, so it is deleted with the row or list that holds it.
QLabel* PlainLabel(QWidget* parent, const QString& text, const QFont& font, const QColor& colour) {
  auto* label = new QLabel(parent);
  label->setTextFormat(Qt::PlainText);  // a message is never read as markup
  label->setText(text);
  label->setFont(font);
  SetTextColour(label, colour);
  return label;
}

// A known code gives the country's short name with underscores as blanks. An unknown code goes
// through ChatDisplayText, so it gets the same control-character filtering as the rest of the
// message.
QString CountryText(const std::string& code) {
  if (const TCountry* country = CountryOfCode(code)) {
    QString name = QtText(country->FShortName);
    name.replace(QLatin1Char('_'), QLatin1Char(' '));
    return name;
  }
  return ChatDisplayText(code);
}

}  // namespace

QString ChatDisplayText(std::string_view cp1251) {
  QString text = QtFromCp1251(cp1251);
  QString out;
  int run = 0;
  for (const QChar c : text) {
    // Catches C0 controls, DEL, the C1 range 0x80 to 0x9F and Unicode format characters such as
    // direction marks.
    const bool control = c.unicode() < 0x20 || c.unicode() == 0x7F ||
                         (c.unicode() >= 0x80 && c.unicode() < 0xA0) ||
                         c.category() == QChar::Other_Format;
    out += control ? QChar(QLatin1Char('?')) : c;
    // run counts non-space characters since the last space, including replaced ones. A tab or
    // newline becomes '?' but still resets run, because the original character is a space.
    run = c.isSpace() ? 0 : run + 1;
    // Inserts a zero-width space after every 20th character of a run. A 45-letter word gets breaks
    // after its 20th and 40th letters.
    if (run == 20) {
      out += QChar(0x200B);
      run = 0;
    }
  }
  return out;
}

TFormChat::TFormChat(TChatLink& link, TPassport& passport, TChatFile& file,
                     std::filesystem::path chatFile, int32_t seenBefore,
                     const TDialogContext& context, QWidget* parent)
    : QDialog(parent),
      FLink(link),
      FPassport(passport),
      FFile(file),
      FChatFile(std::move(chatFile)),
      FContext(context),
      FSeenBefore(seenBefore) {
  setModal(true);
  setWindowTitle(WordText(Words::QelGamesChat));
  FHeader = new TDialogHeader(FContext, {"Chat", "Chat"}, this);
  FHeader->SetTitle(WordText(Words::QelGamesChat));

  QFrame* sheet = MakeSheet(this);
  auto* sheetColumn = new QVBoxLayout(sheet);
  sheetColumn->setContentsMargins(12, 8, 12, 8);
  FList = new QWidget(sheet);
  FList->setFixedWidth(ListWidth);
  FListColumn = new QVBoxLayout(FList);
  FListColumn->setContentsMargins(0, 0, 0, 0);
  FListColumn->setSpacing(1);
  // Sits first in the list column and stays hidden. ShowList shows it when a read fails.
  FNoConnect = PlainLabel(FList, WordText(Words::NoConnect), FContext.RoleFont(2, 16, true),
                          NumberColour);
  FNoConnect->setAlignment(Qt::AlignCenter);
  FNoConnect->hide();
  FListColumn->addWidget(FNoConnect);
  sheetColumn->addWidget(FList);
  sheetColumn->addStretch(1);

  // The input and the choices stand on paper of their own, readable in every look.
  QFrame* inputSheet = MakeSheet(this);
  FInput = new QLineEdit(inputSheet);
  FInput->setMaxLength(static_cast<int>(ChatTextLimit));
  FInput->setFont(FContext.RoleFont(2, 14, true));
  FSend = MakeCommandButton(inputSheet, FContext);
  FSend->setText(WordText(Words::SendButton));
  auto* inputRow = new QHBoxLayout;
  inputRow->addWidget(FInput, 1);
  inputRow->addWidget(FSend);
  connect(FInput, &QLineEdit::returnPressed, this, [this] { SendInput(); });
  connect(FSend, &QPushButton::clicked, this, [this] { SendInput(); });

  FBottom = new QCheckBox(WordText(Words::LastMessageAtBottom), inputSheet);
  FAutoOpen = new QCheckBox(WordText(Words::OpenOnNewMessage), inputSheet);
  for (QCheckBox* box : {FBottom, FAutoOpen}) {
    box->setFont(FContext.RoleFont(2, 14, true));
    SetTextColour(box, LabelColour);
  }
  FBottom->setChecked(FFile.AtBottom);
  FAutoOpen->setChecked(FFile.AutoOpen);
  // The list is reordered at once. The box stays disabled until TimerTick re-enables it.
  connect(FBottom, &QCheckBox::toggled, this, [this](bool on) {
    FFile.AtBottom = on;
    SaveFile();
    ShowList();
    FBottom->setEnabled(false);  // until the next tick
  });
  connect(FAutoOpen, &QCheckBox::toggled, this, [this](bool on) {
    FFile.AutoOpen = on;
    SaveFile();
  });

  FPersonal = MakeCommandButton(this, FContext);
  FPersonal->setText(WordText(Words::PersonalData));
  FClose = MakeCommandButton(this, FContext);
  FClose->setText(WordText(Words::CloseButton));
  for (QPushButton* b : {FSend, FPersonal, FClose})
    b->setMinimumWidth(QFontMetrics(b->font()).horizontalAdvance(b->text()) + 40);
  // Keeps the dialog from turning Enter into a click of one of these buttons. In the input line,
  // Enter is handled by returnPressed.
  FClose->setAutoDefault(false);
  FPersonal->setAutoDefault(false);
  FSend->setAutoDefault(false);
  connect(FPersonal, &QPushButton::clicked, this, [this] {
    // The passport may have changed in that dialog, so input enabling is checked again.
    FLink.EditPassport(this, FPassport);
    EnableInput();
  });
  connect(FClose, &QPushButton::clicked, this, &QDialog::accept);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(12, 8, 12, 12);
  column->setSpacing(8);
  column->addWidget(FHeader);
  column->addWidget(sheet);
  auto* inputColumn = new QVBoxLayout(inputSheet);
  inputColumn->setContentsMargins(12, 8, 12, 8);
  inputColumn->addLayout(inputRow);
  inputColumn->addWidget(FBottom);
  inputColumn->addWidget(FAutoOpen);
  column->addWidget(inputSheet);
  column->addLayout(CentredRow({FPersonal, FClose}));
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  FTimer.setInterval(RefreshMs);
  connect(&FTimer, &QTimer::timeout, this, [this] { TimerTick(); });
  FTimer.start();
  // Enables the input and reads once at once, so the window does not wait for the first tick.
  EnableInput();
  ShowList();
}

void TFormChat::EnableInput() {
  const bool ready = PassportReady(FPassport);
  // Needs both a ready passport and no send since the last tick.
  FInput->setEnabled(ready && !FJustSent);
  FSend->setEnabled(ready && !FJustSent);
}

void TFormChat::TimerTick() {
  FJustSent = false;
  FBottom->setEnabled(true);
  EnableInput();
  ShowList();
}

void TFormChat::SaveFile() { WriteChatFile(FChatFile, FFile); }

void TFormChat::ShowList() {
  // A failed read shows NoConnect and empties the list, but keeps the previous FNewest. ChatLines
  // receives FSeenBefore to set the new marks and AtBottom to set the order.
  const TChatRead read = FLink.Read();
  FNoConnect->setVisible(!read.Ok);
  BuildRows(read.Ok ? ChatLines(read.Table, FSeenBefore, FFile.AtBottom)
                    : std::vector<TChatLine>{});
  if (read.Ok) FNewest = read.Newest;
}

void TFormChat::BuildRows(const std::vector<TChatLine>& lines) {
  // Deleting a row also deletes its labels, so the pointers in FShown from the last build are
  // dropped along with it.
  for (QWidget* row : FRows) {
    FListColumn->removeWidget(row);
    delete row;
  }
  FRows.clear();
  FShown.clear();
  const QFont headFont = FContext.RoleFont(2, 13, true);
  const QFont textFont = FContext.RoleFont(2, 14, true);
  // Loaded once per rebuild and shared by every row.
  const QImage newMark = FContext.Picture("GNew");
  for (const TChatLine& line : lines) {
    auto* row = new QWidget(FList);
    auto* rowColumn = new QVBoxLayout(row);
    rowColumn->setContentsMargins(0, 2, 0, 2);
    rowColumn->setSpacing(0);
    auto* top = new QHBoxLayout;
    top->setSpacing(6);
    top->addWidget(PlainLabel(row, QString::number(line.Number) + QLatin1Char('.'), headFont,
                              NumberColour));
    top->addWidget(PlainLabel(row, CountryText(line.Country), headFont, HeadColour));
    // 'M' gets the man's face and any other byte the woman's. With no picture, the sex cell is
    // left out.
    const QImage face = FContext.Picture(line.Sex == 'M' ? "FaceMan16" : "FaceWoman16");
    if (!face.isNull()) {
      auto* sex = new QLabel(row);
      sex->setPixmap(QPixmap::fromImage(face));
      top->addWidget(sex);
    }
    const QString head = ChatDisplayText(line.City) + QStringLiteral(" : ") +
                         ChatDisplayText(line.Stamp) + QLatin1Char(' ') +
                         ChatDisplayText(line.Version) + QStringLiteral(" : ") +
                         ChatDisplayText(line.Nick);
    QLabel* headLabel = PlainLabel(row, head, headFont, HeadColour);
    headLabel->setWordWrap(true);
    top->addWidget(headLabel, 1);
    // The mark is drawn only when the picture exists, but FShown records New either way.
    if (line.New && !newMark.isNull()) {
      auto* mark = new QLabel(row);
      mark->setPixmap(QPixmap::fromImage(newMark));
      top->addWidget(mark);
    }
    rowColumn->addLayout(top);
    QLabel* text = PlainLabel(row, ChatDisplayText(line.Text), textFont, TextColour);
    text->setWordWrap(true);
    rowColumn->addWidget(text);
    FListColumn->addWidget(row);
    FRows.push_back(row);
    FShown.push_back({line.Number, headLabel, text, line.New});
  }
}

void TFormChat::SendInput() {
  // Ignored while the input is disabled, for example during the lock after a send, or when the
  // input is empty.
  if (!FInput->isEnabled() || FInput->text().isEmpty()) return;
  // The stamp uses the local time as HH:mm and the date as dd.MM.yyyy. The game name is always
  // English, whatever the interface language.
  const std::string stamp =
      ChatStamp(QTime::currentTime().toString(QStringLiteral("HH:mm")).toStdString(),
                QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")).toStdString(),
                Text(Words::GameName, LanguageEnglish));
  const TChatSend sent = FLink.Send(FPassport, Cp1251FromQt(FInput->text()), stamp);
  // On failure the text stays in the input and no lock is set.
  if (!sent.Ok) {
    FLink.ShowNotice(this, WordText(Words::CantSendMessage));
    return;
  }
  FInput->clear();
  FJustSent = true;
  EnableInput();
  // Marks the player's own message as seen and saves that, then reads the list again.
  FFile.Seen = sent.Number;
  FNewest = sent.Number;
  SaveFile();
  ShowList();
}

}  // namespace dorvessa

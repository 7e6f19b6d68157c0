/*
 * Builds the game's message texts by joining word-table rows, and builds and runs the boxes that
 * show them. MakeMessageBox is the one place a box is set up: its title, icon and skinned buttons,
 * and which button is the default and escape button, depend on the kind. Ask and Show only execute
 * that box, and Ask reads the role of the clicked button. The public Ask... and Show... functions
 * pair a text builder with a kind. The records helpers show nothing for an empty message, or for a
 * write that succeeded or was skipped.
 */
#include "UDialogMessages.h"

#include <QAbstractButton>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>

#include <algorithm>

#include "UDialogKit.h"
#include "UDialogParts.h"
#include "UWordsRows.h"

namespace dorvessa {

namespace {

QString Lines(const QString& first, const QString& second) {
  return first + QLatin1Char('\n') + second;
}

// The word-table row a records word names ("WordsA4" 28, "Single" 4).
TWordRow RowOfRecordsWord(TRecordsWord word) {
  const TRecordsWordRow named = WordRowOf(word);
  // Scans every table from the first enumerator up to Single and compares names, so Single must be
  // the last table searched. A name matching no table gives a default-constructed row.
  for (int t = 0; t <= static_cast<int>(TWordTable::Single); ++t) {
    const auto table = static_cast<TWordTable>(t);
    if (TableName(table) == named.Table) return TWordRow{table, static_cast<uint16_t>(named.Index)};
  }
  return TWordRow{};
}

bool Ask(QWidget* parent, const QString& text) {
  const auto box = MakeMessageBox(parent, TBoxKind::Question, text);
  box->exec();
  QAbstractButton* clicked = box->clickedButton();
  // A box closed without a clicked button counts as No, just like the No button itself.
  return clicked && box->buttonRole(clicked) == QMessageBox::YesRole;
}

// A skinned button of a message box in the grey looks' colours, added with its role.
QAbstractButton* AddBoxButton(QMessageBox& box, const QString& text, QMessageBox::ButtonRole role) {
  // The button is created without a parent; addButton puts it into the box, which then owns it.
  auto* button = new TQelCardsButton(text);
  QFont font = button->font();
  font.setBold(true);
  button->setFont(font);
  button->setMinimumWidth(90);
  button->setFixedHeight(30);
  // Message boxes get no dialog context, so they always take the grey-look colours: purple and the
  // new button look both off.
  StyleCommandButton(button, false, false);
  box.addButton(button, role);
  return button;
}

void Show(QWidget* parent, TBoxKind kind, const QString& text) {
  MakeMessageBox(parent, kind, text)->exec();
}

}  // namespace

QString AbandonQuestionText() {
  return Lines(WordText(Words::LeaveToMenuQuestion), WordText(Words::AllDataLost));
}

QString LeaveGameQuestionText() {
  return WordText(Words::LeaveGameQuestion) + QLatin1Char(' ') + WordText(Words::AllDataLost);
}

QString HelpExcuseText() {
  return Lines(WordText(Words::Excuse), WordText(Words::HelpNotTranslated));
}

QString NameChangedText(const QString& name) {
  return Lines(WordText(Words::NameChanged), WordText(Words::NewNameColon) + name);
}

QString RepeatResultText() {
  return WordText(Words::CantWriteResult) + QLatin1Char(' ') + WordText(Words::RepeatQuestion);
}

QString MissingLibraryText(const QString& fileName) {
  return WordText(Words::CantFindFile) + QLatin1Char(' ') + fileName;
}

QString RecordsMessageText(const TRecordsMessage& message) {
  QString text;
  for (const TMessagePart& part : message.Parts) {
    // Parts are joined in order with no separators. Word parts go through the current word table,
    // path parts through the file-system encoding, and all other literals are decoded as cp1251
    // record text.
    if (part.IsWord)
      text += WordText(RowOfRecordsWord(part.Word));
    else if (part.IsPath)
      text += QFile::decodeName(QByteArray::fromStdString(part.Literal));
    else
      text += QtFromCp1251(part.Literal);
  }
  // Runs again on the joined text, so an LF CR pair split across two parts also collapses.
  text.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
  return text;
}

std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* parent, TBoxKind kind, const QString& text) {
  auto box = std::make_unique<QMessageBox>(parent);
  box->setWindowTitle(kind == TBoxKind::Attention ? WordText(Words::Attention)
                                                  : WordText(Words::GameName));
  box->setText(text);
  if (kind == TBoxKind::Attention) {
    // The label's own font (a style sheet font came too late for the box's sizing, and the
    // file name was cut off in the longer languages).
    if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
      // The label is found by Qt's internal object name; if no label matches, the box keeps its
      // default font and width.
      QFont font(QStringLiteral("Comic Sans MS"));
      font.setPixelSize(20);
      label->setFont(font);
      // The width starts at 320 and takes the widest line's advance plus 8, capped at 700. A
      // 500-pixel line gives 508; a 900-pixel line gives 700.
      int widest = 320;
      for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, QFontMetrics(font).horizontalAdvance(line) + 8);
      label->setMinimumWidth(std::min(widest, 700));
    }
  }
  switch (kind) {
    case TBoxKind::Error:
      box->setIcon(QMessageBox::Critical);
      break;
    case TBoxKind::Warning:
    case TBoxKind::Attention:
      box->setIcon(QMessageBox::Warning);
      break;
    case TBoxKind::Information:
      box->setIcon(QMessageBox::Information);
      break;
    case TBoxKind::Question:
      box->setIcon(QMessageBox::Question);
      break;
  }
  if (kind == TBoxKind::Question) {
    AddBoxButton(*box, WordText(Words::YesButton), QMessageBox::YesRole);
    QAbstractButton* no = AddBoxButton(*box, WordText(Words::NoButton), QMessageBox::NoRole);
    // No is both default and escape button, so Enter and Escape both answer No. The cast is needed
    // because setDefaultButton takes a QPushButton.
    box->setDefaultButton(static_cast<QPushButton*>(no));
    box->setEscapeButton(no);
  } else {
    // A single OK button serves as default and escape button, so Enter and Escape both close the
    // box.
    QAbstractButton* ok = AddBoxButton(*box, WordText(Words::OkButton), QMessageBox::AcceptRole);
    box->setDefaultButton(static_cast<QPushButton*>(ok));
    box->setEscapeButton(ok);
  }
  return box;
}

bool AskYesNo(QWidget* parent, const QString& text) {
  return Ask(parent, text);
}
bool AskAbandonGame(QWidget* parent) {
  return Ask(parent, AbandonQuestionText());
}
bool AskLeaveGame(QWidget* parent) {
  return Ask(parent, LeaveGameQuestionText());
}
bool AskRepeatResult(QWidget* parent) {
  return Ask(parent, RepeatResultText());
}

void ShowErrorBox(QWidget* parent, const QString& text) {
  Show(parent, TBoxKind::Error, text);
}
void ShowAttentionBox(QWidget* parent, const QString& text) {
  Show(parent, TBoxKind::Attention, text);
}
void ShowInformationBox(QWidget* parent, const QString& text) {
  Show(parent, TBoxKind::Information, text);
}
void ShowHelpExcuse(QWidget* parent) {
  ShowInformationBox(parent, HelpExcuseText());
}
void ShowNameChanged(QWidget* parent, const QString& name) {
  ShowInformationBox(parent, NameChangedText(name));
}

void ShowMissingLibrary(QWidget* parent, const QString& fileName) {
  ShowAttentionBox(parent, MissingLibraryText(fileName));
}

void ShowLogInFirst(QWidget* parent) {
  ShowInformationBox(parent, WordText(Words::LogInToYourAccount));
}

void ShowRecordsMessage(QWidget* parent, const TRecordsMessage& message) {
  if (message.Empty()) return;
  // IsError picks the error box; every other non-empty message shows as a warning.
  Show(parent, message.IsError ? TBoxKind::Error : TBoxKind::Warning, RecordsMessageText(message));
}

void ShowWriteOutcome(QWidget* parent, const TWriteOutcome& outcome) {
  // Only a write that neither succeeded nor was skipped reaches ShowRecordsMessage, which still
  // shows nothing for an empty message.
  if (outcome.Ok || outcome.Skipped) return;
  ShowRecordsMessage(parent, outcome.Message);
}

}  // namespace dorvessa

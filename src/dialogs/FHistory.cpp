/*
 * Shows a modal window with the history files on the left and the rows of the chosen file in a
 * seven-column, read-only table. The constructor builds the widgets, then ApplyLanguage sets the
 * column titles and sizes the table, and FillFiles lists the files and selects one. Selecting a
 * file, whether by FillFiles or by the user, calls ShowFile, which reads the file and fills the
 * table. PaintRows then colours the text by game kind and marks the current row. ChosenFile lives
 * at namespace scope, so a choice carries over to later openings in the same run until
 * ForgetChoice clears it.
 */
#include "FHistory.h"

#include <algorithm>

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include "UDialogHeader.h"
#include "UDialogParts.h"
#include "UHistory.h"
#include "UWordsRows.h"

namespace dorvessa {

namespace {

// The file chosen in this run; 0 before the window was first used.
int ChosenFile = 0;

// The designed minimum widths, in the order of the column titles set in ApplyLanguage.
constexpr int ColumnWidths[] = {45, 65, 210, 45, 55, 55, 80};
// The table's height is fixed to show this many rows.
constexpr int VisibleRows = 14;

QString Trimmed(const std::string& column) {
  return QtFromCp1251(column).trimmed();
}

// Any letter other than N, A or T, including 'L', counts as a local game.
TWordRow KindRow(char kind) {
  switch (kind) {
    case 'N':
      return Words::KindNet;
    case 'A':
      return Words::Account;
    case 'T':
      return Words::KindTourney;
    default:
      return Words::KindLocal;
  }
}

// Local and unknown kinds keep the palette's normal text colour.
QColor KindColour(char kind, const QColor& normal) {
  switch (kind) {
    case 'N':
      return QColor(0x00, 0x80, 0x00);
    case 'A':
      return QColor(0xFF, 0x00, 0x00);
    case 'T':
      return QColor(0x00, 0x00, 0xFF);
    default:
      return normal;
  }
}

}  // namespace

// With 0 stored, the next FillFiles selects the last file in the list.
void TFHistory::ForgetChoice() {
  ChosenFile = 0;
}

TFHistory::TFHistory(std::string programDir, std::string clubBase, const TDialogContext& context,
                     QWidget* parent)
    : QDialog(parent),
      FProgramDir(std::move(programDir)),
      FClubBase(std::move(clubBase)),
      FContext(context) {
  setModal(true);
  FHeader = new TDialogHeader(FContext, {"History", "History"}, this);

  FFiles = new QListWidget(this);
  FFiles->setFont(FContext.RoleFont(2, 13));
  FFiles->setFixedWidth(
      QFontMetrics(FFiles->font()).horizontalAdvance(QStringLiteral("File I0000 00.00.0000")) + 40);
  // The row is −1 while the list is being cleared. The "no files" item carries no number, so toInt
  // gives 0 and is ignored, and a file already shown is not read again.
  connect(FFiles, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row < 0) return;
    const int number = FFiles->item(row)->data(Qt::UserRole).toInt();
    if (number <= 0 || number == FShown) return;
    ChosenFile = number;
    ShowFile(number);
  });

  FTable = new QTableWidget(this);
  FTable->setFont(FContext.RoleFont(2, 13));
  FTable->setColumnCount(7);
  FTable->setSelectionMode(QAbstractItemView::NoSelection);
  FTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
  FTable->verticalHeader()->hide();
  FTable->verticalHeader()->setDefaultSectionSize(QFontMetrics(FTable->font()).height() + 6);
  FTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  FTable->horizontalHeader()->setHighlightSections(false);
  FTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  FTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  FTable->setWordWrap(false);
  const bool purple = FHeader->Design() == TDialogDesign::Purple;
  FTable->horizontalHeader()->setStyleSheet(
      purple ? QStringLiteral("QHeaderView::section { background: #8800E2; color: #FFFF00;"
                              " border: 1px solid #6A00B0; padding: 2px; font-weight: bold; }")
             : QStringLiteral("QHeaderView::section { background: #E6E6FF; color: #800000;"
                              " border: 1px solid #B8B8D8; padding: 2px; font-weight: bold; }"));
  // Repaints when the current cell moves, so the highlight follows it.
  connect(FTable, &QTableWidget::currentCellChanged, this, [this] { PaintRows(); });

  auto* row = new QHBoxLayout;
  row->setSpacing(8);
  row->addWidget(FFiles);
  row->addWidget(FTable, 1);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(12, 8, 12, 12);
  column->setSpacing(8);
  column->addWidget(FHeader);
  column->addLayout(row);
  FOk = AddOkRow(this, column, FContext);
  // The window takes its layout's size and cannot be resized.
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  ApplyLanguage();
  FillFiles();
}

void TFHistory::ApplyLanguage() {
  setWindowTitle(WordText(Words::HistoryOfGames));
  FHeader->SetTitle(WordText(Words::HistoryOfGames));
  const TWordRow titles[] = {Words::ColumnTime, Words::ColumnDate, Words::ColumnPlayer,
                             Words::Games,      Words::Result,     Words::Rating,
                             Words::ColumnType};
  QStringList texts;
  for (const TWordRow& title : titles) texts << WordText(title);
  FTable->setHorizontalHeaderLabels(texts);
  // The designed widths, widened where a language's column title needs more.
  QFont bold = FTable->font();
  bold.setBold(true);
  const QFontMetrics metrics(bold);
  // The widest contents a column holds (the kind column: the longest of the four kinds).
  QString kinds;
  // The kind column's sample is the longest of the four kind words, counted in characters.
  for (const char kind : {'L', 'N', 'A', 'T'})
    if (WordText(KindRow(kind)).size() > kinds.size()) kinds = WordText(KindRow(kind));
  // The player column has an empty sample, so only its designed width and its title decide its
  // width.
  const QString samples[] = {
      QStringLiteral("00:00"),    QStringLiteral("00.00.0000"), QString(), QStringLiteral("000"),
      QStringLiteral("-0000000"), QStringLiteral("0000,00"),    kinds};
  const QFontMetrics cellMetrics(FTable->font());
  int total = 0;
  for (int c = 0; c < 7; ++c) {
    // Each column takes the largest of three widths: its designed width, its bold title plus 14,
    // and its sample plus 12. A title 80 pixels wide over the 45-pixel time column makes that
    // column 94 pixels wide.
    const int width = std::max({ColumnWidths[c], metrics.horizontalAdvance(texts[c]) + 14,
                                cellMetrics.horizontalAdvance(samples[c]) + 12});
    FTable->setColumnWidth(c, width);
    total += width;
  }
  // The fixed width adds the always-shown vertical scroll bar and both frame edges, so no
  // horizontal scrolling is ever needed.
  FTable->setFixedWidth(total + FTable->verticalScrollBar()->sizeHint().width() +
                        2 * FTable->frameWidth());
  FTable->setFixedHeight(FTable->horizontalHeader()->sizeHint().height() +
                         VisibleRows * FTable->verticalHeader()->defaultSectionSize() +
                         2 * FTable->frameWidth());
}

void TFHistory::FillFiles() {
  const std::vector<THistoryFileEntry> files = ListHistoryFiles(FProgramDir, FClubBase);
  FFiles->clear();
  if (files.empty()) {
    auto* none = new QListWidgetItem(WordText(Words::NoHistoryFiles), FFiles);
    none->setFlags(Qt::NoItemFlags);
    FTable->setRowCount(0);
    FShown = 0;
    return;
  }
  // The last entry is chosen unless an entry's number matches the file chosen earlier in this run.
  int select = static_cast<int>(files.size()) - 1;
  for (std::size_t i = 0; i < files.size(); ++i) {
    // The number is padded to four digits, so 7 becomes "0007".
    QString number = QString::number(files[i].Number).rightJustified(4, QLatin1Char('0'));
    auto* item = new QListWidgetItem(WordText(Words::HistoryFile) + number + QLatin1Char(' ') +
                                         QString::fromStdString(files[i].Date),
                                     FFiles);
    item->setData(Qt::UserRole, files[i].Number);
    if (files[i].Number == ChosenFile) select = static_cast<int>(i);
  }
  // This fires currentRowChanged, which loads the selected file unless that file is already shown.
  FFiles->setCurrentRow(select);
}

void TFHistory::ShowFile(int number) {
  // Set before loading, so the list handler does not load the same file again.
  FShown = number;
  const THistoryCheck check = CheckHistoryFile(FProgramDir, FClubBase, number);
  // A file that fails the check shows as an empty table.
  const std::vector<THistoryRow> rows =
      check.Valid ? HistoryRows(check) : std::vector<THistoryRow>{};
  FTable->setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const THistoryRow& h = rows[static_cast<std::size_t>(r)];
    const QString cells[] = {Trimmed(h.Time),          Trimmed(h.Date),   Trimmed(h.Player),
                             Trimmed(h.Games),         Trimmed(h.Result), Trimmed(h.Rating),
                             WordText(KindRow(h.Kind))};
    for (int c = 0; c < 7; ++c) {
      auto* item = new QTableWidgetItem(cells[c]);
      item->setTextAlignment(c == 2 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
      // The kind letter is stored on every cell, so PaintRows can colour a cell without the row
      // data.
      item->setData(Qt::UserRole, QChar::fromLatin1(h.Kind));
      FTable->setItem(r, c, item);
    }
  }
  if (!rows.empty()) {
    // Signals are blocked so that moving to the last row does not repaint mid-fill; PaintRows runs
    // once below.
    const QSignalBlocker block(FTable);
    FTable->setCurrentCell(static_cast<int>(rows.size()) - 1, 0);
    FTable->scrollToBottom();
  }
  PaintRows();
}

void TFHistory::PaintRows() {
  const bool purple = FHeader->Design() == TDialogDesign::Purple;
  // With one row or none, no row is marked as current.
  const int current = FTable->rowCount() > 1 ? FTable->currentRow() : -1;
  const QColor normalText = palette().color(QPalette::WindowText);
  // The purple look uses fixed light tints, while the grey looks take the palette's base colour
  // for normal rows.
  const QColor rowColour = purple ? QColor(0xE3, 0xB9, 0xFF) : palette().color(QPalette::Base);
  const QColor currentColour = purple ? QColor(0xFF, 0xFF, 0xB4) : QColor(0xFF, 0xCC, 0xCC);
  for (int r = 0; r < FTable->rowCount(); ++r)
    for (int c = 0; c < FTable->columnCount(); ++c)
      if (QTableWidgetItem* item = FTable->item(r, c)) {
        const char kind = static_cast<char>(item->data(Qt::UserRole).toChar().toLatin1());
        item->setForeground(KindColour(kind, normalText));
        item->setBackground(r == current ? currentColour : rowColour);
      }
}

}  // namespace dorvessa

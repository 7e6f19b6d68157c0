/*
 * Shows one world record table at a time, read through a caller-given function. The constructor
 * builds three checkable selector buttons, ten table rows and five own-entry rows of label cells,
 * then selects the starting table. Each selector click calls Select, which re-checks the buttons,
 * asks the reader for that table and hands the view to Show. Show fills every row from the view or
 * blanks it, and puts a notice in place of a list that could not be read. Nothing is cached, so
 * selecting a table reads it again.
 */
#include "FServerRead.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "UCountries.h"
#include "UDialogHeader.h"
#include "UDialogParts.h"
#include "UWordsRows.h"

namespace dorvessa {

namespace {

const QColor PodiumColour(0xFF, 0x00, 0x00);

// Entry i here labels the button for WorldTableIds[i]. The two arrays must stay in the same order.
const TWordRow TableRows[3] = {Words::HeadWindowsCycle, Words::HeadAndroidCycle,
                               Words::HeadAccountCycle};

QLabel* Cell(QWidget* parent, const QFont& font, Qt::Alignment align) {
  auto* label = new QLabel(parent);
  label->setFont(font);
  label->setAlignment(align | Qt::AlignVCenter);
  return label;
}

// The country as a text: its name for a code "c-nnn", the service's short name as it came
// (with "_" for blanks) otherwise.
QString CountryText(const std::string& country) {
  if (const TCountry* c = CountryOfCode(country)) return QtText(CountryName(*c, Language()));
  QString text = QtFromCp1251(country);
  text.replace(QLatin1Char('_'), QLatin1Char(' '));
  return text;
}

}  // namespace

TFormServerRead::TFormServerRead(TReader read, int gid, const TDialogContext& context,
                                 QWidget* parent)
    : QDialog(parent), FRead(std::move(read)), FContext(context) {
  setModal(true);
  setWindowTitle(WordText(Words::WorldTopTen));
  FHeader = new TDialogHeader(FContext, {"TopTen", ""}, this);
  FHeader->SetTitle(WordText(Words::WorldTopTen));

  auto* selector = new QHBoxLayout;
  selector->setSpacing(6);
  for (std::size_t i = 0; i < 3; ++i) {
    auto* button = new QPushButton(WordText(TableRows[i]), this);
    button->setFont(FContext.RoleFont(2, 12, true));
    button->setCheckable(true);
    button->setAutoDefault(false);
    button->setStyleSheet(QStringLiteral(
        "QPushButton { color: #000080; background: #F4E9CF; border: 1px solid #B08A3C;"
        " padding: 4px 8px; }"
        "QPushButton:checked { color: #800000; border: 3px solid #800000; }"));
    const int table = WorldTableIds[i];
    // The table id is captured by value, so each button selects its own table.
    connect(button, &QPushButton::clicked, this, [this, table] { Select(table); });
    FTables[i] = button;
    selector->addWidget(button);
  }

  QFrame* sheet = MakeSheet(this);
  auto* sheetColumn = new QVBoxLayout(sheet);
  sheetColumn->setContentsMargins(16, 10, 16, 12);
  sheetColumn->setSpacing(6);
  const QFont rowFont = FContext.RoleFont(2, 14, true);
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(10);
  grid->setVerticalSpacing(2);
  // makeRow makes five cells on the sheet and places them in row r, columns 0 to 4 in the order of
  // TShownRow.
  auto makeRow = [&](QGridLayout* g, int r) {
    TShownRow row{Cell(sheet, rowFont, Qt::AlignRight), Cell(sheet, rowFont, Qt::AlignLeft),
                  Cell(sheet, rowFont, Qt::AlignCenter), Cell(sheet, rowFont, Qt::AlignLeft),
                  Cell(sheet, rowFont, Qt::AlignRight)};
    // The sex cell is a fixed 18-pixel square around a 16-pixel face picture.
    row.Sex->setFixedSize(18, 18);
    g->addWidget(row.Place, r, 0);
    g->addWidget(row.Where, r, 1);
    g->addWidget(row.Sex, r, 2);
    g->addWidget(row.Name, r, 3);
    g->addWidget(row.Score, r, 4);
    return row;
  };
  // Show reads v.Rows[i] for each of these ten rows whenever TableOk is set, so the view must then
  // hold at least ten rows.
  for (int r = 0; r < 10; ++r) FRows.push_back(makeRow(grid, r));
  // The where column gets room for 24 average letters and the name column for 12.
  grid->setColumnMinimumWidth(1, QFontMetrics(rowFont).horizontalAdvance(QString(24, 'n')));
  grid->setColumnMinimumWidth(3, QFontMetrics(rowFont).horizontalAdvance(QString(12, 'n')));
  grid->setColumnStretch(1, 1);
  FTableNotice = Cell(sheet, FContext.RoleFont(2, 16, true), Qt::AlignHCenter);
  SetTextColour(FTableNotice, PodiumColour);
  sheetColumn->addWidget(FTableNotice);
  sheetColumn->addLayout(grid);
  FCount = Cell(sheet, FContext.RoleFont(2, 13), Qt::AlignHCenter);
  SetTextColour(FCount, LabelColour);
  sheetColumn->addWidget(FCount);

  auto* rule = new QFrame(sheet);
  rule->setFrameShape(QFrame::HLine);
  rule->setStyleSheet(QStringLiteral("color: #B08A3C;"));
  sheetColumn->addWidget(rule);
  FOwnNotice = Cell(sheet, FContext.RoleFont(2, 14, true), Qt::AlignHCenter);
  SetTextColour(FOwnNotice, PodiumColour);
  sheetColumn->addWidget(FOwnNotice);
  auto* own = new QGridLayout;
  own->setHorizontalSpacing(10);
  own->setVerticalSpacing(2);
  // Likewise v.Around must hold at least five entries whenever AroundOk is set.
  for (int r = 0; r < 5; ++r) FOwn.push_back(makeRow(own, r));
  // In the own rows the name sits in column 1, and column 3 stretches to take the spare width.
  own->setColumnStretch(3, 1);
  sheetColumn->addLayout(own);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(12, 8, 12, 12);
  column->setSpacing(8);
  column->addWidget(FHeader);
  column->addLayout(selector);
  column->addWidget(sheet);
  AddOkRow(this, column, FContext);
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  if (FContext.Look.PurpleDesign) UsePurpleTextColours(this);
  // The first table is selected only after all rows and notices exist, because Show writes to each
  // of them.
  Select(gid);
}

void TFormServerRead::Select(int gid) {
  FGid = gid;
  for (std::size_t i = 0; i < 3; ++i) FTables[i]->setChecked(WorldTableIds[i] == gid);
  // Without a reader, a default view is shown.
  Show(FRead ? FRead(gid) : TWorldTableView{});
}

void TFormServerRead::Show(const TWorldTableView& v) {
  const bool desktop = FGid == DesktopTableId;
  auto fill = [&](const TShownRow& row, const TQelRecord* r, bool withWhere) {
    // A nick of "#" counts as an empty slot. Places 1 to 3 are drawn in the podium red.
    const bool there = r && r->Nick != "#";
    const QColor colour = there && r->Place <= 3 ? PodiumColour : LabelColour;
    for (QLabel* l : {row.Place, row.Where, row.Name, row.Score}) SetTextColour(l, colour);
    row.Place->setText(there ? QString::number(r->Place) + QLatin1Char('.') : QString());
    QString where;
    if (there && withWhere) {
      where = QtFromCp1251(r->City);
      // The desktop table shows the city alone. The other two tables add the country, e.g. "Paris,
      // France".
      if (!desktop) where += QStringLiteral(", ") + CountryText(r->Country);
    }
    if (withWhere) row.Where->setText(where);
    const QImage face = there && withWhere
                            ? FContext.Picture(r->R07 == "M" ? "FaceMan16" : "FaceWoman16")
                            : QImage();
    row.Sex->setPixmap(face.isNull() ? QPixmap() : QPixmap::fromImage(face));
    // The player's own entries have no place column of their own: the name stands there.
    (withWhere ? row.Name : row.Where)->setText(there ? QtFromCp1251(r->Nick) : QString());
    // In an own row the name has gone to column 1 above, so the name cell is cleared.
    if (!withWhere) row.Name->clear();
    row.Score->setText(there ? QString::number(r->Score) : QString());
  };
  for (std::size_t i = 0; i < FRows.size(); ++i) fill(FRows[i], v.TableOk ? &v.Rows[i] : nullptr, true);
  for (std::size_t i = 0; i < FOwn.size(); ++i) fill(FOwn[i], v.AroundOk ? &v.Around[i] : nullptr, false);
  FTableNotice->setText(v.TableOk ? QString() : WordText(Words::NoConnect));
  FTableNotice->setVisible(!v.TableOk);
  FOwnNotice->setText(v.AroundOk ? QString() : WordText(Words::NoConnect));
  FOwnNotice->setVisible(!v.AroundOk);
  // The count line stays empty when the count could not be read.
  FCount->setText(v.CountOk ? WordText(Words::NumberOfGames) + QStringLiteral(": ") +
                                  QString::number(v.Count)
                            : QString());
}

}  // namespace dorvessa

/*
 * Builds the modal champions dialog. ReadChampions turns the club lines into rows, and ten place,
 * name and score label triples are laid out in a grid; each triple is filled when a champion
 * exists for its place and left empty otherwise. Animations stand on both sides of the grid, the
 * world section shows only a fixed notice, and Ok closes the dialog. OpenChampions reads the club
 * file, falls back to empty lines when reading fails, and runs the dialog.
 */
#include "FTopTen.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "UAnimationBox.h"
#include "UClubTable.h"
#include "UDialogHeader.h"
#include "UDialogParts.h"
#include "UWordsRows.h"

namespace dorvessa {

namespace {

const QColor PodiumColour(0xFF, 0x00, 0x00);
const QColor PlaceColour(0x00, 0x00, 0x80);
const QColor MaroonColour(0x80, 0x00, 0x00);

QLabel* MakeLabel(QWidget* parent, const QString& text, const QFont& font, const QColor& colour,
                  Qt::Alignment align) {
  auto* label = new QLabel(text, parent);
  label->setFont(font);
  SetTextColour(label, colour);
  // Vertical centring is always added to the horizontal alignment the caller gives.
  label->setAlignment(align | Qt::AlignVCenter);
  return label;
}

TAnimationBox* MakeAnimation(QWidget* parent, const TDialogContext& context, const char* name) {
  auto* box = new TAnimationBox(QSize(96, 96), parent);
  auto frames = context.Frames(name);
  // The index of the last frame; an empty frame list would give -1, so std::max passes 0 instead.
  const int last = static_cast<int>(frames.size()) - 1;
  box->SetFrames(std::move(frames), true, std::max(0, last), context.Look.GifAnimation);
  return box;
}

}  // namespace

TFormTopTen::TFormTopTen(const TClubLines& lines, bool netGame, const TDialogContext& context,
                         QWidget* parent)
    : QDialog(parent), FContext(context) {
  setModal(true);
  setWindowTitle(WordText(Words::TopTen));
  FHeader = new TDialogHeader(FContext, {"TopTen", ""}, this);
  FHeader->SetTitle(WordText(Words::TopTen));

  QFrame* sheet = MakeSheet(this);
  auto* sheetColumn = new QVBoxLayout(sheet);
  sheetColumn->setContentsMargins(16, 10, 16, 12);
  sheetColumn->setSpacing(6);
  FHeading = MakeLabel(sheet, WordText(netGame ? Words::HeadWindowsNet : Words::HeadWindowsLocal),
                       FContext.RoleFont(2, 16, true), MaroonColour, Qt::AlignHCenter);
  sheetColumn->addWidget(FHeading);

  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(12);
  grid->setVerticalSpacing(2);
  const QFont titleFont = FContext.RoleFont(2, 14, true);
  grid->addWidget(MakeLabel(sheet, WordText(Words::TopTen), titleFont, MaroonColour, Qt::AlignLeft),
                  0, 0, 1, 2);
  grid->addWidget(MakeLabel(sheet, WordText(Words::Score), titleFont, MaroonColour, Qt::AlignRight),
                  0, 2);
  const QFont rowFont = FContext.RoleFont(2, 15, true);
  const std::vector<TChampionRow> champions = ReadChampions(lines);
  for (int place = 1; place <= 10; ++place) {
    const auto at = static_cast<std::size_t>(place - 1);
    // Places past the number of champions read get empty labels. For example, 7 champions leave
    // the names and scores of places 8 to 10 blank.
    const bool there = at < champions.size();
    const QColor colour = place <= 3 ? PodiumColour : PlaceColour;
    TShownRow row{MakeLabel(sheet, QString::number(place) + QLatin1Char('.'), rowFont, colour,
                            Qt::AlignRight),
                  MakeLabel(sheet, there ? QtFromCp1251(champions[at].Name).trimmed() : QString(),
                            rowFont, colour, Qt::AlignLeft),
                  MakeLabel(sheet, there ? QtFromCp1251(champions[at].Score).trimmed() : QString(),
                            rowFont, colour, Qt::AlignRight)};
    // The name column is at least half the width of twenty 'm' letters, about ten wide letters.
    row.Name->setMinimumWidth(
        QFontMetrics(rowFont).horizontalAdvance(QString(20, QLatin1Char('m'))) / 2);
    grid->addWidget(row.Place, place, 0);
    grid->addWidget(row.Name, place, 1);
    grid->addWidget(row.Score, place, 2);
    FRows.push_back(row);
  }
  // The name column takes any spare width, which keeps the scores right-aligned at the edge.
  grid->setColumnStretch(1, 1);

  auto* middle = new QHBoxLayout;
  middle->setSpacing(14);
  middle->addWidget(MakeAnimation(sheet, FContext, "GTopTen"), 0, Qt::AlignTop);
  middle->addLayout(grid, 1);
  middle->addWidget(MakeAnimation(sheet, FContext, netGame ? "GClubG" : "GClubF"), 0, Qt::AlignTop);
  sheetColumn->addLayout(middle);

  auto* rule = new QFrame(sheet);
  rule->setFrameShape(QFrame::HLine);
  rule->setStyleSheet(QStringLiteral("color: #B08A3C;"));
  sheetColumn->addSpacing(4);
  sheetColumn->addWidget(rule);
  sheetColumn->addWidget(
      MakeLabel(sheet, WordText(Words::WorldTopTen), titleFont, MaroonColour, Qt::AlignHCenter));
  // The world section shows only this fixed grey notice; nothing in this file changes it.
  FWorld = MakeLabel(sheet, WordText(Words::WorldTopTenUnavailable), FContext.RoleFont(2, 13),
                     QColor(0x60, 0x60, 0x60), Qt::AlignHCenter);
  FWorld->setWordWrap(true);
  sheetColumn->addWidget(FWorld);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(12, 8, 12, 12);
  column->setSpacing(8);
  column->addWidget(FHeader);
  column->addWidget(sheet);
  FOk = AddOkRow(this, column, FContext);
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void OpenChampions(QWidget* parent, const std::string& clubPath, bool netGame,
                   const TDialogContext& context) {
  // An unreadable file gives empty lines, so every place shows blank rather than the dialog
  // failing.
  const TClubLines lines = ReadClubFile(clubPath).value_or(TClubLines{});
  TFormTopTen form(lines, netGame, context, parent);
  form.exec();
}

}  // namespace dorvessa

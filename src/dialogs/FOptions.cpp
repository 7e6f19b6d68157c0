// The frame of the options dialog: the header, the tab widget and the "Ok" button; the caption
// helpers every page uses; what a change of language re-captions and refills. The pages
// themselves are built in the FOptions*.cpp file of their tab.
#include "FOptions.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "FOptionsPage.h"
#include "UAssetNames.h"
#include "UDialogHeader.h"
#include "UDialogParts.h"
#include "USettings.h"
#include "UWordsRows.h"

namespace dorvessa {

namespace {

// The tab shown when the dialog opens again in this run.
int LastTab = 0;

// Builds a word row from a table and an index narrowed to 16 bits; the list builders below use it
// for rows counted by position.
TWordRow Row(TWordTable table, int index) {
  return {table, static_cast<uint16_t>(index)};
}

// Card sets 0..47: the first 38 names in table B1 from row 26, the rest in B2 from row 0.
std::vector<TWordRow> CardSetRows() {
  std::vector<TWordRow> rows;
  // Runs to DeckCount inclusive, so the list has DeckCount + 1 entries and the entry index is the
  // stored CardSet; set 37 is B1 row 63, set 40 is B2 row 2.
  for (int set = 0; set <= DeckCount; ++set)
    rows.push_back(set <= 37 ? Row(TWordTable::B1, 26 + set) : Row(TWordTable::B2, set - 38));
  return rows;
}

std::vector<TWordRow> BackRows() {
  // The entry index is the stored DeckBack number, so the order matters: entries 8..11
  // (BackAnimals to BackOther) are the backs BacksAlwaysRandom treats as random only.
  return {Words::DeckClassical1, Words::DeckMedieval1, Words::DeckMedieval2, Words::BackCarpet,
          Words::BackCross,      Words::BackChess,     Words::BackDiamond,   Words::BackKnightly,
          Words::BackAnimals,    Words::BackFlowers,   Words::BackPlaces,    Words::BackOther,
          Words::BackRussian};
}

std::vector<TWordRow> BackgroundRows() {
  std::vector<TWordRow> rows;
  // Styles count from 1, so entry i is style i + 1; style 1 is B2 row 23, and ApplyLanguage
  // subtracts 1 from the stored Background to pick the entry.
  for (int style = 1; style <= BackgroundStyles; ++style)
    rows.push_back(Row(TWordTable::B2, 22 + style));
  return rows;
}

std::vector<TWordRow> ColourRows() {
  std::vector<TWordRow> rows;
  // Colours count from 0, so the entry index equals the stored BackgroundColour; colour 2 is B2
  // row 35.
  for (int c = 0; c < BackgroundColours; ++c) rows.push_back(Row(TWordTable::B2, 33 + c));
  return rows;
}

}  // namespace

// A page of a tab: the paper sheet with a column on it.
QVBoxLayout* PageColumn(QWidget* page) {
  // The outer layout belongs to the page and the returned column to the sheet, so the caller only
  // adds widgets to the column and the page ends up owning them all.
  auto* outer = new QVBoxLayout(page);
  outer->setContentsMargins(6, 6, 6, 6);
  QFrame* sheet = MakeSheet(page);
  outer->addWidget(sheet);
  auto* column = new QVBoxLayout(sheet);
  column->setContentsMargins(14, 12, 14, 12);
  column->setSpacing(8);
  return column;
}

TFormOptions::TFormOptions(TSettings& settings, TOptionsHost& host, const TDialogContext& context,
                           QWidget* parent)
    : QDialog(parent), FSettings(settings), FHost(host), FContext(context) {
  setModal(true);
  // Taken once, before the pages are built, so every page sees the same library state for the life
  // of this dialog.
  FLibraries = FHost.CheckLibraries();
  FHeader = new TDialogHeader(FContext, {"Opt", "Opt"}, this);

  FTabs = new QTabWidget(this);
  FTabs->setFont(FContext.RoleFont(2, 14));
  FTabs->setUsesScrollButtons(false);
  // Tabs are added in TTab order with empty text; ApplyLanguage captions them by position from a
  // list in the same order, so both must change together.
  FTabs->addTab(BuildGeneral(), {});
  FTabs->addTab(BuildCards(), {});
  FTabs->addTab(BuildDecks(), {});
  FTabs->addTab(BuildGame(), {});
  FTabs->addTab(BuildFonts(), {});
  FTabs->addTab(BuildBackground(), {});
  FTabs->addTab(BuildSaveGames(), {});
  FTabs->addTab(BuildDesign(), {});
  FTabs->addTab(BuildLibraries(), {});
  // Clamped in case the remembered tab index lies outside the tabs now present.
  FTabs->setCurrentIndex(std::clamp(LastTab, 0, FTabs->count() - 1));

  FOk = MakeCommandButton(this, FContext);
  FOk->setDefault(true);
  connect(FOk, &QPushButton::clicked, this, [this] {
    // The firework runs only when the setting is on and the context supplies one; the dialog then
    // closes with accept.
    if (FSettings.SaluteButtons && FContext.Firework) FContext.Firework();
    accept();
  });

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(12, 8, 12, 12);
  column->setSpacing(8);
  column->addWidget(FHeader);
  column->addWidget(FTabs);
  column->addLayout(CentredRow({FOk}));
  // Fixed size: the dialog takes the size its layout asks for and cannot be resized by the user.
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  // The Show calls bring the controls in line with the settings; ApplyLanguage comes last because
  // it captions everything and fills most combo boxes, which are empty until then.
  ShowBackMode();
  ShowGifState();
  ShowSamples();
  ShowDesigns();
  ShowLibraries();
  ShowFontKind();
  ApplyLanguage();
}

void TFormOptions::done(int result) {
  // Every close, by Ok or by Escape, passes through done, so the tab is remembered either way.
  LastTab = FTabs->currentIndex();
  QDialog::done(result);
}

QLabel* TFormOptions::Label(TWordRow row, QWidget* parent) {
  auto* label = new QLabel(parent);
  SetTextColour(label, LabelColour);
  // The text stays empty until ApplyLanguage runs the stored closure; each label adds one closure
  // for the dialog's life.
  FCaptions.push_back([label, row] { label->setText(WordText(row)); });
  return label;
}

QGridLayout* TFormOptions::LabelledRows(QWidget* page,
                                        std::initializer_list<std::pair<TWordRow, QWidget*>> rows) {
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(12);
  int r = 0;
  // Each pair takes one grid row, caption in column 0 and control in column 1; FOptionsGame reads
  // the caption of the second pair back from row 1.
  for (const auto& [row, widget] : rows) {
    grid->addWidget(Label(row, page), r, 0);
    // Number boxes keep their own width; lists take the row.
    if (qobject_cast<QSpinBox*>(widget))
      grid->addWidget(widget, r, 1, Qt::AlignLeft);
    else
      grid->addWidget(widget, r, 1);
    ++r;
  }
  grid->setColumnStretch(1, 1);
  return grid;
}

QCheckBox* TFormOptions::SettingBox(QWidget* parent, TWordRow row, bool TSettings::*field,
                                    void (TOptionsHost::*notify)()) {
  auto* box = new QCheckBox(parent);
  // The box is checked before the handler is connected, so showing the current value neither
  // writes the field nor calls the host.
  box->setChecked(FSettings.*field);
  Caption(box, row);
  connect(box, &QCheckBox::toggled, this, [this, field, notify](bool on) {
    FSettings.*field = on;
    (FHost.*notify)();
  });
  return box;
}

void TFormOptions::Caption(QAbstractButton* button, TWordRow row) {
  FCaptions.push_back([button, row] { button->setText(WordText(row)); });
}

void TFormOptions::Caption(QGroupBox* box, TWordRow row) {
  FCaptions.push_back([box, row] { box->setTitle(WordText(row)); });
}

void TFormOptions::FillBox(QComboBox* box, const std::vector<TWordRow>& rows, int current) {
  // Blocked so filling and choosing the entry never runs the Choose handlers, which would write
  // settings and call the host.
  const QSignalBlocker block(box);
  // A new length rebuilds the list; the same length only retexts the entries, as on a change of
  // language, keeping the items in place.
  if (box->count() != static_cast<int>(rows.size())) {
    box->clear();
    for (const TWordRow& row : rows) box->addItem(WordText(row));
  } else {
    for (int i = 0; i < box->count(); ++i)
      box->setItemText(i, WordText(rows[static_cast<std::size_t>(i)]));
  }
  box->setCurrentIndex(current);
}

void TFormOptions::ApplyLanguage() {
  setWindowTitle(WordText(Words::Options));
  FHeader->SetTitle(WordText(Words::Options));
  const TWordRow tabs[] = {Words::TabGeneral,   Words::TabCards,  Words::TabDecks,
                           Words::TabGame,      Words::TabFonts,  Words::TabBackground,
                           Words::TabSaveGames, Words::TabDesign, Words::TabLibraries};
  // Nine tab captions for nine tabs, matched by position.
  for (int i = 0; i < FTabs->count(); ++i) FTabs->setTabText(i, WordText(tabs[i]));
  for (const auto& caption : FCaptions) caption();
  FSpeed->setText(WordText(Words::Speed) + QStringLiteral(" = ") +
                  QString::number(FSettings.Speed));
  FOk->setText(WordText(Words::OkButton));

  FillWindowSizes();
  // Each current entry is the stored value bounded to its list: a CardSet above DeckCount shows
  // the last set.
  FillBox(FCardSet, CardSetRows(), std::min(int{FSettings.CardSet}, DeckCount));
  FillBox(FBack, BackRows(), std::min(int{FSettings.DeckBack}, BackStyleCount));
  // A stored Background of 0 is clamped to 1 and shows entry 0; style 3 shows entry 2.
  FillBox(FBackground, BackgroundRows(), std::clamp(FSettings.Background, 1, BackgroundStyles) - 1);
  FillBox(FColour, ColourRows(), std::min(int{FSettings.BackgroundColour}, BackgroundColours - 1));
  // The font kind has no setting; the current choice is kept, and -1 on the first fill becomes
  // entry 0.
  FillBox(FFontKind, {Words::FontLarge, Words::FontSmall, Words::FontSpecial1, Words::FontSpecial2},
          std::max(0, FFontKind->currentIndex()));
  // The area is stored as 1 or 2; a stored 0 shows entry 0 and a stored 3 shows entry 1.
  FillBox(FCaptureArea, {Words::OptAreaClient, Words::OptAreaWindow},
          std::clamp(int{FSettings.GifCaptureArea}, 1, 2) - 1);
  // Only design 1 is purple, entry 1; every other stored value shows the custom entry.
  FillBox(FMainMenuDesign, {Words::DesignCustom, Words::DesignPurple},
          FSettings.MainMenuDesign == 1 ? 1 : 0);
  FillBox(FTableDesign, {Words::DesignCustom, Words::DesignPurple},
          FSettings.TableDesign == 1 ? 1 : 0);
  FillBox(FDialogDesign,
          {Words::DesignGrayConcise, Words::DesignGrayAristocratic, Words::DesignGrayRibbons,
           Words::DesignPurple},
          DialogDesignIndex(FSettings));
  ShowDesigns();
  ShowLibraries();
  ShowBackgroundState();
  ShowFontSample();
}

void OpenOptionsDialog(QWidget* parent, TSettings& settings, TOptionsHost& host,
                       const TDialogContext& context) {
  // The dialog lives on the stack and exec blocks until it closes; every change is already in the
  // settings record by then.
  TFormOptions form(settings, host, context, parent);
  form.exec();
}

}  // namespace dorvessa

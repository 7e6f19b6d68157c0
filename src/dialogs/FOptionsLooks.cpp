// The "Background" and "Design" tabs of the options dialog: the table's background and colour,
// the designs of the main menu, table and dialogs (purple needs the graphics library), and
// the salutes.
#include "FOptions.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include "FOptionsPage.h"
#include "UDialogHeader.h"
#include "UDialogMessages.h"
#include "USettings.h"
#include "UWordsRows.h"

namespace dorvessa {

namespace {

// Enables or greys out one entry. This only acts when the combo's model is a QStandardItemModel,
// which is a QComboBox's default. An index with no item does nothing.
void SetEntryEnabled(QComboBox* box, int index, bool enabled) {
  if (auto* model = qobject_cast<QStandardItemModel*>(box->model()))
    if (QStandardItem* item = model->item(index)) item->setEnabled(enabled);
}

}  // namespace

// Purple maps to row 3. Otherwise AuxDesign is clamped to 1..3 and lowered by one, giving rows
// 0..2. For example, AuxDesign 0 gives row 0 and AuxDesign 7 gives row 2.
int TFormOptions::DialogDesignIndex(const TSettings& s) {
  if (s.PurpleDesign) return 3;
  return std::clamp(int{s.AuxDesign}, 1, 3) - 1;
}

QWidget* TFormOptions::BuildBackground() {
  auto* page = new QWidget(this);
  QVBoxLayout* column = PageColumn(page);
  FBackground = new QComboBox(page);
  FColour = new QComboBox(page);
  // Both combos share this handler. It acts only when both have a selection. The style is the row
  // plus one, so row 1 means style 2; the colour is the row itself.
  auto chosen = [this](int) {
    if (FBackground->currentIndex() >= 0 && FColour->currentIndex() >= 0)
      ChooseBackground(FBackground->currentIndex() + 1, FColour->currentIndex());
  };
  connect(FBackground, &QComboBox::currentIndexChanged, this, chosen);
  connect(FColour, &QComboBox::currentIndexChanged, this, chosen);
  column->addLayout(
      LabelledRows(page, {{Words::TabBackground, FBackground}, {Words::OptColour, FColour}}));
  column->addStretch();
  return page;
}

QWidget* TFormOptions::BuildDesign() {
  auto* page = new QWidget(this);
  QVBoxLayout* column = PageColumn(page);
  FMainMenuDesign = new QComboBox(page);
  FTableDesign = new QComboBox(page);
  FDialogDesign = new QComboBox(page);
  // All three combos call ChooseDesign, which reads all three at once, so changing any one of them
  // re-applies every design.
  for (QComboBox* box : {FMainMenuDesign, FTableDesign, FDialogDesign})
    connect(box, &QComboBox::currentIndexChanged, this, [this](int i) {
      if (i >= 0) ChooseDesign();
    });
  column->addLayout(LabelledRows(page, {{Words::OptMainMenu, FMainMenuDesign},
                                        {Words::OptGameTable, FTableDesign},
                                        {Words::OptDialogs, FDialogDesign}}));

  auto* salute = new QGroupBox(page);
  Caption(salute, Words::OptSalute);
  auto* row = new QHBoxLayout(salute);
  FSaluteButtons = SettingBox(salute, Words::OptButtons, &TSettings::SaluteButtons,
                              &TOptionsHost::OnSaluteChanged);
  FSaluteCards =
      SettingBox(salute, Words::OptCards, &TSettings::SaluteCards, &TOptionsHost::OnSaluteChanged);
  row->addWidget(FSaluteButtons);
  row->addWidget(FSaluteCards);
  row->addStretch();
  column->addWidget(salute);
  column->addStretch();
  return page;
}

void TFormOptions::ShowDesigns() {
  // Row 1 of the main menu and table combos and row 3 of the dialog combo are the entries that
  // need the graphics library. They are greyed out when the check found it missing.
  const bool graph = FLibraries.FGraphOptionsEnabled;
  SetEntryEnabled(FMainMenuDesign, 1, graph);
  SetEntryEnabled(FTableDesign, 1, graph);
  SetEntryEnabled(FDialogDesign, 3, graph);
  // The fireworks are drawn from the same library: without it they are off and cannot be
  // switched on.
  for (QCheckBox* box : {FSaluteButtons, FSaluteCards}) {
    box->setEnabled(graph);
    if (!graph) box->setChecked(false);
  }
}

void TFormOptions::ShowBackgroundState() {
  // When the main menu and the table both use design 1, the background and colour choices are
  // disabled.
  const bool allPurple = FSettings.MainMenuDesign == 1 && FSettings.TableDesign == 1;
  FBackground->setEnabled(!allPurple);
  FColour->setEnabled(!allPurple);
}

void TFormOptions::ChooseBackground(int style, int colour) {
  FSettings.Background = style;
  FSettings.BackgroundColour = static_cast<uint8_t>(colour);
  // If the host refuses and the choice was not already style 2 with colour 0, the settings fall
  // back to that pair. The combos are moved to rows 1 and 0 with their signals blocked, and the
  // host is asked again; its second answer is not checked. When the refused choice already was
  // 2/0, nothing more happens.
  if (!FHost.OnBackgroundChanged() && !(style == 2 && colour == 0)) {
    FSettings.Background = 2;
    FSettings.BackgroundColour = 0;
    {
      const QSignalBlocker blockStyle(FBackground);
      const QSignalBlocker blockColour(FColour);
      FBackground->setCurrentIndex(1);
      FColour->setCurrentIndex(0);
    }
    FHost.OnBackgroundChanged();
  }
}

void TFormOptions::ChooseDesign() {
  // Row 1 becomes design 1; any other row, including -1, becomes 0.
  FSettings.MainMenuDesign = static_cast<uint8_t>(FMainMenuDesign->currentIndex() == 1);
  FSettings.TableDesign = static_cast<uint8_t>(FTableDesign->currentIndex() == 1);
  const int dialogs = FDialogDesign->currentIndex();
  FSettings.PurpleDesign = dialogs == 3;
  // AuxDesign changes only for rows 0..2. Picking purple (row 3) keeps the previous aux design,
  // and DialogDesignIndex then gives 3 whatever its value.
  if (dialogs >= 0 && dialogs <= 2) FSettings.AuxDesign = static_cast<uint8_t>(dialogs + 1);
  // If the host refuses, every design falls back: design 0 for both, not purple, aux design 2,
  // which is dialog row 1. The combos are reset silently, the missing graphics library is named to
  // the player, and the host is told again.
  if (!FHost.OnDesignChanged()) {
    FSettings.MainMenuDesign = 0;
    FSettings.TableDesign = 0;
    FSettings.PurpleDesign = false;
    FSettings.AuxDesign = 2;
    {
      const QSignalBlocker a(FMainMenuDesign);
      const QSignalBlocker b(FTableDesign);
      const QSignalBlocker c(FDialogDesign);
      FMainMenuDesign->setCurrentIndex(0);
      FTableDesign->setCurrentIndex(0);
      FDialogDesign->setCurrentIndex(DialogDesignIndex(FSettings));
    }
    ShowMissingLibrary(this, QString::fromLatin1(GraphicsLibraryName));
    FHost.OnDesignChanged();
  }
  // The look is copied only after any fallback, so the header restyles with the designs actually
  // in force.
  FContext.Look.AuxDesign = FSettings.AuxDesign;
  FContext.Look.PurpleDesign = FSettings.PurpleDesign;
  FHeader->Restyle();
  ShowBackgroundState();
}

}  // namespace dorvessa

// The "General" tab of the options dialog: the switches, language, window size, speed and
// passport; and which window sizes a screen offers.
#include "FOptions.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "FOptionsPage.h"
#include "FSpeed.h"
#include "UDialogHeader.h"
#include "UDialogParts.h"
#include "USettings.h"
#include "UWordsRows.h"

namespace dorvessa {

namespace {

// Maps a window size number to its caption row. Size 1, and any number outside 2..5, gets the
// small-window caption.
TWordRow WindowSizeRow(int size) {
  switch (size) {
    case 2:
      return Words::SizeFullScreen;
    case 3:
      return Words::SizeAverageWindow1;
    case 4:
      return Words::SizeAverageWindow2;
    case 5:
      return Words::SizeLargeWindow;
    default:
      return Words::SizeSmallWindow;
  }
}

}  // namespace

// Sizes 1 and 2 are offered on every screen. Sizes 3 to 5 are each added only when the screen is
// at least that wide and that tall. The list stays ascending because the needs are tried in size
// order. Example: a 1366 x 768 screen passes 990 x 670 but fails 1290 x 870, so it gives {1, 2,
// 3}.
std::vector<int> OfferedWindowSizes(QSize screen) {
  std::vector<int> sizes{1, 2};
  struct TNeed {
    int Size, W, H;
  };
  // Each needed height is 20 more than the height in that size's WindowSizeHint.
  for (const TNeed n : {TNeed{3, 990, 670}, TNeed{4, 1290, 870}, TNeed{5, 1520, 1020}})
    if (screen.width() >= n.W && screen.height() >= n.H) sizes.push_back(n.Size);
  return sizes;
}

// Returns the tooltip text for a size. Full screen (2) and unknown numbers give an empty string,
// which clears the tooltip where it is set.
QString WindowSizeHint(int windowSize) {
  switch (windowSize) {
    case 1:
      return QStringLiteral("760 x 500");
    case 3:
      return QStringLiteral("990 x 650");
    case 4:
      return QStringLiteral("1290 x 850");
    case 5:
      return QStringLiteral("1520 x 1000");
    default:
      return {};
  }
}

QWidget* TFormOptions::BuildGeneral() {
  auto* page = new QWidget(this);
  QVBoxLayout* column = PageColumn(page);
  // Box is a reference to one of the form's pointer fields, so the loop below stores each new
  // check box straight into FSound, FMusic and the rest. Field points into TSettings and Notify
  // into the host.
  struct TBox {
    QCheckBox*& Box;
    TWordRow Row;
    bool TSettings::*Field;
    void (TOptionsHost::*Notify)();
  };
  const TBox boxes[] = {
      {FSound, Words::OptSound, &TSettings::SoundOn, &TOptionsHost::OnSoundChanged},
      {FMusic, Words::OptMusic, &TSettings::MusicOn, &TOptionsHost::OnMusicChanged},
      {FGifAnimation, Words::OptGifAnimation, &TSettings::GifAnimation,
       &TOptionsHost::OnGifAnimationChanged},
      {FFlyCards, Words::OptFlyCards, &TSettings::FlyCards, &TOptionsHost::OnFlyCardsChanged},
      {FCursor, Words::OptRedCursor, &TSettings::OwnCursor, &TOptionsHost::OnCursorChanged},
      {FNewButtons, Words::OptNewButtons, &TSettings::NewButtons,
       &TOptionsHost::OnNewButtonsChanged},
      {FMultiplayer, Words::OptMultiplayer, &TSettings::NetGame, &TOptionsHost::OnNetGameChanged},
      {FRadioList, Words::OptRadioList, &TSettings::RadioListFromServer,
       &TOptionsHost::OnRadioListChanged}};
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(24);
  // Boxes 0 to 3 fill the left column and 4 to 7 the right one. For example, box 5 (FNewButtons)
  // lands at row 1, column 1. The bound 8 must match the number of entries in boxes.
  for (int i = 0; i < 8; ++i) {
    const TBox& b = boxes[i];
    // FGifAnimation, FCursor and FNewButtons are only set by this call, so the connects below must
    // come after the loop.
    b.Box = SettingBox(page, b.Row, b.Field, b.Notify);
    grid->addWidget(b.Box, i % 4, i / 4);
  }
  // The dialog's own animations follow the setting too: its icon runs or stands still.
  connect(FGifAnimation, &QCheckBox::toggled, this, [this](bool on) {
    FContext.Look.GifAnimation = on;
    FHeader->Restyle();
  });
  // Its own buttons and fields change their cursors with the window's.
  connect(FCursor, &QCheckBox::toggled, this, [this] {
    // ApplyCursors is tested first because it may be empty; when it is empty, this dialog's
    // cursors are left as they are.
    if (FContext.ApplyCursors) FContext.ApplyCursors(this);
  });
  // And its buttons take the new look at once.
  connect(FNewButtons, &QCheckBox::toggled, this, [this](bool on) {
    FContext.Look.NewButtons = on;
    ApplyNewButtons(this, on);
  });
  column->addLayout(grid);
  column->addSpacing(6);

  FLanguage = new QComboBox(page);
  for (int i = 0; i < LanguageCount; ++i) FLanguage->addItem(QtText(LanguageInfo(i).FNativeName));
  // The current index is set before the connect below, so the initial selection does not run the
  // handler.
  FLanguage->setCurrentIndex(InterfaceLanguage(FSettings.Language));
  connect(FLanguage, &QComboBox::currentIndexChanged, this, [this](int i) {
    // A row of -1 (no selection) is ignored.
    if (i < 0) return;
    // The row is stored as the language number because the items were added in language order, 0
    // to LanguageCount - 1.
    FSettings.Language = static_cast<uint8_t>(i);
    SetLanguage(i);
    ApplyLanguage();
    FHost.OnLanguageChanged();
  });

  // The list is filled by FillWindowSizes. Each item's data holds the size number, because rows
  // and sizes can differ. For example, with a stored size 5 on a small screen the list is {1, 2,
  // 5}, and row 2 holds size 5.
  FWindowSize = new QComboBox(page);
  connect(FWindowSize, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (i < 0) return;
    const int size = FWindowSize->itemData(i).toInt();
    FSettings.WindowSize = static_cast<uint8_t>(size);
    FWindowSize->setToolTip(WindowSizeHint(size));
    // Any size but 1 switches GIF recording off, if it was on. The host hears of the new size
    // before it hears of the recording change.
    const bool stopRecording = size != 1 && FSettings.SaveGamesAsGif;
    if (stopRecording) FSettings.SaveGamesAsGif = false;
    FHost.OnWindowSizeChanged();
    if (stopRecording) FHost.OnGifRecordingChanged();
    // The window falls back to the first deck or backs when the new size lacks them.
    {
      // The blockers keep the deck and back combos from running their own handlers while they are
      // set to values the host may have just changed.
      const QSignalBlocker blockSet(FCardSet);
      const QSignalBlocker blockBack(FBack);
      FCardSet->setCurrentIndex(FSettings.CardSet);
      FBack->setCurrentIndex(FSettings.DeckBack);
    }
    ShowBackMode();
    ShowGifState();
    ShowSamples();
  });
  column->addLayout(
      LabelledRows(page, {{Words::OptLanguage, FLanguage}, {Words::OptWindowSize, FWindowSize}}));
  column->addSpacing(6);

  FSpeed = MakeCommandButton(page, FContext);
  FSpeed->setFont(FContext.RoleFont(1, 14, true));
  connect(FSpeed, &QPushButton::clicked, this, [this] {
    // The host is told only when OpenSpeedDialog returns true. The caption, the Speed word plus "
    // = " and the number, is rebuilt either way.
    if (OpenSpeedDialog(this, FSettings, FContext)) FHost.OnSpeedChanged();
    FSpeed->setText(WordText(Words::Speed) + QStringLiteral(" = ") +
                    QString::number(FSettings.Speed));
  });
  FPassport = MakeCommandButton(page, FContext);
  FPassport->setFont(FContext.RoleFont(1, 14, true));
  Caption(FPassport, Words::Passport);
  connect(FPassport, &QPushButton::clicked, this, [this] { FHost.OpenPassport(); });
  column->addLayout(CentredRow({FSpeed, FPassport}));
  column->addStretch();
  return page;
}

void TFormOptions::FillWindowSizes() {
  // The blocker keeps clear() and the first addItem from running the size handler and overwriting
  // FSettings.
  const QSignalBlocker block(FWindowSize);
  FWindowSize->clear();
  std::vector<int> sizes = OfferedWindowSizes(FHost.ScreenSize());
  // A size chosen on another screen stays visible as what is set.
  if (std::find(sizes.begin(), sizes.end(), FSettings.WindowSize) == sizes.end() &&
      FSettings.WindowSize >= 1 && FSettings.WindowSize <= 5) {
    sizes.push_back(FSettings.WindowSize);
    std::sort(sizes.begin(), sizes.end());
  }
  for (const int size : sizes) {
    FWindowSize->addItem(WordText(WindowSizeRow(size)), size);
    FWindowSize->setItemData(FWindowSize->count() - 1, WindowSizeHint(size), Qt::ToolTipRole);
  }
  // findData gives -1 when the stored size is not listed (for example 0), and std::max then picks
  // row 0. FSettings is left as it is, since signals are blocked.
  FWindowSize->setCurrentIndex(std::max(0, FWindowSize->findData(int{FSettings.WindowSize})));
  // The combo's tooltip follows the stored size, not the selected row.
  FWindowSize->setToolTip(WindowSizeHint(FSettings.WindowSize));
}

}  // namespace dorvessa

// The "Game" and "Save games" tabs of the options dialog: whether figures score, keyboard
// play, and the recording of games as GIF pictures (only in the small window).
#include "FOptions.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include "FOptionsPage.h"
#include "USettings.h"
#include "UWordsRows.h"

namespace dorvessa {

QWidget* TFormOptions::BuildGame() {
  auto* page = new QWidget(this);
  QVBoxLayout* column = PageColumn(page);
  auto* group = new QGroupBox(page);
  Caption(group, Words::OptMain);
  auto* inner = new QVBoxLayout(group);
  // Both boxes write their field at once and call the host through SettingBox.
  FFigures = SettingBox(group, Words::FiguresHasPoints, &TSettings::FiguresHavePoints,
                        &TOptionsHost::OnFiguresHavePointsChanged);
  inner->addWidget(FFigures);
  FKeyboardPlay = SettingBox(group, Words::OptKeyboardPlay, &TSettings::KeyboardPlay,
                             &TOptionsHost::OnKeyboardPlayChanged);
  inner->addWidget(FKeyboardPlay);
  column->addWidget(group);
  column->addStretch();
  return page;
}

QWidget* TFormOptions::BuildSaveGames() {
  auto* page = new QWidget(this);
  QVBoxLayout* column = PageColumn(page);
  FSaveGif = new QCheckBox(page);
  Caption(FSaveGif, Words::OptSaveGamesAsGifs);
  connect(FSaveGif, &QCheckBox::toggled, this, [this](bool on) {
    FSettings.SaveGamesAsGif = on;
    // The enabled state of the area and delay follows before the host is told.
    ShowGifState();
    FHost.OnGifRecordingChanged();
  });
  column->addWidget(FSaveGif);
  FCaptureArea = new QComboBox(page);
  connect(FCaptureArea, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (i < 0) return;
    // Entries 0 and 1 are stored as areas 1 and 2.
    FSettings.GifCaptureArea = static_cast<uint8_t>(i + 1);
    FHost.OnGifRecordingChanged();
  });
  FFrameDelay = new QSpinBox(page);
  FFrameDelay->setRange(10, 5000);
  FFrameDelay->setSingleStep(50);
  // Set before connecting, so a stored delay outside 10..5000 is shown clamped without being
  // written back.
  FFrameDelay->setValue(std::clamp(FSettings.GifFrameDelay, 10, 5000));
  connect(FFrameDelay, &QSpinBox::valueChanged, this, [this](int ms) {
    FSettings.GifFrameDelay = ms;
    FHost.OnGifRecordingChanged();
  });
  QGridLayout* form = LabelledRows(
      page, {{Words::OptCaptureArea, FCaptureArea}, {Words::OptFrameDelay, FFrameDelay}});
  // The caption in row 1 of the grid, the frame delay's, kept so it can be disabled together with
  // its box.
  FDelayLabel = qobject_cast<QLabel*>(form->itemAtPosition(1, 0)->widget());
  column->addLayout(form);
  column->addStretch();
  return page;
}

void TFormOptions::ShowGifState() {
  // Blocked so setChecked does not run the toggle handler, which would write the setting and call
  // the host again.
  const QSignalBlocker block(FSaveGif);
  // Recording can only be switched in window size 1; the area and delay follow the setting even
  // while the box is disabled.
  FSaveGif->setEnabled(FSettings.WindowSize == 1);
  FSaveGif->setChecked(FSettings.SaveGamesAsGif);
  FCaptureArea->setEnabled(FSettings.SaveGamesAsGif);
  FDelayLabel->setEnabled(FSettings.SaveGamesAsGif);
  FFrameDelay->setEnabled(FSettings.SaveGamesAsGif);
}

}  // namespace dorvessa

#pragma once
// TFormSpeed: the game speed dialog. Under "Select a flight speed of cards:" a track bar from
// 1 to 6 with the labels "1".."6" holds the current Speed; moving it writes the settings'
// Speed at once (card flights read it from there). "Ok" closes it. The settings record is the
// window's and must outlive the dialog.

#include <QDialog>

#include "UDialogKit.h"

class QLabel;
class QPushButton;
class QSlider;

namespace dorvessa {

class TDialogHeader;

class TFormSpeed : public QDialog {
  Q_OBJECT
 public:
  TFormSpeed(TSettings& settings, const TDialogContext& context, QWidget* parent = nullptr);

  void ApplyLanguage();
  QSlider* SpeedBar() const { return FBar; }
  QPushButton* OkButton() const { return FOk; }

 protected:
  // Shown again after a change of language, it speaks the new one.
  void showEvent(QShowEvent* event) override;

 private:
  TSettings& FSettings;
  TDialogContext FContext;
  TDialogHeader* FHeader = nullptr;
  QLabel* FPrompt = nullptr;
  QSlider* FBar = nullptr;
  QPushButton* FOk = nullptr;
};

// Opens the speed dialog modally; true when Speed was changed.
bool OpenSpeedDialog(QWidget* parent, TSettings& settings, const TDialogContext& context);

}  // namespace dorvessa

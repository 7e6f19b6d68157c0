#pragma once
// TFormRadio: the radio dialog ("Radio"). The country list (the 28 countries; the selection is
// RadioCountry), the stations of the chosen country from the station list (the one named
// StationName selected, else the first), the station's logo in the frame "RRADIO_RAMKA" (a
// click on it switches the radio on or off, as on the menu screen), the volume picture with
// "-" and "+" (steps of 10, applied at once) and "Ok" (or Escape) to close. Choosing a station
// takes it into the radio state and, with the radio on, starts its stream.
//
// The pictures come from the radio library through `picture` (an empty image where it holds
// none: the dialog then writes the station's name in the frame).

#include <QDialog>
#include <functional>
#include <string>

#include "UDialogKit.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace dorvessa {

class TDialogHeader;
class TRadio;

using TRadioPictureSource = std::function<QImage(const std::string& name)>;

class TFormRadio : public QDialog {
  Q_OBJECT
 public:
  TFormRadio(TRadio& radio, const TDialogContext& context, TRadioPictureSource picture,
             QWidget* parent = nullptr);

  QComboBox* CountryList() const { return FCountries; }
  QListWidget* StationList() const { return FStations; }
  QPushButton* LouderButton() const { return FLouder; }
  QPushButton* SofterButton() const { return FSofter; }
  QLabel* LogoPicture() const { return FLogo; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FillStations();
  void StationChosen();
  void ShowPictures();

  TRadio& FRadio;
  TDialogContext FContext;
  TRadioPictureSource FPicture;
  TDialogHeader* FHeader = nullptr;
  QComboBox* FCountries = nullptr;
  QListWidget* FStations = nullptr;
  QLabel* FLogo = nullptr;
  QLabel* FVolume = nullptr;
  QPushButton* FLouder = nullptr;
  QPushButton* FSofter = nullptr;
  bool FFilling = false;
};

}  // namespace dorvessa

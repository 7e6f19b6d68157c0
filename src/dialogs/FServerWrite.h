#pragma once
// TFormServerWrite: the offer of a finished local game's result to the world table 68
// ("World Top Ten"). It shows the passport (name, sex, country) and "Your score: N"; after a
// successful "Send" also "Your place: P", and "Send" is disabled (a result is sent once).
// "Send" is enabled while the passport's name and city are valid. A failed send says "Unable
// to write the result of the game!" and keeps "Send" enabled. "Personal data" opens the
// passport and shows it again. "Close" discards an unsent result.

#include <functional>

#include <QDialog>

#include "UDialogKit.h"
#include "UWorldRecords.h"

class QLabel;
class QPushButton;

namespace dorvessa {

class TDialogHeader;

class TFormServerWrite : public QDialog {
  Q_OBJECT
 public:
  struct THooks {
    std::function<void()> OpenPassport;             // empty: the button is disabled
    std::function<void(const QString&)> Notice;      // empty: a message box
  };
  // `client` may be null (no service): then sending fails.
  TFormServerWrite(TServiceClient* client, TSettings& settings, int32_t score, THooks hooks,
                   const TDialogContext& context, QWidget* parent = nullptr);

  void SendClick();
  void PassportClick();
  // Shows the passport and the offer's state again.
  void Refresh();
  const TResultOffer& Offer() const { return FOffer; }
  // Shows the offer as sent with this place (pictures).
  void ShowSentPlace(int32_t place);

  QLabel* PassportLine() const { return FPassport; }
  QLabel* ScoreLine() const { return FScore; }
  QLabel* PlaceLine() const { return FPlace; }
  QPushButton* SendButton() const { return FSend; }
  QPushButton* PassportButton() const { return FPassportButton; }

 private:
  TServiceClient* FClient;
  TSettings& FSettings;
  TResultOffer FOffer;
  THooks FHooks;
  TDialogContext FContext;
  TDialogHeader* FHeader = nullptr;
  QLabel* FPassport = nullptr;
  QLabel* FScore = nullptr;
  QLabel* FPlace = nullptr;
  QPushButton* FSend = nullptr;
  QPushButton* FPassportButton = nullptr;
};

}  // namespace dorvessa

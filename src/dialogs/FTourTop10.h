#pragma once
// TFormTourTop10: the tournament top ten ("Tournament Top Ten"): the ten best players by score,
// rating or deals on the parchment scroll, and the player's own place in the same order (the
// medal with the place picture for places 1..10, "Your place:" and the number otherwise,
// "No Connect" when the list could not be read). The order is chosen with "Score", "Rating",
// "Games" and kept for the program's run by the caller. "Ok" or Escape closes it.

#include <functional>

#include <QDialog>

#include "UDialogKit.h"
#include "UTourTopTen.h"

class QRadioButton;
class QPushButton;

namespace dorvessa {

class TDialogHeader;
class TTourTopTenSheet;

class TFormTourTop10 : public QDialog {
  Q_OBJECT
 public:
  using TReader = std::function<TTourTopTen(int order)>;
  // `order` (0 score, 1 rating, 2 deals) is read at opening and written at every change.
  TFormTourTop10(TReader reader, int& order, const TDialogContext& context,
                 QWidget* parent = nullptr);

  // Reads the list for the chosen order again and redraws it.
  void Fill();
  const TTourTopTen& Shown() const { return FShown; }
  QRadioButton* OrderButton(int order) const { return FOrders[static_cast<std::size_t>(order)]; }
  QPushButton* OkButton() const { return FOk; }

 private:
  TReader FReader;
  int& FOrder;
  TDialogContext FContext;
  TDialogHeader* FHeader = nullptr;
  TTourTopTenSheet* FSheet = nullptr;
  std::array<QRadioButton*, 3> FOrders{};
  QPushButton* FOk = nullptr;
  TTourTopTen FShown;
};

}  // namespace dorvessa

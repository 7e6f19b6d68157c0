// TForm1 on dense screens: the table is drawn at the device pixel ratio of the screen the
// window is on (a new table view when the window moves to a screen with another ratio), its
// cards from the artwork of the deck in use at their device size.
#include <algorithm>

#include "FMain.h"
#include "UVectorCards.h"

namespace dorvessa {

qreal TForm1::ScreenRatio() const {
  return std::max<qreal>(1.0, devicePixelRatioF());
}

void TForm1::FollowScreenRatio() {
  if (!FView || FView->Ratio() == ScreenRatio()) return;
  FView = std::make_unique<TTableView>(FLayout, *FPictures, FView->Fonts(), ScreenRatio());
  FTableDirty = true;
}

void TForm1::SetVectorDeck() const {
  FVectorCards->SetDeck(FChoice.CardSet, FChoice.DeckBack, FAssets->BackPicture());
}

}  // namespace dorvessa

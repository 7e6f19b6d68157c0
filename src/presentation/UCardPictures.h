#pragma once
// TCardPictures: where the table view gets its pictures. The asset loader implements it
// with the pictures of the current deck, back, card mode and window size; the table view
// only draws what it is given and never invents a picture. A null QImage means "no such
// picture": the view then leaves that place as the background shows it. Return the stored
// pictures themselves (QImage shares them): the view keeps its scaled copies by the
// picture's identity, so a fresh image on every call would be scaled again every time.

#include <string_view>

#include <QImage>
#include <QSize>

#include "UCards.h"

namespace dorvessa {

class TCardPictures {
 public:
  virtual ~TCardPictures() = default;

  // Small bitmaps (card mode 1), 69 x 94.
  virtual QImage SmallFace(TCard card) const = 0;
  virtual QImage SmallBack() const = 0;
  // Large pictures (card modes 0 and 2) at their stored size; the view scales them.
  virtual QImage LargeFace(TCard card) const = 0;
  virtual QImage LargeBack() const = 0;
  // A table picture by resource name: "LightY", "LightR", "GKolodaSmall", "GKolodaSmallB",
  // "SPYellow", "SPYellowB" (and the other plate colours), "RamkaCBSm", "RamkaCBBg",
  // "Hand_Up", "Hand_Down".
  virtual QImage Picture(std::string_view name) const = 0;
  // The table background at the table's size.
  virtual QImage Background() const = 0;
  // Dense screens: a face, or the current back, drawn from the artwork at exactly `size`
  // device pixels; null when the artwork is not at hand (the view then resamples the large
  // picture). Drawn once per card and size and kept by the view.
  virtual QImage SharpFace(TCard, QSize) const { return {}; }
  virtual QImage SharpBack(QSize) const { return {}; }
};

}  // namespace dorvessa

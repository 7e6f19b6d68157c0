#pragma once
// TWindowPictures: the pictures the main window draws the table with. It hands on what the
// asset loader found and paints a designed stand-in for anything missing (a library not
// installed, an archive built without pictures): a green cloth, white cards with rank and
// suit, a patterned back, soft glows, coloured plates, pointing arrows. So a table is always
// readable. The stand-ins are made once per size and kept, as the table view caches scaled
// pictures by their identity. The TAssets given must outlive this object.
#include <QImage>
#include <QSize>
#include <map>
#include <string>
#include "TAssets.h"
#include "UVectorCards.h"
namespace dorvessa {
class TWindowPictures : public TCardPictures {
 public:
  explicit TWindowPictures(const TAssets& assets) : FAssets(assets) {}
  // The table size the background is made for; clears the stand-ins of the old size.
  void SetTableSize(QSize size);
  QImage SmallFace(TCard card) const override;
  QImage SmallBack() const override;
  QImage LargeFace(TCard card) const override;
  QImage LargeBack() const override;
  QImage Picture(std::string_view name) const override;
  QImage Background() const override;
  // Dense screens: the faces and back drawn from the artwork (not owned; null = none).
  void SetVectorCards(TVectorCards* cards) { FVector = cards; }
  QImage SharpFace(TCard card, QSize size) const override;
  QImage SharpBack(QSize size) const override;
  // A picture shown as the background instead of the loaded one (the recorded games' plain
  // background); a null image goes back to the loaded one.
  void SetBackgroundOverride(QImage picture) { FBackgroundOverride = std::move(picture); }
  // The stand-ins themselves (tests and the title screen use them).
  static QImage DrawnFace(TCard card, QSize size);
  static QImage DrawnBack(QSize size);
  static QImage DrawnCloth(QSize size);

 private:
  const QImage& Kept(const std::string& key, const std::function<QImage()>& make) const;
  const TAssets& FAssets;
  QSize FTableSize{760, 500};
  QImage FBackgroundOverride;
  TVectorCards* FVector = nullptr;
  mutable std::map<std::string, QImage> FKept;
};
}  // namespace dorvessa

// The table view on a dense screen: pictures with two device pixels per layout pixel, the
// cards drawn 1:1 from artwork made at their device size, and the large picture resampled
// to that size when there is no artwork.
#include <gtest/gtest.h>

#include <QPainter>
#include <vector>

#include "UTableView.h"

namespace dorvessa {
namespace {

const QRgb Ink = qRgb(10, 10, 10);
const QRgb Paper = qRgb(245, 245, 245);
const QRgb LargeColour = qRgb(30, 180, 60);

// A checkerboard of single pixels: blown up by any factor it loses its one-pixel period.
QImage Checker(QSize size) {
  QImage image(size, QImage::Format_ARGB32);
  for (int y = 0; y < size.height(); ++y) {
    for (int x = 0; x < size.width(); ++x) image.setPixel(x, y, (x + y) % 2 ? Ink : Paper);
  }
  return image;
}

QImage Solid(int w, int h, QRgb colour) {
  QImage image(w, h, QImage::Format_ARGB32);
  image.fill(colour);
  return image;
}

class TArtworkPictures : public TCardPictures {
 public:
  explicit TArtworkPictures(bool artwork) : FArtwork(artwork) {}
  QImage SmallFace(TCard) const override { return FSmall; }
  QImage SmallBack() const override { return FSmall; }
  QImage LargeFace(TCard) const override { return FLarge; }
  QImage LargeBack() const override { return FLarge; }
  QImage Picture(std::string_view) const override { return Solid(16, 16, qRgb(90, 90, 90)); }
  QImage Background() const override { return Solid(1520, 1000, qRgb(0, 90, 30)); }
  QImage SharpFace(TCard, QSize size) const override { return Sharp(size); }
  QImage SharpBack(QSize size) const override { return Sharp(size); }
  mutable std::vector<QSize> Asked;

 private:
  QImage Sharp(QSize size) const {
    Asked.push_back(size);
    return FArtwork ? Checker(size) : QImage();
  }
  bool FArtwork;
  QImage FSmall = Solid(69, 94, qRgb(200, 30, 30));
  QImage FLarge = Solid(146, 198, LargeColour);
};

struct TDenseCase {
  int WindowSize;
  bool WideDeck;
};

class TDenseView : public ::testing::TestWithParam<TDenseCase> {
 protected:
  TTableLayout Layout() const {
    return LayoutTable(ScaleForWindow(GetParam().WindowSize, 1920, 1080), GetParam().WideDeck);
  }
  static TGameState OneCardOnSlot1() {
    TGameState s;
    for (int slot = 1; slot <= TCardRow::High; ++slot) {
      ClearPlace(s.Table, s.TableRank, s.TableValue, slot);
    }
    s.Table[1] = TCard{RankAce, SuitSpades};
    return s;
  }
  // The device rectangle inside the card on slot 1 of the table picture, away from its frame
  // and corners.
  static QRect CardInside(const TTableLayout& l) {
    const TPoint at = SlotPosition(l, 1);
    const bool small = l.Card.CardMode == 1;
    const int w = small ? 69 : l.Card.CardW;
    const int h = small ? 94 : l.Card.CardH;
    const int x = at.X + (small ? 1 : 0), y = at.Y + (small ? 1 : 0);
    return {2 * (x + w / 4), 2 * (y + h / 4), w, h};
  }
};

TEST_P(TDenseView, ElementsHaveTwiceTheDevicePixels) {
  const TTableLayout l = Layout();
  TArtworkPictures pictures(true);
  const TTableView view(l, pictures, {}, 2.0);
  const TGameState s = OneCardOnSlot1();
  const auto twice = [](const TRect& r) { return QSize(2 * r.Width, 2 * r.Height); };
  const TRect window{0, 0, l.Scale.TableWidth, l.Scale.TableHeight};
  const std::vector<std::pair<QImage, QSize>> cases = {
      {view.DrawWindow(s, {}), twice(window)},
      {view.DrawTable(s, true), twice(l.Table)},
      {view.DrawDeck(20), twice(l.Deck)},
      {view.DrawPlate(1, QStringLiteral("PC 1: 3"), 'y'), twice(l.Plate[1])},
      {view.DrawHand(s, LocalSeat, true), twice(HandPictureRect(l, LocalSeat))},
  };
  for (const auto& [picture, size] : cases) {
    EXPECT_EQ(picture.size(), size);
    EXPECT_EQ(picture.devicePixelRatio(), 2.0);
    EXPECT_EQ(picture.deviceIndependentSize().toSize() * 2, size);
  }
}

TEST_P(TDenseView, CardsComeOneToOneFromArtworkAtTheirDeviceSize) {
  const TTableLayout l = Layout();
  TArtworkPictures pictures(true);
  const TTableView view(l, pictures, {}, 2.0);
  const QImage table = view.DrawTable(OneCardOnSlot1(), false);
  const bool small = l.Card.CardMode == 1;
  const QSize device = small ? QSize(138, 188) : QSize(2 * l.Card.CardW, 2 * l.Card.CardH);
  ASSERT_FALSE(pictures.Asked.empty());
  EXPECT_EQ(pictures.Asked.front(), device);
  // Every device pixel inside the card alternates with its neighbours: nothing was blown up
  // or filtered on the way.
  const QRect inside = CardInside(l);
  int wrong = 0;
  for (int y = inside.top(); y < inside.bottom(); ++y) {
    for (int x = inside.left(); x < inside.right(); ++x) {
      if (table.pixel(x, y) == table.pixel(x + 1, y) || table.pixel(x, y) == table.pixel(x, y + 1))
        ++wrong;
    }
  }
  EXPECT_EQ(wrong, 0);
}

TEST_P(TDenseView, WithoutArtworkTheStoredPictureIsResampled) {
  const TTableLayout l = Layout();
  TArtworkPictures pictures(false);
  const TTableView view(l, pictures, {}, 2.0);
  const QImage table = view.DrawTable(OneCardOnSlot1(), false);
  const QRect inside = CardInside(l);
  EXPECT_EQ(table.pixel(inside.center()), LargeColour);
  EXPECT_EQ(table.pixel(inside.topLeft()), LargeColour);
}

INSTANTIATE_TEST_SUITE_P(Sizes, TDenseView,
                         ::testing::Values(TDenseCase{SmallWindow, true},
                                           TDenseCase{AverageWindow1, true},
                                           TDenseCase{AverageWindow1, false},
                                           TDenseCase{LargeWindow, true},
                                           TDenseCase{LargeWindow, false}));

// Text is laid out at device resolution: a plate's letters have edges finer than a layout
// pixel, which a plate drawn at layout size and blown up cannot have.
TEST(DenseView, PlateTextHasDeviceDetail) {
  const TTableLayout l = LayoutTable(ScaleForWindow(SmallWindow, 1920, 1080), true);
  TArtworkPictures pictures(true);
  const QImage plate = TTableView(l, pictures, {}, 2.0).DrawPlate(1, QStringLiteral("PC 1: 3"), 'y');
  int splitBlocks = 0;
  for (int y = 0; y + 1 < plate.height(); y += 2) {
    for (int x = 0; x + 1 < plate.width(); x += 2) {
      const QRgb a = plate.pixel(x, y);
      if (plate.pixel(x + 1, y) != a || plate.pixel(x, y + 1) != a || plate.pixel(x + 1, y + 1) != a)
        ++splitBlocks;
    }
  }
  EXPECT_GT(splitBlocks, 40);
}

}  // namespace
}  // namespace dorvessa

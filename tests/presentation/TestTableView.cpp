// The table view's drawing, checked pixel by pixel with plain-coloured pictures.
#include <gtest/gtest.h>


#include "UTableView.h"

namespace dorvessa {
namespace {

// Each picture has its own plain colour, so one pixel tells which picture drew it.
const QRgb FaceColour = qRgb(200, 30, 30);
const QRgb BackColour = qRgb(20, 40, 220);
const QRgb LargeFaceColour = qRgb(30, 180, 60);
const QRgb GlowY = qRgb(250, 250, 0);
const QRgb GlowR = qRgb(250, 60, 0);

QImage Solid(int w, int h, QRgb colour) {
  QImage image(w, h, QImage::Format_ARGB32);
  image.fill(colour);
  return image;
}

// The small pictures are 69 by 94 and the large ones 146 by 198. Only "LightY" and "LightR" get
// glow colours; any other name gives a grey 10 by 10 square.
class TFakePictures : public TCardPictures {
 public:
  // Each background pixel carries its own x and y (mod 256), so a test can tell which part of the
  // background an element copied.
  explicit TFakePictures(const TTableLayout& l) : FBackground(l.Scale.TableWidth, l.Scale.TableHeight, QImage::Format_RGB32) {
    for (int y = 0; y < FBackground.height(); ++y) {
      for (int x = 0; x < FBackground.width(); ++x) FBackground.setPixel(x, y, qRgb(x % 256, y % 256, 77));
    }
  }
  QImage SmallFace(TCard) const override { return Solid(69, 94, FaceColour); }
  QImage SmallBack() const override { return Solid(69, 94, BackColour); }
  QImage LargeFace(TCard) const override { return Solid(146, 198, LargeFaceColour); }
  QImage LargeBack() const override { return Solid(146, 198, BackColour); }
  QImage Picture(std::string_view name) const override {
    if (name == "LightY") return Solid(16, 16, GlowY);
    if (name == "LightR") return Solid(16, 16, GlowR);
    return Solid(10, 10, qRgb(128, 128, 128));
  }
  QImage Background() const override { return FBackground; }

 private:
  QImage FBackground;
};

// Fields are built in declaration order. Layout must stay first, because Pictures and View are
// built from it, and Pictures must come before View.
struct TViewFixture {
  explicit TViewFixture(int windowSize, bool wideDeck = true)
      : Layout(LayoutTable(ScaleForWindow(windowSize, 1920, 1080), wideDeck)),
        Pictures(Layout),
        View(Layout, Pictures) {
    // Every hand place and table slot from 1 to TCardRow::High is cleared, so each test starts
    // from an empty table and adds only the cards it checks.
    for (int seat = 1; seat <= 4; ++seat) {
      for (int p = 1; p <= TCardRow::High; ++p) {
        ClearPlace(State.Hands[seat], State.HandRank[seat], State.HandValue[seat], p);
      }
    }
    for (int slot = 1; slot <= TCardRow::High; ++slot) {
      ClearPlace(State.Table, State.TableRank, State.TableValue, slot);
    }
  }
  TTableLayout Layout;
  TFakePictures Pictures;
  TTableView View;
  TGameState State;
};

constexpr TCard AceOfSpades{RankAce, SuitSpades};

// With marks on and no cards, slots 1 to 8 glow yellow and slot 9 red. The pixel 50 down the
// slot's left edge, where a card frame would lie, still shows glow.
TEST(TableView, EmptyTableShowsEveryGlowAndNoFrames) {
  TViewFixture f(SmallWindow);
  const QImage table = f.View.DrawTable(f.State, true);
  ASSERT_EQ(table.size(), QSize(462, 220));
  for (int slot = 1; slot <= 9; ++slot) {
    const TPoint at = SlotPosition(f.Layout, slot);
    const QRgb glow = slot == 9 ? GlowR : GlowY;
    EXPECT_EQ(table.pixel(at.X - 5, at.Y - 5), glow) << slot;
    EXPECT_EQ(table.pixel(at.X, at.Y + 50), glow) << slot;  // where a frame would be
  }
}

// A small card is a 69 by 94 face at offset (1, 1) inside a black frame. The frame's corner pixels
// are left out, so the glow shows at (0, 0) and (70, 95).
TEST(TableView, SmallCardHasAFrameWithOpenCorners) {
  TViewFixture f(SmallWindow);
  f.State.Table[1] = AceOfSpades;
  const QImage table = f.View.DrawTable(f.State, false);
  const TPoint at = SlotPosition(f.Layout, 1);
  EXPECT_EQ(table.pixel(at.X, at.Y + 2), qRgb(0, 0, 0));
  EXPECT_EQ(table.pixel(at.X + 68, at.Y + 95), qRgb(0, 0, 0));
  EXPECT_EQ(table.pixel(at.X, at.Y), GlowY);
  EXPECT_EQ(table.pixel(at.X + 70, at.Y + 95), GlowY);
  EXPECT_EQ(table.pixel(at.X + 1, at.Y + 1), FaceColour);
  EXPECT_EQ(table.pixel(at.X + 69, at.Y + 94), FaceColour);
}

// An outline card draws only the frame, so its inside keeps the background. Its corners are cut
// one step deeper than the small card's: (0, 0) stays background, while (1, 1) and (69, 94) are
// black.
TEST(TableView, OutlineCardClosesItsCorners) {
  TViewFixture f(SmallWindow);
  QImage image = Solid(80, 100, qRgb(9, 9, 9)).convertToFormat(QImage::Format_RGB32);
  QPainter p(&image);
  f.View.DrawCard(p, 2, 2, OutlineCard);
  p.end();
  EXPECT_EQ(image.pixel(3, 3), qRgb(0, 0, 0));
  EXPECT_EQ(image.pixel(71, 96), qRgb(0, 0, 0));
  EXPECT_EQ(image.pixel(2, 2), qRgb(9, 9, 9));
  EXPECT_EQ(image.pixel(40, 50), qRgb(9, 9, 9));
}

// A selection flips every colour channel. Drawing it twice restores the picture exactly, and the
// table's own mark for a selected slot gives the same image as one call.
TEST(TableView, InvertedSelectionIsUndoneByASecondCall) {
  for (const int size : {SmallWindow, AverageWindow1, LargeWindow}) {
    TViewFixture f(size, size != AverageWindow1);
    f.State.Table[2] = AceOfSpades;
    const QImage before = f.View.DrawTable(f.State, false);
    QImage image = before;
    const TPoint at = SlotPosition(f.Layout, 2);
    QPainter p(&image);
    f.View.DrawSelection(p, at.X, at.Y, true);
    p.end();
    const QPoint middle(at.X + f.Layout.Card.CardW / 2, at.Y + f.Layout.Card.CardH / 2);
    EXPECT_EQ(image.pixel(middle), before.pixel(middle) ^ 0xFFFFFFu) << size;
    // The table's own marks are the same inversion.
    f.State.Selected.Include(2);
    EXPECT_TRUE(f.View.DrawTable(f.State, true) == image) << size;
    p.begin(&image);
    f.View.DrawSelection(p, at.X, at.Y, true);
    p.end();
    EXPECT_TRUE(image == before) << size;
  }
}

// On the large layout the card on slot 2 reaches below the top of slot 6's glow. Its bottom row
// still shows the face, so that glow does not cover it.
TEST(TableView, LowerGlowsStayBehindUpperCards) {
  TViewFixture f(LargeWindow);  // cards 198 high at twice the design spacing
  f.State.Table[2] = AceOfSpades;
  const QImage table = f.View.DrawTable(f.State, false);
  const TPoint at = SlotPosition(f.Layout, 2);
  ASSERT_GT(at.Y + f.Layout.Card.CardH, GlowRect(f.Layout, 6).Top);
  EXPECT_EQ(table.pixel(at.X + 20, at.Y + f.Layout.Card.CardH - 1), LargeFaceColour);
}

// In card mode 0 the large picture is drawn at card size. The corner pixel still shows the glow,
// while the middle of the top edge shows the face.
TEST(TableView, ScaledCardsHaveSeeThroughCorners) {
  TViewFixture f(AverageWindow1);  // 146 x 198 pictures drawn at 92 x 125
  ASSERT_EQ(f.Layout.Card.CardMode, 0);
  f.State.Table[1] = AceOfSpades;
  const QImage table = f.View.DrawTable(f.State, false);
  const TPoint at = SlotPosition(f.Layout, 1);
  EXPECT_EQ(table.pixel(at.X, at.Y), GlowY);
  EXPECT_EQ(table.pixel(at.X + 46, at.Y + 62), LargeFaceColour);
  EXPECT_EQ(table.pixel(at.X + 46, at.Y), LargeFaceColour);
}

// The deck image has the size of the deck rectangle. With ten cards the top back lies 2 pixels
// higher than the first, as PileHeight gives 46 for 10. The black pixel is the bottom of the first
// back's frame, and with no cards no back is drawn.
TEST(TableView, DeckPileGrowsWithTheUndealtCards) {
  TViewFixture f(SmallWindow);
  const QImage none = f.View.DrawDeck(0);
  const QImage ten = f.View.DrawDeck(10);
  ASSERT_EQ(none.size(), QSize(150, 150));
  // The tenth back lies at (36, 46), the first at (36, 48).
  EXPECT_EQ(ten.pixel(36 + 1, 46 + 1), BackColour);
  EXPECT_EQ(ten.pixel(36 + 30, 48 + 95), qRgb(0, 0, 0));
  EXPECT_NE(none.pixel(36 + 30, 48 + 50), BackColour);
  // Outside the picture, the number and the pile the element shows its piece of background.
  const QRgb table = f.Pictures.Background().pixel(614 + 140, 180 + 149);
  EXPECT_EQ(none.pixel(140, 149), table);
}

// The hand picture is HandRaise taller than a card. The picked card starts at its top, and the
// other cards start HandRaise lower, leaving a transparent band above them.
TEST(TableView, PickedCardRisesInsideTheHandPicture) {
  TViewFixture f(SmallWindow);
  for (int p = 1; p <= 4; ++p) f.State.Hands[4][p] = AceOfSpades;
  f.State.HandCount[4] = 4;
  f.State.SelectedHandCard = 2;
  const QImage hand = f.View.DrawHand(f.State, 4, true);
  ASSERT_EQ(hand.size(), QSize(260, 96 + f.Layout.HandRaise));
  EXPECT_EQ(hand.pixel(62 + 30, 2), FaceColour);
  EXPECT_EQ(qAlpha(hand.pixel(30, 2)), 0);  // the band lets the plate show
  EXPECT_EQ(hand.pixel(30, f.Layout.HandRaise + 2), FaceColour);
}

// At every size the whole window keeps the layout's width, and the middle of slot 9, in window
// coordinates, shows the small face in card mode 1 and the large face otherwise.
TEST(TableView, WholeWindowAtEverySize) {
  for (const int size : {SmallWindow, FullScreen, AverageWindow1, AverageWindow2, LargeWindow}) {
    TViewFixture f(size, false);
    f.State.Table[9] = AceOfSpades;
    f.State.Hands[1][1] = AceOfSpades;
    f.State.HandCount[1] = 1;
    f.State.DeckLeft = 20;
    TTableTexts texts;
    texts.PlateText = {"West: 3", "North: -2", "East: 0", "A very long player name: 12"};
    texts.PointerSeat = 4;
    const QImage window = f.View.DrawWindow(f.State, texts);
    EXPECT_EQ(window.width(), f.Layout.Scale.TableWidth) << size;
    const TPoint centre = SlotWindowPosition(f.Layout, 9);
    EXPECT_EQ(window.pixel(centre.X + f.Layout.Card.CardW / 2, centre.Y + f.Layout.Card.CardH / 2),
              f.Layout.Card.CardMode == 1 ? FaceColour : LargeFaceColour)
        << size;
  }
}

}  // namespace
}  // namespace dorvessa

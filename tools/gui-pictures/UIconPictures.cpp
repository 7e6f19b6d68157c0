// The menu screen's side icons (48x48): the gifts "AdvGiftR" and "AdvGiftG", "Android" (a
// phone), "Earth48" (the world top ten), "Stats", "GooglePlay" (a store badge), "Account48"
// (the account, with room for its lamp at the top right) and "Windows" (the desktop game, for
// the information display), and the reward coins "GQels128" and "GQelsT128" (128x128; a
// number is written over the second). Every icon sits on a rounded tile with the same light
// from the top left.

#include <cmath>
#include <functional>

#include "UPictureFamilies.h"
#include "UPictureKit.h"

namespace dorvessa::pictures {

namespace {

// Every icon canvas is S by S, and the tile and all the drawings below use fixed coordinates
// inside this 48-pixel square.
constexpr int S = 48;

// The common tile: a rounded square in `colour`, raised, with a shadow.
void Tile(QPainter& p, const QColor& colour) {
  // The plate spans 1 to 45. This leaves 3 pixels at the right and bottom of the canvas for the
  // 1.5-pixel offset passed with it.
  const QRectF r(1, 1, S - 4, S - 4);
  ShadowedPlate(p, r, 9, colour, QPointF(1.5, 1.5), 1.5, 90, 1.2);
}

// The tile goes down first, and the caller's drawing then uses the same painter. Any pen or brush
// it leaves behind is not reset.
QImage Icon(const QColor& tile, const std::function<void(QPainter&)>& draw) {
  QImage image = NewCanvas(S, S);
  QPainter p(&image);
  Prepare(p);
  Tile(p, tile);
  draw(p);
  return image;
}

// Everything is centred on x = 23: the body spans 10 to 36, the lid 8 to 38, the two bow loops 13
// to 23 and 23 to 33, and the knot 20 to 26.
void Gift(QPainter& p, const QColor& box, const QColor& ribbon) {
  const QRectF body(10, 20, 26, 20), lid(8, 14, 30, 8);
  for (const QRectF& r : {body, lid}) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, Lighter(box, 0.3));
    g.setColorAt(1.0, Darker(box, 0.3));
    p.setPen(QPen(Darker(box, 0.6), 1));
    p.setBrush(g);
    p.drawRoundedRect(r, 2, 2);
  }
  // The ribbon runs from the lid's top at 14 to the body's bottom at 40 and is drawn over both.
  p.fillRect(QRectF(20.5, 14, 5, 26), ribbon);
  p.setPen(QPen(Darker(ribbon, 0.4), 1.2));
  p.setBrush(ribbon);
  p.drawEllipse(QRectF(13, 6, 10, 8));
  p.drawEllipse(QRectF(23, 6, 10, 8));
  GlossBall(p, QRectF(20, 10, 6, 6), ribbon);
}

// Body, screen and the button at 22.5 to 25.5 are all centred on x = 24. The button sits between
// the screen's bottom at 35 and the body's bottom at 41.
void Phone(QPainter& p) {
  const QRectF body(14, 6, 20, 35);
  p.setPen(QPen(QColor(0x10, 0x10, 0x14), 1));
  p.setBrush(QColor(0x2A, 0x2C, 0x34));
  p.drawRoundedRect(body, 4, 4);
  const QRectF screen(16, 10, 16, 25);
  QLinearGradient g(screen.topLeft(), screen.bottomLeft());
  g.setColorAt(0.0, QColor(0x9C, 0xF0, 0x60));
  g.setColorAt(1.0, QColor(0x2E, 0x9A, 0x20));
  p.setBrush(g);
  p.drawRect(screen);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x10, 0x40, 0x10));
  p.drawPath(SuitPath(TSuit::Spades, QRectF(19, 15, 10, 11)));
  p.setBrush(QColor(0x90, 0x90, 0x98));
  p.drawEllipse(QRectF(22.5, 36.5, 3, 3));
}

void Globe(QPainter& p) {
  const QRectF r(8, 8, 30, 30);
  // The gradient's centre at 18,16 lies up and left of the disc's centre at 23,23, which puts the
  // light at the top left.
  QRadialGradient sea(QPointF(18, 16), 24);
  sea.setColorAt(0.0, QColor(0x80, 0xC8, 0xFF));
  sea.setColorAt(1.0, QColor(0x10, 0x40, 0xA0));
  p.setPen(QPen(QColor(0x08, 0x20, 0x50), 1));
  p.setBrush(sea);
  p.drawEllipse(r);
  // The clip keeps the land, meridian and equator inside the disc. The restore drops it, so the
  // badge drawn next can reach past the globe's edge.
  p.save();
  QPainterPath clip;
  clip.addEllipse(r);
  p.setClipPath(clip);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x3C, 0xB0, 0x3C));
  QPainterPath land;
  land.moveTo(12, 14);
  land.cubicTo(18, 9, 24, 12, 22, 18);
  land.cubicTo(20, 24, 26, 26, 22, 34);
  land.cubicTo(16, 30, 14, 22, 10, 22);
  land.closeSubpath();
  land.moveTo(27, 12);
  land.cubicTo(34, 12, 38, 18, 34, 22);
  land.cubicTo(30, 24, 28, 18, 27, 12);
  p.drawPath(land);
  p.setPen(QPen(QColor(255, 255, 255, 70), 0.8));
  p.setBrush(Qt::NoBrush);
  // Both lines cross the disc centre: the meridian ellipse spans 16 to 30 around x = 23, and the
  // equator runs along y = 23.
  p.drawEllipse(QRectF(16, 8, 14, 30));
  p.drawLine(QPointF(8, 23), QPointF(38, 23));
  p.restore();
  // The gold badge at 29 to 41 overlaps the lower right of the globe, and "10" is centred in the
  // same rectangle.
  GlossBall(p, QRectF(29, 27, 12, 12), Palette::Gold);
  p.setPen(QPen(Palette::WineDark, 1));
  p.setFont(SansFont(8));
  p.drawText(QRectF(29, 27, 12, 12), Qt::AlignCenter, QStringLiteral("10"));
}

void Chart(QPainter& p) {
  const double heights[4] = {10, 18, 14, 26};
  const QColor colours[4] = {QColor(0xE0, 0x30, 0x30), QColor(0xF0, 0xB0, 0x20),
                             QColor(0x30, 0xA0, 0x40), QColor(0x30, 0x70, 0xE0)};
  p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1.2));
  p.drawLine(QPointF(9, 38), QPointF(39, 38));
  for (int i = 0; i < 4; ++i) {
    // Bars start 7 apart from x = 11 and all stand on the axis at y = 38. The last one, i = 3,
    // runs from x 32 to 37.5 and up to y 12.
    const QRectF bar(11 + i * 7, 38 - heights[i], 5.5, heights[i]);
    QLinearGradient g(bar.topLeft(), bar.topRight());
    g.setColorAt(0.0, Lighter(colours[i], 0.4));
    g.setColorAt(1.0, Darker(colours[i], 0.25));
    p.setPen(QPen(Darker(colours[i], 0.5), 0.8));
    p.setBrush(g);
    p.drawRect(bar);
  }
}

void StoreBadge(QPainter& p) {
  QPainterPath tri;
  tri.moveTo(15, 9);
  tri.lineTo(37, 23);
  tri.lineTo(15, 37);
  tri.closeSubpath();
  QLinearGradient g(15, 9, 37, 37);
  g.setColorAt(0.0, QColor(0x20, 0xC0, 0xF0));
  g.setColorAt(0.35, QColor(0x30, 0xD0, 0x60));
  g.setColorAt(0.7, QColor(0xFF, 0xC8, 0x20));
  g.setColorAt(1.0, QColor(0xF0, 0x40, 0x40));
  p.setPen(QPen(QColor(0x20, 0x20, 0x28), 1));
  p.setBrush(g);
  p.drawPath(tri);
}

void Person(QPainter& p, const QRectF& r, const QColor& colour) {
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0.0, Lighter(colour, 0.35));
  g.setColorAt(1.0, Darker(colour, 0.3));
  p.setPen(QPen(Darker(colour, 0.6), 1));
  p.setBrush(g);
  p.drawEllipse(QRectF(r.left() + r.width() * 0.3, r.top(), r.width() * 0.4, r.height() * 0.42));
  // Qt angles are in sixteenths of a degree, so 0 to 180*16 keeps the upper half of an ellipse
  // 1.08 times the box's height. That ellipse starts 46% down, so its 54% half-height ends exactly
  // at the box's bottom. For the account icon's 6,9,26,31 box the shoulders run from y 23.26 to
  // 40.
  p.drawChord(QRectF(r.left(), r.top() + r.height() * 0.46, r.width(), r.height() * 1.08), 0,
              180 * 16);
}

void Monitor(QPainter& p) {
  p.setPen(QPen(QColor(0x20, 0x20, 0x28), 1));
  p.setBrush(QColor(0x50, 0x54, 0x5E));
  p.drawRoundedRect(QRectF(7, 9, 33, 24), 2, 2);
  QLinearGradient g(9, 11, 38, 31);
  g.setColorAt(0.0, QColor(0x40, 0xA0, 0x50));
  g.setColorAt(1.0, Palette::ClothDark);
  p.setBrush(g);
  p.drawRect(QRectF(9.5, 11.5, 28, 19));
  p.setBrush(QColor(0x50, 0x54, 0x5E));
  p.drawRect(QRectF(20, 33, 7, 4));
  p.drawRoundedRect(QRectF(14, 37, 19, 3), 1, 1);
  p.setPen(QPen(QColor(0x20, 0x10, 0x10), 0.6));
  p.setBrush(Qt::white);
  p.drawRoundedRect(QRectF(14, 14, 8, 12), 1, 1);
  p.drawRoundedRect(QRectF(24, 15, 8, 12), 1, 1);
  p.setPen(Qt::NoPen);
  p.setBrush(SuitColour(TSuit::Hearts));
  p.drawPath(SuitPath(TSuit::Hearts, QRectF(15.5, 17, 5, 5)));
  p.setBrush(SuitColour(TSuit::Spades));
  p.drawPath(SuitPath(TSuit::Spades, QRectF(25.5, 18, 5, 5)));
}

QImage Coin(bool treasure) {
  QImage image = NewCanvas(128, 128);
  QPainter p(&image);
  Prepare(p);
  if (treasure) {
    // A stack of coins behind, so the written number has the big coin to itself.
    for (int i = 0; i < 4; ++i) {
      // Ellipses are drawn from the bottom up, each one 8 narrower and 7 higher. For example, i =
      // 0 spans y 92 to 114 and i = 3 spans 71 to 93, behind the coin whose bottom is at 90.
      const QRectF r(14 + i * 4, 92 - i * 7, 100 - i * 8, 22);
      p.setPen(QPen(Palette::GoldDark, 1));
      p.setBrush(i % 2 == 0 ? Palette::Gold : Lighter(Palette::Gold, 0.2));
      p.drawEllipse(r);
    }
  }
  const QRectF coin = treasure ? QRectF(22, 6, 84, 84) : QRectF(8, 8, 112, 112);
  QPainterPath disc;
  disc.addEllipse(coin);
  SoftShadow(p, disc, QPointF(2, 3), 3, 100);
  GlossBall(p, coin, Palette::Gold);
  p.setPen(QPen(Palette::GoldDark, 2));
  p.setBrush(Qt::NoBrush);
  // The ring is inset by 10% of the coin's width, which is 11.2 pixels on each side of the
  // 112-pixel coin.
  p.drawEllipse(coin.adjusted(coin.width() * 0.1, coin.width() * 0.1, -coin.width() * 0.1,
                              -coin.width() * 0.1));
  if (!treasure)
    FancyText(p, QStringLiteral("Q"), SerifFont(64), coin, Palette::Wine, Palette::WineDark,
              Palette::GoldLight, 2);
  return image;
}

}  // namespace

void DrawIconPictures(TPictureSink& sink) {
  sink.Png("AdvGiftR", Icon(QColor(0xF4, 0xE4, 0xC8),
                            [](QPainter& p) { Gift(p, QColor(0xD0, 0x18, 0x20), Palette::Gold); }));
  sink.Png("AdvGiftG", Icon(QColor(0xF4, 0xE4, 0xC8), [](QPainter& p) {
             Gift(p, QColor(0x18, 0x90, 0x30), QColor(0xE8, 0x20, 0x20));
           }));
  sink.Png("Android", Icon(QColor(0xD8, 0xEC, 0xD0), Phone));
  sink.Png("Earth48", Icon(QColor(0xD4, 0xE4, 0xF4), Globe));
  sink.Png("Stats", Icon(QColor(0xF2, 0xF2, 0xF6), Chart));
  sink.Png("GooglePlay", Icon(QColor(0xF2, 0xF2, 0xF6), StoreBadge));
  sink.Png("Account48", Icon(QColor(0xDC, 0xE4, 0xF4), [](QPainter& p) {
             // The lamp covers the top right quarter, so the figure keeps to the left.
             Person(p, QRectF(6, 9, 26, 31), Palette::Navy);
           }));
  sink.Png("Windows", Icon(QColor(0xE8, 0xE8, 0xEE), Monitor));
  sink.Png("GQels128", Coin(false));
  sink.Png("GQelsT128", Coin(true));
}

}  // namespace dorvessa::pictures

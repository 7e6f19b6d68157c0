// Framed panels: the table's player frames ("RamkaCB.." for the deal counter, "RamkaER.." for
// the network message panel, "RamkaCG.." for the captured-cards counters, "Sm" for the small
// window and "Bg", twice as large, for the others), the account frame "RamkaAC", the picture
// frame "GAcFrame" of the account card, and the banner "AdvBar3" behind "Please, wait...".
// Panels carry dark text, so their insides are light parchment in a bevelled rim.

#include <algorithm>
#include <cmath>

#include "UPictureFamilies.h"
#include "UPictureKit.h"

namespace dorvessa::pictures {

namespace {

// A bevelled rim of `rimColour`, `rim` pixels wide, around a parchment inside.
QImage Panel(int w, int h, const QColor& rimColour, double rim) {
  QImage image = NewCanvas(w, h);
  QPainter p(&image);
  Prepare(p);
  const QRectF outer(0, 0, w, h);
  const double radius = std::min(w, h) * 0.16;
  QPainterPath shape;
  shape.addRoundedRect(outer.adjusted(1, 1, -2, -2), radius, radius);
  SoftShadow(p, shape, QPointF(1, 1), 1, 80);
  RaisedPlate(p, outer.adjusted(0, 0, -1.5, -1.5), radius, rimColour, std::max(1.0, rim / 5));
  const QRectF inside = outer.adjusted(rim, rim, -rim - 1.5, -rim - 1.5);
  QLinearGradient paper(inside.topLeft(), inside.bottomRight());
  paper.setColorAt(0.0, QColor(0xFF, 0xFB, 0xEA));
  paper.setColorAt(1.0, QColor(0xF0, 0xDF, 0xB4));
  SunkenPlate(p, inside, std::max(2.0, radius - rim), Palette::Cream);
  p.setPen(Qt::NoPen);
  p.setBrush(paper);
  p.drawRoundedRect(inside.adjusted(1.5, 1.5, -1, -1), std::max(1.0, radius - rim - 1),
                    std::max(1.0, radius - rim - 1));
  const double s = rim * 0.55;
  // Studs sit on the middle line of the rim, halfway round each rounded corner.
  const double in = radius - (radius - rim / 2) / std::sqrt(2.0), far = 1.5;
  for (QPointF c : {outer.topLeft() + QPointF(in, in), outer.topRight() + QPointF(-in - far, in),
                    outer.bottomLeft() + QPointF(in, -in - far),
                    outer.bottomRight() + QPointF(-in - far, -in - far)})
    GlossBall(p, QRectF(c.x() - s / 2, c.y() - s / 2, s, s), Palette::Gold);
  return image;
}

QImage PictureFrame(int w, int h) {
  QImage image = NewCanvas(w, h);
  QPainter p(&image);
  Prepare(p);
  const QRectF outer(0.5, 0.5, w - 1, h - 1);
  const double rim = 12;
  QPainterPath frame;
  frame.addRect(outer);
  frame.addRect(outer.adjusted(rim, rim, -rim, -rim));
  frame.setFillRule(Qt::OddEvenFill);
  QLinearGradient gold(outer.topLeft(), outer.bottomRight());
  gold.setColorAt(0.0, Palette::GoldLight);
  gold.setColorAt(0.4, Palette::Gold);
  gold.setColorAt(0.7, Palette::GoldDark);
  gold.setColorAt(1.0, Palette::Gold);
  p.setPen(QPen(Palette::GoldDark, 1));
  p.setBrush(gold);
  p.drawPath(frame);
  // Mitred corners and an inner bead make it read as a moulding.
  p.setPen(QPen(QColor(0x6A, 0x44, 0x08, 160), 1));
  p.drawLine(outer.topLeft(), outer.topLeft() + QPointF(rim, rim));
  p.drawLine(outer.topRight(), outer.topRight() + QPointF(-rim, rim));
  p.drawLine(outer.bottomLeft(), outer.bottomLeft() + QPointF(rim, -rim));
  p.drawLine(outer.bottomRight(), outer.bottomRight() + QPointF(-rim, -rim));
  p.setPen(QPen(Palette::GoldLight, 1.4));
  p.setBrush(Qt::NoBrush);
  p.drawRect(outer.adjusted(rim / 2, rim / 2, -rim / 2, -rim / 2));
  p.setPen(QPen(QColor(0x3A, 0x24, 0x04), 1.5));
  p.drawRect(outer.adjusted(rim, rim, -rim, -rim));
  return image;
}

QImage WaitBanner() {
  QImage image = NewCanvas(350, 80);
  QPainter p(&image);
  Prepare(p);
  const QRectF r(3, 4, 343, 71);
  ShadowedPlate(p, r, 30, Palette::Gold, QPointF(2, 2), 3, 90, 2);
  const QRectF inside = r.adjusted(9, 8, -9, -8);
  QLinearGradient cream(inside.topLeft(), inside.bottomLeft());
  cream.setColorAt(0.0, QColor(0xFF, 0xFF, 0xF4));
  cream.setColorAt(1.0, QColor(0xFF, 0xEC, 0xC0));
  p.setPen(QPen(Palette::GoldDark, 1));
  p.setBrush(cream);
  p.drawRoundedRect(inside, 22, 22);
  // Small suit marks at both ends frame the text in the middle.
  const TSuit suits[2] = {TSuit::Hearts, TSuit::Spades};
  for (int i = 0; i < 2; ++i) {
    const double x = i == 0 ? inside.left() + 12 : inside.right() - 30;
    p.setPen(Qt::NoPen);
    p.setBrush(Lighter(SuitColour(suits[i]), 0.55));
    p.drawPath(SuitPath(suits[i], QRectF(x, inside.center().y() - 9, 18, 18)));
  }
  return image;
}

}  // namespace

void DrawFramePictures(TPictureSink& sink) {
  struct TFrame {
    const char* FName;
    int FW, FH;
    QColor FRim;
  };
  const TFrame frames[] = {
      {"RamkaCBSm", 130, 60, Palette::Wine},    {"RamkaCBBg", 260, 120, Palette::Wine},
      {"RamkaERSm", 130, 90, Palette::Navy},    {"RamkaERBg", 260, 180, Palette::Navy},
      {"RamkaCGSm", 120, 40, Palette::Cloth},   {"RamkaCGBg", 240, 80, Palette::Cloth},
      {"RamkaAC", 100, 100, Palette::GoldDark},
  };
  for (const TFrame& f : frames) {
    const double rim = f.FW >= 200 || f.FH >= 100 ? 12 : 7;
    sink.Png(f.FName, Panel(f.FW, f.FH, f.FRim, rim));
  }
  sink.Png("GAcFrame", PictureFrame(124, 148));
  sink.Png("AdvBar3", WaitBanner());
}

}  // namespace dorvessa::pictures

// The small animations of the information and results windows (60x75, looping): "GClubA" a
// spinning Qels coin and "GClubB" a turning globe (account games), "GClubC" the four suits
// taking turns and "GClubF" a fan of cards opening (club games), "GClubE" a trophy with
// twinkling stars (tournaments), "GClubG" cards travelling between two screens (network
// games); and the champions window's "GTopTen" (100x100): a laurel round "10" with a
// circling star.

#include <cmath>
#include <numbers>
#include <vector>

#include "UPictureFamilies.h"
#include "UPictureKit.h"

namespace dorvessa::pictures {

namespace {

// This is the frame size of the small animations; TopTen is the only one drawn larger, at 100x100.
constexpr int W = 60, H = 75;
constexpr double Pi = std::numbers::pi;

using TFrameFn = void (*)(QPainter&, double);  // t in 0..1 over the loop

// This turns a drawing by time into AnimationFrames' drawing by index, with t = i / count. With 16
// frames t runs 0, 0.0625, … 0.9375 and never reaches 1, so the last frame does not repeat the
// first when the loop wraps.
std::vector<QImage> Frames(int count, int w, int h, const QColor& top, const QColor& bottom,
                           TFrameFn draw) {
  return AnimationFrames(count, w, h, top, bottom, [count, draw](QPainter& p, int i) {
    draw(p, static_cast<double>(i) / count);
  });
}

void Coin(QPainter& p, double t) {
  const double squeeze = std::cos(2 * Pi * t);
  const double w = 44 * std::max(0.08, std::fabs(squeeze));
  const QRectF r(30 - w / 2, 15, w, 44);
  QPainterPath edge;
  edge.addEllipse(r.translated(std::copysign(2.0, squeeze), 0));
  p.fillPath(edge, Palette::GoldDark);
  GlossBall(p, r, Palette::Gold);
  if (std::fabs(squeeze) > 0.35) {
    p.save();
    p.translate(30, 37);
    p.scale(std::fabs(squeeze), 1);
    FancyText(p, QStringLiteral("Q"), SerifFont(26), QRectF(-15, -15, 30, 30), Palette::Wine,
              Palette::WineDark, Palette::GoldLight, 1);
    p.restore();
  }
}

// The continents move 88·t pixels, and the second copy trails 88 pixels behind, so as t nears 1
// the trailing copy reaches where the first began. The final gloss is drawn after restore, so the
// clip no longer applies to it.
void Globe(QPainter& p, double t) {
  const QRectF r(8, 15, 44, 44);
  QRadialGradient sea(QPointF(22, 28), 34);
  sea.setColorAt(0.0, QColor(0x80, 0xC8, 0xFF));
  sea.setColorAt(1.0, QColor(0x10, 0x40, 0xA0));
  p.setPen(QPen(QColor(0x08, 0x20, 0x50), 1));
  p.setBrush(sea);
  p.drawEllipse(r);
  QPainterPath clip;
  clip.addEllipse(r);
  p.save();
  p.setClipPath(clip);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x3C, 0xB0, 0x3C));
  // Continents slide across and wrap round: drawn twice, one globe width apart.
  for (double shift : {0.0, -88.0}) {
    const double x = 8 + 88 * t + shift;
    p.drawEllipse(QRectF(x + 4, 20, 18, 14));
    p.drawEllipse(QRectF(x + 12, 32, 12, 20));
    p.drawEllipse(QRectF(x + 40, 22, 22, 12));
    p.drawEllipse(QRectF(x + 52, 38, 14, 10));
  }
  p.restore();
  GlossBall(p, r, QColor(0, 0, 0, 0));
}

// phase = fmod(4t − i + 4, 4), where the +4 keeps the argument from going negative. Each suit pops
// during its own quarter of the loop. At t = 0.125, suit 0 has phase 0.5 and pop 1, so it grows
// from 18 to 26 pixels and rises 4.
void Suits(QPainter& p, double t) {
  const TSuit suits[4] = {TSuit::Hearts, TSuit::Clubs, TSuit::Diamonds, TSuit::Spades};
  const QPointF places[4] = {{18, 26}, {42, 26}, {18, 52}, {42, 52}};
  for (int i = 0; i < 4; ++i) {
    const double phase = std::fmod(t * 4 - i + 4, 4.0);
    const double pop = phase < 1 ? std::sin(phase * Pi) : 0;
    const double size = 18 + 8 * pop;
    const QRectF r(places[i].x() - size / 2, places[i].y() - size / 2 - 4 * pop, size, size);
    p.setPen(QPen(Darker(SuitColour(suits[i]), 0.5), 1));
    p.setBrush(pop > 0 ? Lighter(SuitColour(suits[i]), 0.15 * pop) : SuitColour(suits[i]));
    p.drawPath(SuitPath(suits[i], r));
  }
}

// The suit symbol is 55% of the card's width, centred on the card.
void MiniCard(QPainter& p, const QRectF& r, TSuit suit) {
  p.setPen(QPen(QColor(0x30, 0x28, 0x20), 1));
  p.setBrush(Palette::Cream);
  p.drawRoundedRect(r, 3, 3);
  p.setPen(Qt::NoPen);
  p.setBrush(SuitColour(suit));
  const double s = r.width() * 0.55;
  p.drawPath(SuitPath(suit, QRectF(r.center().x() - s / 2, r.center().y() - s / 2, s, s)));
}

// open runs from 0 at t = 0 to 1 at t = 0.5 and back. Fully open, the four cards turn −24, −8, 8
// and 24 degrees about the pivot (30, 62) below them.
void Fan(QPainter& p, double t) {
  const double open = 0.5 - 0.5 * std::cos(2 * Pi * t);
  const TSuit suits[4] = {TSuit::Spades, TSuit::Diamonds, TSuit::Clubs, TSuit::Hearts};
  for (int i = 0; i < 4; ++i) {
    p.save();
    p.translate(30, 62);
    p.rotate((i - 1.5) * 16 * open);
    MiniCard(p, QRectF(-12, -44, 24, 34), suits[i]);
    p.restore();
  }
}

// Qt arc angles are in sixteenths of a degree. Each spark is lit for half the loop, the three a
// third of a loop apart, and sizes under 0.05 are skipped.
void Trophy(QPainter& p, double t) {
  QLinearGradient gold(16, 0, 44, 0);
  gold.setColorAt(0.0, Palette::GoldDark);
  gold.setColorAt(0.4, Palette::GoldLight);
  gold.setColorAt(1.0, Palette::GoldDark);
  p.setPen(QPen(QColor(0x6A, 0x44, 0x08), 1));
  p.setBrush(gold);
  QPainterPath cup;
  cup.moveTo(16, 16);
  cup.lineTo(44, 16);
  cup.cubicTo(44, 36, 36, 42, 30, 42);
  cup.cubicTo(24, 42, 16, 36, 16, 16);
  p.drawPath(cup);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Palette::Gold, 2.5));
  p.drawArc(QRectF(8, 18, 12, 14), 90 * 16, 180 * 16);
  p.drawArc(QRectF(40, 18, 12, 14), -90 * 16, 180 * 16);
  p.setPen(QPen(QColor(0x6A, 0x44, 0x08), 1));
  p.setBrush(gold);
  p.drawRect(QRectF(27, 42, 6, 10));
  p.drawRoundedRect(QRectF(19, 52, 22, 7), 2, 2);
  p.setBrush(Palette::Wine);
  p.drawRect(QRectF(21, 59, 18, 7));
  const QPointF sparks[3] = {{12, 12}, {48, 10}, {50, 44}};
  for (int i = 0; i < 3; ++i) {
    const double s = std::max(0.0, std::sin(2 * Pi * (t + i / 3.0)));
    if (s < 0.05) continue;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xF8, 0xC0));
    p.drawPath(StarPath(sparks[i], 5 * s, 1.6 * s, 4));
  }
}

// u is a triangle wave: 0 to 1 over the first half of the loop, then back. The card goes from x =
// 15 to 45 and peaks 26 pixels higher at u = 1/2. It turns once per loop and changes suit at t =
// 0.5.
void Network(QPainter& p, double t) {
  for (double x : {4.0, 34.0}) {
    p.setPen(QPen(QColor(0x20, 0x20, 0x28), 1));
    p.setBrush(QColor(0x50, 0x54, 0x5E));
    p.drawRoundedRect(QRectF(x, 42, 22, 16), 2, 2);
    p.setBrush(Palette::Cloth);
    p.drawRect(QRectF(x + 2, 44, 18, 12));
    p.setBrush(QColor(0x50, 0x54, 0x5E));
    p.drawRect(QRectF(x + 8, 58, 6, 4));
  }
  // A card arcs from the left screen to the right one and back.
  const double u = t < 0.5 ? t * 2 : 2 - t * 2;
  const double x = 15 + 30 * u, y = 40 - 26 * std::sin(Pi * u);
  p.save();
  p.translate(x, y);
  p.rotate(360 * t);
  MiniCard(p, QRectF(-7, -10, 14, 20), t < 0.5 ? TSuit::Hearts : TSuit::Spades);
  p.restore();
}

// The 20 leaves sit 36 pixels out from (50, 52). Each side steps from 150 down to 33 degrees,
// mirrored for the other side. The star circles 40 pixels out, starting straight above the centre
// at (50, 12) when t = 0.
void TopTen(QPainter& p, double t) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x3C, 0x8A, 0x30));
  for (int i = 0; i < 10; ++i)
    for (int side = 0; side < 2; ++side) {
      p.save();
      p.translate(50, 52);
      p.rotate((side == 0 ? 1 : -1) * (150 - i * 13.0));
      p.drawEllipse(QPointF(0, 36), 3, 6.5);
      p.restore();
    }
  FancyText(p, QStringLiteral("10"), SerifFont(38), QRectF(20, 26, 60, 50),
            QColor(0xE0, 0x20, 0x28), QColor(0x90, 0x00, 0x08), Palette::GoldLight, 1.6);
  const double a = 2 * Pi * t - Pi / 2;
  const QPointF star(50 + 40 * std::cos(a), 52 + 40 * std::sin(a));
  QPainterPath path = StarPath(star, 8, 3.4);
  p.setPen(QPen(Palette::GoldDark, 0.8));
  p.setBrush(Palette::GoldLight);
  p.drawPath(path);
}

}  // namespace

// The frame counts are 16, 24, 20, 18, 20, 24 and 24. Each sets how finely that animation's single
// loop is divided.
void DrawAnimations(TPictureSink& sink) {
  const QColor cream = QColor(0xFF, 0xF8, 0xE8), sand = QColor(0xE8, 0xD4, 0xA8);
  const QColor sky = QColor(0xD8, 0xEC, 0xFF), blue = QColor(0x88, 0xA8, 0xD8);
  const QColor felt = QColor(0x2C, 0x9A, 0x50);
  sink.Gif("GClubA", Frames(16, W, H, cream, sand, Coin), 80);
  sink.Gif("GClubB", Frames(24, W, H, sky, blue, Globe), 90);
  sink.Gif("GClubC", Frames(20, W, H, cream, sand, Suits), 80);
  sink.Gif("GClubE", Frames(18, W, H, Palette::Navy, Darker(Palette::Navy, 0.5), Trophy), 90);
  sink.Gif("GClubF", Frames(20, W, H, felt, Palette::ClothDark, Fan), 80);
  sink.Gif("GClubG", Frames(24, W, H, sky, blue, Network), 80);
  sink.Gif("GTopTen", Frames(24, 100, 100, cream, sand, TopTen), 80);
}

}  // namespace dorvessa::pictures

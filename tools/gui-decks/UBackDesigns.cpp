/*
 * Paints card-back images. BackPicture fills a white RGB32 image and takes the field inside a 7%
 * margin from Frame. It derives the design unit u from the height, picks the colours with
 * Daily(picture) and clips the painter to the rounded field. It then calls one style function,
 * which fills the field, and finishes with FinishFrame, which lifts the clip and strokes the
 * border lines. Style functions take the field, the ink, u and often the picture number, which
 * selects a variant within the style. Every size is a multiple of u or of the field's size, so the
 * patterns scale with the card.
 */
#include "UBackDesigns.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <array>
#include <cmath>
#include <numbers>

#include "UBackMotifs.h"

namespace dorvessa {

namespace {

constexpr double Pi = std::numbers::pi;

// The inks of the pictures 1..10: one per weekday, three more for the ten-back styles.
TInk Daily(int picture) {
  // Ten colour triples, one per picture number.
  static const std::array<TInk, 10> inks = {{
      {QColor(0x1C, 0x3A, 0x82), QColor(0xF4, 0xF1, 0xE6), QColor(0xC9, 0xA2, 0x27)},
      {QColor(0xA0, 0x14, 0x2E), QColor(0xF6, 0xEE, 0xE0), QColor(0xD8, 0xB0, 0x4A)},
      {QColor(0x1B, 0x6A, 0x3A), QColor(0xF2, 0xF2, 0xE4), QColor(0xE0, 0xC0, 0x50)},
      {QColor(0x55, 0x27, 0x86), QColor(0xF3, 0xEE, 0xF6), QColor(0xD6, 0xB3, 0x52)},
      {QColor(0x6E, 0x3A, 0x1A), QColor(0xF5, 0xEB, 0xD8), QColor(0xE8, 0xA8, 0x3A)},
      {QColor(0x0E, 0x63, 0x6E), QColor(0xEE, 0xF5, 0xF2), QColor(0xE6, 0x8A, 0x3C)},
      {QColor(0x1E, 0x1E, 0x22), QColor(0xF2, 0xEC, 0xDC), QColor(0xC8, 0xA0, 0x30)},
      {QColor(0xC2, 0x58, 0x18), QColor(0xFA, 0xF0, 0xE0), QColor(0x3A, 0x2A, 0x60)},
      {QColor(0x3C, 0x4B, 0x60), QColor(0xEE, 0xF0, 0xF4), QColor(0xB8, 0x3A, 0x3A)},
      {QColor(0x8C, 0x1E, 0x6A), QColor(0xF8, 0xEE, 0xF4), QColor(0x2E, 0x8A, 0x5A)},
  }};
  // Maps picture 1 to index 0 and wraps every ten, so picture 11 gets the same ink as picture 1.
  // picture must be at least 1, since the index is built from picture − 1.
  return inks[static_cast<std::size_t>((picture - 1) % 10)];
}

// The frame every back shares: white margin, a field with rounded corners and a fine line
// inside it. Returns the field; the painter is clipped to it.
QRectF Frame(QSizeF size) {
  // The margin is 7% of the width on every side. Example: a 200 by 300 image gives m = 14 and a
  // field of (14, 14, 172, 272).
  const double m = size.width() * 0.07;
  return QRectF(m, m, size.width() - 2 * m, size.height() - 2 * m);
}

void FinishFrame(QPainter& p, const QRectF& field, const TInk& ink, double u) {
  // Clipping is turned off first. The outer stroke is centred on the field's edge, and without
  // this its outer half would be cut away.
  p.setClipping(false);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(ink.Ink, u * 1.4));
  // The outer line's radius, 4u, matches the clip that BackPicture sets. The inner line is inset
  // by 2.2u, with a smaller 2.5u radius.
  p.drawRoundedRect(field, u * 4, u * 4);
  p.setPen(QPen(ink.Paper, u * 0.8));
  p.drawRoundedRect(field.adjusted(u * 2.2, u * 2.2, -u * 2.2, -u * 2.2), u * 2.5, u * 2.5);
}

void Medallion(QPainter& p, QPointF c, double r, const TInk& ink, double u) {
  // The fill runs from the ink lightened 25% toward white at the centre to the plain ink at the
  // rim, with an outline in the accent colour.
  QRadialGradient g(c, r);
  g.setColorAt(0, Mix(ink.Ink, Qt::white, 0.25));
  g.setColorAt(1, ink.Ink);
  p.setPen(QPen(ink.Accent, u * 1.2));
  p.setBrush(g);
  p.drawEllipse(c, r, r);
}

// 1: fine lattice, the classic casino back.
void Classic1(QPainter& p, const QRectF& f, const TInk& ink, double u) {
  Lattice(p, f, ink, u * 9);
}

// 2: an engraved rosette on fine waves.
void Classic2(QPainter& p, const QRectF& f, const TInk& ink, double u) {
  // A diagonal fill that runs dark, then light at the middle, then dark again, under the waves.
  QLinearGradient g(f.topLeft(), f.bottomRight());
  g.setColorAt(0, ink.Ink);
  g.setColorAt(0.5, Mix(ink.Ink, Qt::white, 0.18));
  g.setColorAt(1, ink.Ink);
  p.fillRect(f, g);
  WaveBands(p, f, Mix(ink.Ink, Qt::white, 0.35), u * 10);
  const QPointF c = f.center();
  Guilloche(p, c, f.width() * 0.42, ink.Paper, 7, u * 0.45);
  Guilloche(p, c, f.width() * 0.22, ink.Accent, 5, u * 0.4);
  // Rosettes centred on the field's corners. The clip cuts away everything outside the field, so
  // only a quarter of each shows.
  for (const QPointF corner : {f.topLeft(), f.topRight(), f.bottomLeft(), f.bottomRight()}) {
    Guilloche(p, corner, f.width() * 0.25, Mix(ink.Paper, ink.Ink, 0.3), 6, u * 0.35);
  }
}

// 3: an oriental carpet: border band, field of lozenges, central medallion.
void Carpet(QPainter& p, const QRectF& f, const TInk& ink, double u, int picture) {
  // Odd pictures use the ink as the ground; even pictures mix it halfway with a second fixed
  // colour.
  const QColor ground = Mix(ink.Ink, QColor(0x80, 0x10, 0x10), picture % 2 ? 0.0 : 0.5);
  p.fillRect(f, ground);
  const double band = u * 9;
  const QRectF inner = f.adjusted(band, band, -band, -band);
  // The whole field is darkened, then the inner rectangle is refilled with the ground, so only the
  // 9u-wide border stays darker.
  p.fillRect(f, Mix(ground, Qt::black, 0.35));
  p.fillRect(inner, ground);
  // Field: a grid of small lozenges.
  p.setPen(Qt::NoPen);
  Tile(inner, u * 8, u * 6, true, [&](QPointF c, int) {
    QPainterPath d;
    d.moveTo(c.x(), c.y() - u * 2.4);
    d.lineTo(c.x() + u * 1.8, c.y());
    d.lineTo(c.x(), c.y() + u * 2.4);
    d.lineTo(c.x() - u * 1.8, c.y());
    d.closeSubpath();
    p.fillPath(d, Mix(ground, ink.Paper, 0.25));
  });
  // Border: a chain of diamonds with dots.
  p.save();
  QPainterPath bandPath;
  bandPath.addRect(f);
  QPainterPath innerPath;
  innerPath.addRect(inner);
  // The clip is narrowed to the ring between f and inner, so border diamonds tiled over the whole
  // field only show in the band. IntersectClip keeps the rounded clip as well; restore below
  // brings back just the rounded one.
  p.setClipPath(bandPath.subtracted(innerPath), Qt::IntersectClip);
  Tile(f, band, band, false, [&](QPointF c, int i) {
    QPainterPath d;
    const double r = band * 0.42;
    d.moveTo(c.x(), c.y() - r);
    d.lineTo(c.x() + r, c.y());
    d.lineTo(c.x(), c.y() + r);
    d.lineTo(c.x() - r, c.y());
    d.closeSubpath();
    // Diamonds alternate between accent and paper by tile index. The pen is still NoPen from the
    // field step, so each centre dot is fill only.
    p.fillPath(d, i % 2 ? ink.Accent : ink.Paper);
    p.setBrush(ground);
    p.drawEllipse(c, r * 0.3, r * 0.3);
  });
  p.restore();
  p.setPen(QPen(ink.Accent, u * 0.8));
  p.setBrush(Qt::NoBrush);
  p.drawRect(inner);
  // Medallion: an eight-pointed star in a lobed octagon.
  const QPointF c = f.center();
  // The medallion is sized from the inner field: an eight-lobed flower, an eight-point star, and a
  // smaller star turned by π/8 so that its points fall between the larger star's.
  const double r = inner.width() * 0.36;
  p.setPen(QPen(ink.Accent, u * 0.8));
  p.setBrush(Mix(ground, Qt::black, 0.3));
  p.drawPath(Flower(c, r, 8, 1.6, 0));
  p.setBrush(ink.Paper);
  p.drawPath(Star(c, r * 0.7, r * 0.4, 8, 0));
  p.setBrush(ground);
  p.drawPath(Star(c, r * 0.45, r * 0.25, 8, Pi / 8));
  p.setBrush(ink.Accent);
  p.drawEllipse(c, r * 0.12, r * 0.12);
  // Corner pieces.
  for (const QPointF k :
       {inner.topLeft(), inner.topRight(), inner.bottomLeft(), inner.bottomRight()}) {
    // Corner stars sit on the inner rectangle's corners, straddling the border band.
    p.setBrush(ink.Paper);
    p.drawPath(Star(k, r * 0.45, r * 0.22, 8, 0));
  }
}

// 4: a field of small crosses with a large Celtic cross.
void CrossBack(QPainter& p, const QRectF& f, const TInk& ink, double u, int picture) {
  p.fillRect(f, ink.Paper);
  // kind = picture % 3 picks both cross shapes. The small crosses use (kind + 1) % 2, and the big
  // one uses 1 when kind is 1, otherwise 2. Example: picture 4 gives kind 1, small crosses of
  // shape 0 and a big cross of shape 1.
  const int kind = picture % 3;
  p.setPen(Qt::NoPen);
  Tile(f, u * 11, u * 11, true, [&](QPointF c, int i) {
    p.fillPath(Cross(c, u * 6, (kind + 1) % 2),
               i % 2 ? Mix(ink.Ink, ink.Paper, 0.55) : Mix(ink.Ink, ink.Paper, 0.3));
  });
  const QPointF c = f.center();
  const QPainterPath big = Cross(c, f.width() * 0.7, kind == 1 ? 1 : 2);
  p.setPen(QPen(ink.Accent, u * 1.4));
  p.setBrush(ink.Ink);
  p.drawPath(big);
  // A thinner 0.56-width cross of the same shape, outlined in paper, draws an inlaid line inside
  // the big one.
  p.setPen(QPen(ink.Paper, u * 0.5));
  p.setBrush(Qt::NoBrush);
  p.drawPath(Cross(c, f.width() * 0.56, kind == 1 ? 1 : 2));
}

// 5: a chessboard with a chess piece in a roundel.
void Chess(QPainter& p, const QRectF& f, const TInk& ink, double u, int picture) {
  Checkerboard(p, f, ink.Ink, Mix(ink.Ink, ink.Paper, 0.75), 8);
  const QPointF c = f.center();
  const double r = f.width() * 0.34;
  // The roundel is given an ink made from paper, so it shows plain paper with an accent rim.
  Medallion(p, c, r, {ink.Paper, ink.Paper, ink.Accent}, u);
  p.setPen(QPen(ink.Accent, u * 0.8));
  p.setBrush(ink.Ink);
  // The piece box spans from 0.78r above the centre to 0.72r below it. (picture − 1) % 6 chooses
  // the piece, so pictures 1 and 7 show the same one.
  p.drawPath(
      ChessPiece(QRectF(c.x() - r * 0.7, c.y() - r * 0.78, r * 1.4, r * 1.5), (picture - 1) % 6));
}

// 6: argyle diamonds.
void Diamonds(QPainter& p, const QRectF& f, const TInk& ink, double, int picture) {
  // Odd pictures pass 4 and even pictures pass 5; u is not used by this style.
  Argyle(p, f, ink, picture % 2 ? 4 : 5);
}

// 7: a heraldic shield, divided by the picture's ordinary, on a field of small lilies.
void Knightly(QPainter& p, const QRectF& f, const TInk& ink, double u, int picture) {
  p.fillRect(f, Mix(ink.Ink, Qt::black, 0.2));
  p.setPen(Qt::NoPen);
  Tile(f, u * 12, u * 10, true, [&](QPointF c, int) {
    p.fillPath(Flower(c, u * 2.6, 3, 0.9, -Pi / 2), Mix(ink.Ink, ink.Paper, 0.3));
  });
  // Both sides of the shield's box come from the field width, so the shield keeps its 0.6 : 0.72
  // proportions whatever the card's height.
  const QRectF box(f.center().x() - f.width() * 0.3, f.center().y() - f.width() * 0.36,
                   f.width() * 0.6, f.width() * 0.72);
  const QPainterPath shield = Shield(box);
  p.setBrush(ink.Paper);
  p.drawPath(shield);
  p.save();
  // Divisions are drawn over the whole box and clipped to the shield's outline. save keeps the
  // rounded field clip to return to.
  p.setClipPath(shield, Qt::IntersectClip);
  // Odd pictures charge in ink; even pictures use the accent, darkened 10%.
  const QColor charge = picture % 2 ? ink.Ink : Mix(ink.Accent, Qt::black, 0.1);
  const QPointF c = box.center();
  // Seven divisions: the left half, a top band, two opposite quarters, a chevron band, one
  // diagonal, a saltire and, by default, a cross. Example: picture 10 gives 9 % 7 = 2, the
  // quarters, in the accent-based charge.
  switch ((picture - 1) % 7) {
    case 0:
      p.fillRect(QRectF(box.left(), box.top(), box.width() / 2, box.height()), charge);
      break;
    case 1:
      p.fillRect(QRectF(box.left(), box.top(), box.width(), box.height() * 0.4), charge);
      break;
    case 2:
      p.fillRect(QRectF(box.left(), box.top(), box.width() / 2, box.height() / 2), charge);
      p.fillRect(QRectF(c.x(), c.y(), box.width() / 2, box.height() / 2), charge);
      break;
    case 3: {
      QPainterPath chevron;
      chevron.moveTo(box.left(), box.bottom() - box.height() * 0.2);
      chevron.lineTo(c.x(), box.top() + box.height() * 0.25);
      chevron.lineTo(box.right(), box.bottom() - box.height() * 0.2);
      chevron.lineTo(box.right(), box.bottom() + box.height() * 0.05);
      chevron.lineTo(c.x(), box.top() + box.height() * 0.5);
      chevron.lineTo(box.left(), box.bottom() + box.height() * 0.05);
      chevron.closeSubpath();
      p.fillPath(chevron, charge);
      break;
    }
    case 4:
      p.setPen(QPen(charge, box.width() * 0.22));
      p.drawLine(box.topLeft(), box.bottomRight());
      break;
    case 5:
      p.setPen(QPen(charge, box.width() * 0.16));
      p.drawLine(box.topLeft(), box.bottomRight());
      p.drawLine(box.topRight(), box.bottomLeft());
      break;
    default:
      p.fillRect(QRectF(c.x() - box.width() * 0.1, box.top(), box.width() * 0.2, box.height()),
                 charge);
      p.fillRect(QRectF(box.left(), c.y() - box.height() * 0.18, box.width(), box.width() * 0.2),
                 charge);
      break;
  }
  p.restore();
  // The outline is drawn after restore, so it covers the divisions' edges and is not clipped by
  // the shield.
  p.setPen(QPen(ink.Accent, u * 1.5));
  p.setBrush(Qt::NoBrush);
  p.drawPath(shield);
  // A crown above the shield.
  const double cw = box.width() * 0.6;
  QPainterPath crown;
  // The crown stands from 9u to 1.5u above the box, is 0.6 of the box's width wide, and has three
  // points: the tallest at the centre and one at each side.
  const double top = box.top() - u * 9, base = box.top() - u * 1.5;
  crown.moveTo(c.x() - cw / 2, base);
  crown.lineTo(c.x() - cw / 2, top + u * 3);
  crown.lineTo(c.x() - cw / 4, top + u * 5);
  crown.lineTo(c.x(), top);
  crown.lineTo(c.x() + cw / 4, top + u * 5);
  crown.lineTo(c.x() + cw / 2, top + u * 3);
  crown.lineTo(c.x() + cw / 2, base);
  crown.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(ink.Accent);
  p.drawPath(crown);
}

// 8: animals in staggered rows.
void Animals(QPainter& p, const QRectF& f, const TInk& ink, double u, int picture) {
  QLinearGradient g(f.topLeft(), f.bottomLeft());
  g.setColorAt(0, Mix(ink.Ink, ink.Paper, 0.8));
  g.setColorAt(1, Mix(ink.Ink, ink.Paper, 0.6));
  p.fillRect(f, g);
  // kind = picture − 1 picks the animal. Tiles are 1.25s apart across and 1.05s apart down, and
  // every third tile (i % 3 == 1) is in the accent colour.
  const int kind = picture - 1;
  const double s = u * 17;
  p.setPen(Qt::NoPen);
  Tile(f, s * 1.25, s * 1.05, true, [&](QPointF c, int i) {
    const QRectF box(c.x() - s / 2, c.y() - s / 2, s, s);
    p.fillPath(Animal(box, kind), i % 3 == 1 ? ink.Accent : ink.Ink);
  });
}

// 9: flowers of the picture's kind with small leaves.
void Flowers(QPainter& p, const QRectF& f, const TInk& ink, double u, int picture) {
  // Odd pictures get a light ground (paper with 8% ink); even pictures get a dark one (85% toward
  // ink). dark then chooses paper for the petals, so they stand out.
  p.fillRect(f, Mix(ink.Paper, ink.Ink, picture % 2 ? 0.08 : 0.85));
  const bool dark = picture % 2 == 0;
  static const std::array<int, 10> petals = {5, 6, 8, 4, 12, 5, 6, 10, 3, 7};
  // The petal table is indexed by picture − 1 directly, so this style expects pictures 1 to 10.
  const int n = petals[static_cast<std::size_t>(picture - 1)];
  const double s = u * 10;
  const QColor leaf = QColor(0x3C, 0x7A, 0x32);
  p.setPen(Qt::NoPen);
  Tile(f, s * 2.1, s * 1.8, true, [&](QPointF c, int i) {
    const double turn = i * 0.7;
    // The leaf, offset down and right of the flower, is painted first so the petals overlap it.
    // The inner ring is turned by π/n, half a petal, to sit between the outer petals.
    p.fillPath(Flower(QPointF(c.x() + s * 0.8, c.y() + s * 0.7), s * 0.5, 2, 0.5, turn), leaf);
    const QColor petal = i % 2 ? ink.Accent : (dark ? ink.Paper : ink.Ink);
    p.fillPath(Flower(c, s * 0.8, n, 0.9, turn), petal);
    p.fillPath(Flower(c, s * 0.45, n, 0.8, turn + Pi / n), Mix(petal, Qt::white, 0.35));
    p.setBrush(QColor(0xF0, 0xC0, 0x30));
    p.drawEllipse(c, s * 0.16, s * 0.16);
  });
}

// 10: places: a landscape under the sky of the picture.
void Places(QPainter& p, const QRectF& f, const TInk& ink, double u, int picture) {
  // Pictures 3, 7 and 10 get a night sky.
  const bool night = picture == 3 || picture == 10 || picture == 7;
  QLinearGradient sky(f.topLeft(), f.bottomLeft());
  sky.setColorAt(0, night ? QColor(0x0B, 0x14, 0x3C) : Mix(ink.Ink, QColor(0x60, 0xA0, 0xE0), 0.6));
  // The sky's last stop is at 0.7, so the lowest 30% of the field keeps that colour.
  sky.setColorAt(0.7, night ? QColor(0x3A, 0x2A, 0x6A) : QColor(0xF8, 0xD0, 0x90));
  p.fillRect(f, sky);
  const double w = f.width(), h = f.height(), x0 = f.left(), y0 = f.top();
  p.setPen(Qt::NoPen);
  // Sun or moon.
  p.setBrush(night ? QColor(0xF4, 0xF0, 0xD0) : QColor(0xFF, 0xE0, 0x70));
  p.drawEllipse(QPointF(x0 + w * 0.7, y0 + h * 0.25), w * 0.12, w * 0.12);
  if (night) {
    // Fourteen stars placed by the fractional parts of k × 0.37 + 0.1 across and k × 0.23 + 0.05
    // modulo 0.45 down, which keeps them in the top 45%. Example: k = 3 lands at 0.21 across and
    // 0.29 down.
    for (int k = 0; k < 14; ++k) {
      p.drawEllipse(QPointF(x0 + w * std::fmod(k * 0.37 + 0.1, 1.0),
                            y0 + h * std::fmod(k * 0.23 + 0.05, 0.45)),
                    u * 0.5, u * 0.5);
    }
  }
  // Builds a filled silhouette from the bottom left through 61 points. The height is base minus
  // amp × (0.6|sin t| + 0.4 sin(2.3t + 1)); the second term can be negative, so the ridge also
  // dips below base.
  auto ridge = [&](double base, double amp, double freq, double phase, QColor c) {
    QPainterPath m;
    m.moveTo(x0, y0 + h);
    for (int i = 0; i <= 60; ++i) {
      const double x = x0 + w * i / 60.0;
      const double t = i / 60.0 * freq + phase;
      m.lineTo(
          x, y0 + h * base - h * amp * (0.6 * std::abs(std::sin(t)) + 0.4 * std::sin(2.3 * t + 1)));
    }
    m.lineTo(x0 + w, y0 + h);
    m.closeSubpath();
    p.fillPath(m, c);
  };
  // The last stop is the 0.7 one, so far hills are half ink and half horizon colour.
  const QColor far = Mix(ink.Ink, sky.stops().back().second, 0.5);
  switch (picture) {
    case 1:  // mountains
      ridge(0.62, 0.3, 5, 0.3, far);
      ridge(0.8, 0.18, 7, 1.1, Mix(ink.Ink, Qt::black, 0.3));
      break;
    case 2: {  // sea with a sail
      p.fillRect(QRectF(x0, y0 + h * 0.6, w, h * 0.4), Mix(ink.Ink, QColor(0x10, 0x40, 0x80), 0.5));
      QPainterPath sail;
      sail.moveTo(x0 + w * 0.35, y0 + h * 0.3);
      sail.lineTo(x0 + w * 0.35, y0 + h * 0.57);
      sail.lineTo(x0 + w * 0.15, y0 + h * 0.57);
      sail.closeSubpath();
      sail.moveTo(x0 + w * 0.37, y0 + h * 0.33);
      sail.lineTo(x0 + w * 0.37, y0 + h * 0.57);
      sail.lineTo(x0 + w * 0.52, y0 + h * 0.57);
      sail.closeSubpath();
      p.fillPath(sail, Qt::white);
      p.fillRect(QRectF(x0 + w * 0.14, y0 + h * 0.58, w * 0.4, h * 0.03), QColor(0x50, 0x30, 0x20));
      for (int k = 0; k < 6; ++k) {
        p.fillRect(
            QRectF(x0 + w * (0.1 + 0.13 * k), y0 + h * (0.68 + 0.05 * (k % 3)), w * 0.12, u * 0.8),
            QColor(255, 255, 255, 120));
      }
      break;
    }
    case 3:  // city at night
    case 7:
      for (int k = 0; k < 9; ++k) {
        // Nine buildings whose heights run from 0.25 to 0.5 of the field, taken from the
        // fractional part of k × 0.618. Each is 0.5 wider, so neighbours overlap.
        const double bx = x0 + w * k / 9.0, bh = h * (0.25 + 0.25 * std::fmod(k * 0.618, 1.0));
        p.fillRect(QRectF(bx, y0 + h - bh, w / 9.0 + 0.5, bh), QColor(0x14, 0x14, 0x28));
        for (double wy = y0 + h - bh + u * 3; wy < y0 + h - u * 2; wy += u * 4) {
          for (double wx = bx + u * 1.5; wx < bx + w / 9.0 - u * 1.5; wx += u * 3) {
            // Windows are lit wherever the position expression falls below 2.2 of 5. This is fixed
            // by position, so every render shows the same windows.
            if (std::fmod(wx * 7.3 + wy * 3.1, 5.0) < 2.2)
              p.fillRect(QRectF(wx, wy, u * 1.3, u * 1.8), QColor(0xF8, 0xD8, 0x60));
          }
        }
      }
      break;
    case 4: {  // pyramids in the desert
      p.fillRect(QRectF(x0, y0 + h * 0.7, w, h * 0.3), QColor(0xD8, 0xA8, 0x58));
      for (int k = 0; k < 3; ++k) {
        // Three pyramids shrinking from 0.3 to 0.18 of the width, drawn left to right. The darker
        // triangle shades each one's right face.
        const double cx = x0 + w * (0.25 + 0.3 * k), s = w * (0.3 - 0.06 * k);
        QPainterPath py;
        py.moveTo(cx - s, y0 + h * 0.72);
        py.lineTo(cx, y0 + h * 0.72 - s * 0.9);
        py.lineTo(cx + s, y0 + h * 0.72);
        py.closeSubpath();
        p.fillPath(py, QColor(0xC0, 0x88, 0x40));
        QPainterPath shade;
        shade.moveTo(cx, y0 + h * 0.72 - s * 0.9);
        shade.lineTo(cx + s, y0 + h * 0.72);
        shade.lineTo(cx + s * 0.2, y0 + h * 0.72);
        shade.closeSubpath();
        p.fillPath(shade, QColor(0x98, 0x64, 0x2C));
      }
      break;
    }
    case 5:  // forest by a lake
      ridge(0.6, 0.1, 3, 0.5, far);
      p.fillRect(QRectF(x0, y0 + h * 0.72, w, h * 0.28), QColor(0x4A, 0x80, 0xB0));
      for (int k = 0; k < 12; ++k) {
        const double cx = x0 + w * (k + 0.5) / 12.0, th = h * (0.16 + 0.06 * (k % 3));
        QPainterPath tree;
        tree.moveTo(cx - w * 0.05, y0 + h * 0.73);
        tree.lineTo(cx, y0 + h * 0.73 - th);
        tree.lineTo(cx + w * 0.05, y0 + h * 0.73);
        tree.closeSubpath();
        p.fillPath(tree, QColor(0x1C, 0x48, 0x28));
      }
      break;
    case 6: {  // lighthouse on the rocks
      p.fillRect(QRectF(x0, y0 + h * 0.7, w, h * 0.3), QColor(0x24, 0x50, 0x80));
      ridge(0.78, 0.1, 2, 2.0, QColor(0x40, 0x38, 0x34));
      const double cx = x0 + w * 0.4;
      QPainterPath tower;
      tower.moveTo(cx - w * 0.08, y0 + h * 0.72);
      tower.lineTo(cx - w * 0.05, y0 + h * 0.3);
      tower.lineTo(cx + w * 0.05, y0 + h * 0.3);
      tower.lineTo(cx + w * 0.08, y0 + h * 0.72);
      tower.closeSubpath();
      p.fillPath(tower, Qt::white);
      for (int k = 0; k < 3; ++k)
        p.fillRect(QRectF(cx - w * 0.08, y0 + h * (0.38 + 0.11 * k), w * 0.16, h * 0.04),
                   QColor(0xC0, 0x20, 0x20));
      p.fillRect(QRectF(cx - w * 0.06, y0 + h * 0.24, w * 0.12, h * 0.06),
                 QColor(0xFF, 0xE8, 0x80));
      break;
    }
    case 8: {  // windmill over fields
      ridge(0.72, 0.05, 2, 0.0, QColor(0x7A, 0xA0, 0x40));
      for (int k = 0; k < 5; ++k)
        p.fillRect(QRectF(x0, y0 + h * (0.8 + k * 0.04), w, h * 0.02), QColor(0xC8, 0xB0, 0x40));
      const QPointF hub(x0 + w * 0.5, y0 + h * 0.42);
      p.fillRect(QRectF(hub.x() - w * 0.06, hub.y(), w * 0.12, h * 0.3), QColor(0x6A, 0x4A, 0x30));
      p.setPen(QPen(QColor(0x3A, 0x2A, 0x20), u * 2.5));
      for (int k = 0; k < 4; ++k) {
        // Four sails set at 45° plus multiples of 90°.
        const double a = Pi / 4 + k * Pi / 2;
        p.drawLine(hub, QPointF(hub.x() + w * 0.3 * std::cos(a), hub.y() + w * 0.3 * std::sin(a)));
      }
      p.setPen(Qt::NoPen);
      break;
    }
    case 9: {  // island with a palm
      p.fillRect(QRectF(x0, y0 + h * 0.65, w, h * 0.35), QColor(0x20, 0x90, 0xB0));
      p.setBrush(QColor(0xE8, 0xD0, 0x90));
      p.drawEllipse(QPointF(x0 + w * 0.45, y0 + h * 0.7), w * 0.3, h * 0.06);
      p.setPen(QPen(QColor(0x6A, 0x4A, 0x28), u * 2.2));
      p.setBrush(Qt::NoBrush);
      QPainterPath trunk;
      trunk.moveTo(x0 + w * 0.45, y0 + h * 0.68);
      trunk.quadTo(x0 + w * 0.42, y0 + h * 0.5, x0 + w * 0.52, y0 + h * 0.38);
      p.drawPath(trunk);
      p.setPen(Qt::NoPen);
      // The fronds are five single-petal flowers fanned from π − 0.2 in steps of 0.55 rad.
      for (int k = 0; k < 5; ++k)
        p.fillPath(
            Flower(QPointF(x0 + w * 0.52, y0 + h * 0.38), w * 0.18, 1, 0.3, Pi + k * 0.55 - 0.2),
            QColor(0x2A, 0x7A, 0x2A));
      break;
    }
    // Picture 10 and any number not listed above fall here.
    default:  // moonlit hills
      ridge(0.7, 0.15, 3, 0.8, QColor(0x20, 0x28, 0x50));
      ridge(0.85, 0.1, 5, 2.0, QColor(0x10, 0x14, 0x30));
      break;
  }
}

// 11: other patterns, one of ten.
void Other(QPainter& p, const QRectF& f, const TInk& ink, double u, int picture) {
  const QPointF c = f.center();
  switch (picture) {
    case 1:
      // The widths list gives each colour's share of the sett, scaled by 1.3u.
      Tartan(p, f,
             {QColor(0x10, 0x30, 0x18), QColor(0x14, 0x20, 0x50), QColor(0x08, 0x08, 0x10),
              QColor(0xC8, 0x20, 0x20), QColor(0xE8, 0xD0, 0x40)},
             {8, 6, 4, 1.5, 1}, u * 1.3);
      break;
    case 2:
      Tartan(p, f,
             {QColor(0xB0, 0x10, 0x18), QColor(0x10, 0x10, 0x14), QColor(0x14, 0x28, 0x60),
              QColor(0xF0, 0xF0, 0xF0)},
             {10, 3, 5, 1}, u * 1.3);
      break;
    case 3:
      Tartan(p, f,
             {QColor(0x2A, 0x50, 0x80), QColor(0xF2, 0xEE, 0xE0), QColor(0x2A, 0x50, 0x80),
              QColor(0xD0, 0x80, 0x20)},
             {6, 6, 2, 1}, u * 1.3);
      break;
    case 4:  // guilloche field
      p.fillRect(f, ink.Ink);
      for (int k = 0; k < 3; ++k)
        Guilloche(p, QPointF(c.x(), f.top() + f.height() * (0.2 + 0.3 * k)), f.width() * 0.45,
                  k == 1 ? ink.Accent : ink.Paper, 9, u * 0.35);
      break;
    case 5: {  // concentric circles, op art
      p.fillRect(f, ink.Paper);
      p.setBrush(Qt::NoBrush);
      // Rings are added until their radius reaches the field's height, so they fill the field.
      for (double r = u * 2; r < f.height(); r += u * 3.2) {
        p.setPen(QPen(ink.Ink, u * 1.4));
        p.drawEllipse(QPointF(f.left() + f.width() * 0.3, f.top() + f.height() * 0.35), r, r);
      }
      // Difference mode inverts the colours wherever the second set of rings crosses the first,
      // making the moiré. Source-over is restored afterwards so that FinishFrame paints normally.
      p.setCompositionMode(QPainter::CompositionMode_Difference);
      for (double r = u * 2; r < f.height(); r += u * 3.2) {
        p.setPen(QPen(QColor(0x60, 0x60, 0x60), u * 1.4));
        p.drawEllipse(QPointF(f.right() - f.width() * 0.3, f.bottom() - f.height() * 0.35), r, r);
      }
      p.setCompositionMode(QPainter::CompositionMode_SourceOver);
      break;
    }
    case 6: {  // hexagons
      p.fillRect(f, Mix(ink.Ink, Qt::black, 0.3));
      const double s = u * 7;
      p.setPen(QPen(ink.Accent, u * 0.7));
      // Vertices at π/6 + kπ/3 give a point at the top and bottom. Spacing of s√3 across and 1.5s
      // down fits that shape into staggered rows. The shade steps by 0.1 over four tile indices.
      Tile(f, s * std::sqrt(3.0), s * 1.5, true, [&](QPointF q, int i) {
        QPainterPath hex;
        for (int k = 0; k < 6; ++k) {
          const QPointF v(q.x() + s * std::cos(Pi / 6 + k * Pi / 3),
                          q.y() + s * std::sin(Pi / 6 + k * Pi / 3));
          if (k == 0)
            hex.moveTo(v);
          else
            hex.lineTo(v);
        }
        hex.closeSubpath();
        p.setBrush(Mix(ink.Ink, ink.Paper, 0.1 * (i % 4)));
        p.drawPath(hex);
      });
      break;
    }
    case 7: {  // sunburst
      QRadialGradient g(c, f.height() * 0.7);
      g.setColorAt(0, ink.Accent);
      g.setColorAt(1, ink.Ink);
      p.fillRect(f, g);
      p.setPen(Qt::NoPen);
      // Only even k draw a ray, so there are 18 rays 10° wide with 10° gaps between them, each a
      // white triangle at alpha 40.
      for (int k = 0; k < 36; k += 2) {
        QPainterPath ray;
        ray.moveTo(c);
        ray.lineTo(c.x() + f.height() * std::cos(k * Pi / 18),
                   c.y() + f.height() * std::sin(k * Pi / 18));
        ray.lineTo(c.x() + f.height() * std::cos((k + 1) * Pi / 18),
                   c.y() + f.height() * std::sin((k + 1) * Pi / 18));
        ray.closeSubpath();
        p.fillPath(ray, QColor(255, 255, 255, 40));
      }
      p.setBrush(ink.Paper);
      p.drawPath(Star(c, f.width() * 0.2, f.width() * 0.09, 12, 0));
      break;
    }
    case 8:  // stars
      p.fillRect(f, QColor(0x10, 0x18, 0x40));
      p.setPen(Qt::NoPen);
      Tile(f, u * 14, u * 12, true, [&](QPointF q, int i) {
        // Tiles whose index is a multiple of 3 get the bigger 4.8u star, and those whose index is
        // a multiple of 4 are drawn in paper.
        p.fillPath(Star(q, u * (i % 3 ? 3.2 : 4.8), u * 1.4, 5, i * 0.3),
                   i % 4 ? ink.Accent : ink.Paper);
      });
      break;
    case 9: {  // spiral
      p.fillRect(f, ink.Paper);
      QPainterPath s;
      s.moveTo(c);
      // An Archimedean spiral, r = a × 1.1u. It takes 899 steps of 0.05 rad, about 7.1 turns,
      // ending at a radius of about 49.4u.
      for (int i = 1; i < 900; ++i) {
        const double a = i * 0.05, r = a * u * 1.1;
        s.lineTo(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
      }
      p.setPen(QPen(ink.Ink, u * 2.4));
      p.setBrush(Qt::NoBrush);
      p.drawPath(s);
      break;
    }
    default: {  // fish scales
      p.fillRect(f, ink.Ink);
      const double s = u * 8;
      // Rows are only half a scale apart, so each row overlaps the one above it like scales.
      Tile(f, s, s * 0.5, true, [&](QPointF q, int i) {
        QRadialGradient g(q, s * 0.6);
        g.setColorAt(0, Mix(ink.Ink, ink.Paper, 0.5 + 0.1 * (i % 3)));
        g.setColorAt(1, ink.Ink);
        p.setBrush(g);
        p.setPen(QPen(ink.Accent, u * 0.5));
        p.drawEllipse(q, s * 0.55, s * 0.55);
      });
      break;
    }
  }
}

// 12: Russian folk painting: a bouquet with curls and berries in one of seven traditions.
void Russian(QPainter& p, const QRectF& f, const TInk&, double u, int picture) {
  struct TFolk {
    QColor Ground, Main, Second, Leaf;
  };
  static const std::array<TFolk, 7> folk = {{
      {QColor(0xF6, 0xF6, 0xFA), QColor(0x1A, 0x3C, 0xA0), QColor(0x5A, 0x7A, 0xD0),
       QColor(0x1A, 0x3C, 0xA0)},  // Gzhel
      {QColor(0x14, 0x10, 0x0C), QColor(0xC8, 0x18, 0x10), QColor(0xE8, 0xB0, 0x30),
       QColor(0xD8, 0xA0, 0x28)},  // Khokhloma
      {QColor(0x0C, 0x0C, 0x0C), QColor(0xE8, 0x50, 0x30), QColor(0xF0, 0xD0, 0x80),
       QColor(0x40, 0x90, 0x50)},  // Zhostovo
      {QColor(0xB8, 0x18, 0x20), QColor(0xF4, 0xE8, 0xC8), QColor(0x20, 0x20, 0x20),
       QColor(0x2E, 0x6A, 0x30)},  // Pavlovo Posad
      {QColor(0xF0, 0xE2, 0xC0), QColor(0xA8, 0x20, 0x18), QColor(0x20, 0x18, 0x10),
       QColor(0x20, 0x18, 0x10)},  // Mezen
      {QColor(0x20, 0x3C, 0x78), QColor(0xF4, 0xF4, 0xF4), QColor(0xC8, 0xD8, 0xF0),
       QColor(0xF4, 0xF4, 0xF4)},  // lace
      {QColor(0x10, 0x10, 0x10), QColor(0xE0, 0xB0, 0x40), QColor(0xC0, 0x30, 0x20),
       QColor(0x50, 0x80, 0x40)},  // Palekh
  }};
  // The card's ink is ignored; seven fixed palettes are chosen by (picture − 1) % 7, so picture 8
  // repeats picture 1.
  const TFolk& k = folk[static_cast<std::size_t>((picture - 1) % 7)];
  p.fillRect(f, k.Ground);
  const QPointF c = f.center();
  const double w = f.width();
  // A border of small berries.
  p.setPen(Qt::NoPen);
  for (double x = f.left() + u * 4; x < f.right() - u * 2; x += u * 6) {
    p.setBrush(k.Main);
    p.drawEllipse(QPointF(x, f.top() + u * 4), u * 1.6, u * 1.6);
    p.drawEllipse(QPointF(x, f.bottom() - u * 4), u * 1.6, u * 1.6);
  }
  // The side berries start 10u from the top and stop 8u short of the bottom, keeping clear of the
  // top and bottom rows at the corners.
  for (double y = f.top() + u * 10; y < f.bottom() - u * 8; y += u * 6) {
    p.setBrush(k.Second);
    p.drawEllipse(QPointF(f.left() + u * 4, y), u * 1.3, u * 1.3);
    p.drawEllipse(QPointF(f.right() - u * 4, y), u * 1.3, u * 1.3);
  }
  // Curling stems from the centre to the corners.
  p.setBrush(Qt::NoBrush);
  // Four stems along the diagonals. Each has two mirrored curls turned ±0.35 rad away from the
  // diagonal.
  for (int q = 0; q < 4; ++q) {
    const double a = Pi / 4 + q * Pi / 2;
    for (int s = 0; s < 2; ++s) {
      p.setPen(QPen(k.Leaf, u * 1.2, Qt::SolidLine, Qt::RoundCap));
      p.drawPath(Curl(c, w * 0.42, a + (s ? 0.35 : -0.35), s == 1));
    }
    // The tip reaches 0.36 of the width across but 0.5 of the width down, so it stretches further
    // along the card's taller axis.
    const QPointF tip(c.x() + w * 0.36 * std::cos(a), c.y() + w * 0.5 * std::sin(a));
    p.setPen(Qt::NoPen);
    p.fillPath(Flower(tip, w * 0.09, 5, 0.9, a), k.Second);
    p.setBrush(k.Main);
    p.drawEllipse(tip, w * 0.035, w * 0.035);
    // Leaves along the stem.
    for (int l = 1; l <= 2; ++l) {
      const QPointF at(c.x() + w * 0.15 * l * std::cos(a), c.y() + w * 0.2 * l * std::sin(a));
      p.fillPath(Flower(at, w * 0.07, 2, 0.45, a + Pi / 2), k.Leaf);
    }
  }
  // The central flower.
  p.fillPath(Flower(c, w * 0.22, 8, 0.9, 0), k.Main);
  p.fillPath(Flower(c, w * 0.14, 8, 0.8, Pi / 8), k.Second);
  p.setBrush(k.Main);
  p.drawEllipse(c, w * 0.05, w * 0.05);
  // Berries around it.
  for (int b = 0; b < 12; ++b) {
    const double a = b * Pi / 6 + 0.2;
    p.setBrush(b % 2 ? k.Main : k.Second);
    p.drawEllipse(QPointF(c.x() + w * 0.3 * std::cos(a), c.y() + w * 0.3 * std::sin(a)), u * 2.2,
                  u * 2.2);
  }
}

// 0: the program's own backs: a rosette over a lattice in the weekday's colour.
void OwnBack(QPainter& p, const QRectF& f, const TInk& ink, double u) {
  // The lattice uses the weekday ink with two lighter mixes as its three colours.
  Lattice(p, f, {ink.Ink, Mix(ink.Ink, Qt::white, 0.45), Mix(ink.Ink, Qt::white, 0.25)}, u * 7);
  const QPointF c = f.center();
  Medallion(p, c, f.width() * 0.3, ink, u);
  Guilloche(p, c, f.width() * 0.27, ink.Paper, 6, u * 0.4);
  p.setPen(Qt::NoPen);
  p.setBrush(ink.Accent);
  p.drawPath(Star(c, f.width() * 0.08, f.width() * 0.035, 8, 0));
}

}  // namespace

QImage BackPicture(int style, int picture, QSize size) {
  // RGB32 has no alpha channel; the white fill becomes the margin around the field.
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  const QRectF field = Frame(QSizeF(size));
  // One design unit: a hundredth of a wide large card's field width, so a narrow back shows
  // the same motifs at the same size, only fewer across.
  const double u = size.height() * 0.0078;
  const TInk ink = Daily(picture);
  QPainterPath clip;
  clip.addRoundedRect(field, u * 4, u * 4);
  // The rounded clip is set before the style runs, so every pattern can fill past the field and
  // still end at the rounded edge. FinishFrame lifts it.
  p.setClipPath(clip);
  switch (style) {
    case 1:
      Classic1(p, field, ink, u);
      break;
    case 2:
      Classic2(p, field, ink, u);
      break;
    case 3:
      Carpet(p, field, ink, u, picture);
      break;
    case 4:
      CrossBack(p, field, ink, u, picture);
      break;
    case 5:
      Chess(p, field, ink, u, picture);
      break;
    case 6:
      Diamonds(p, field, ink, u, picture);
      break;
    case 7:
      Knightly(p, field, ink, u, picture);
      break;
    case 8:
      Animals(p, field, ink, u, picture);
      break;
    case 9:
      Flowers(p, field, ink, u, picture);
      break;
    case 10:
      Places(p, field, ink, u, picture);
      break;
    case 11:
      Other(p, field, ink, u, picture);
      break;
    case 12:
      Russian(p, field, ink, u, picture);
      break;
    // Style 0 and any number outside 1 to 12 fall back to the program's own back.
    default:
      OwnBack(p, field, ink, u);
      break;
  }
  FinishFrame(p, field, ink, u);
  return image;
}

}  // namespace dorvessa

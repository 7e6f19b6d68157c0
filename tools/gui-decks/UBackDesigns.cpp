#include "UBackDesigns.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <array>
#include <cmath>
#include <numbers>

#include "UBackMotifs.h"
#include "UBackScenes.h"

namespace dorvessa {

namespace {

constexpr double Pi = std::numbers::pi;

// The inks of the pictures 1..10: one per weekday, three more for the ten-back styles.
TInk Daily(int picture) {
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
  return inks[static_cast<std::size_t>((picture - 1) % 10)];
}

// The frame every back shares: white margin, a field with rounded corners and a fine line
// inside it. Returns the field; the painter is clipped to it.
QRectF Frame(QSizeF size) {
  const double m = size.width() * 0.07;
  return QRectF(m, m, size.width() - 2 * m, size.height() - 2 * m);
}

void FinishFrame(QPainter& p, const QRectF& field, const TInk& ink, double u) {
  p.setClipping(false);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(ink.Ink, u * 1.4));
  p.drawRoundedRect(field, u * 4, u * 4);
  p.setPen(QPen(ink.Paper, u * 0.8));
  p.drawRoundedRect(field.adjusted(u * 2.2, u * 2.2, -u * 2.2, -u * 2.2), u * 2.5, u * 2.5);
}

void Medallion(QPainter& p, QPointF c, double r, const TInk& ink, double u) {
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
  QLinearGradient g(f.topLeft(), f.bottomRight());
  g.setColorAt(0, ink.Ink);
  g.setColorAt(0.5, Mix(ink.Ink, Qt::white, 0.18));
  g.setColorAt(1, ink.Ink);
  p.fillRect(f, g);
  WaveBands(p, f, Mix(ink.Ink, Qt::white, 0.35), u * 10);
  const QPointF c = f.center();
  Guilloche(p, c, f.width() * 0.42, ink.Paper, 7, u * 0.45);
  Guilloche(p, c, f.width() * 0.22, ink.Accent, 5, u * 0.4);
  for (const QPointF corner : {f.topLeft(), f.topRight(), f.bottomLeft(), f.bottomRight()}) {
    Guilloche(p, corner, f.width() * 0.25, Mix(ink.Paper, ink.Ink, 0.3), 6, u * 0.35);
  }
}

// 3: an oriental carpet: border band, field of lozenges, central medallion.
void Carpet(QPainter& p, const QRectF& f, const TInk& ink, double u, int picture) {
  const QColor ground = Mix(ink.Ink, QColor(0x80, 0x10, 0x10), picture % 2 ? 0.0 : 0.5);
  p.fillRect(f, ground);
  const double band = u * 9;
  const QRectF inner = f.adjusted(band, band, -band, -band);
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
  p.setClipPath(bandPath.subtracted(innerPath), Qt::IntersectClip);
  Tile(f, band, band, false, [&](QPointF c, int i) {
    QPainterPath d;
    const double r = band * 0.42;
    d.moveTo(c.x(), c.y() - r);
    d.lineTo(c.x() + r, c.y());
    d.lineTo(c.x(), c.y() + r);
    d.lineTo(c.x() - r, c.y());
    d.closeSubpath();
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
    p.setBrush(ink.Paper);
    p.drawPath(Star(k, r * 0.45, r * 0.22, 8, 0));
  }
}

// 4: a field of small crosses with a large Celtic cross.
void CrossBack(QPainter& p, const QRectF& f, const TInk& ink, double u, int picture) {
  p.fillRect(f, ink.Paper);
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
  p.setPen(QPen(ink.Paper, u * 0.5));
  p.setBrush(Qt::NoBrush);
  p.drawPath(Cross(c, f.width() * 0.56, kind == 1 ? 1 : 2));
}

// 5: a chessboard with a chess piece in a roundel.
void Chess(QPainter& p, const QRectF& f, const TInk& ink, double u, int picture) {
  Checkerboard(p, f, ink.Ink, Mix(ink.Ink, ink.Paper, 0.75), 8);
  const QPointF c = f.center();
  const double r = f.width() * 0.34;
  Medallion(p, c, r, {ink.Paper, ink.Paper, ink.Accent}, u);
  p.setPen(QPen(ink.Accent, u * 0.8));
  p.setBrush(ink.Ink);
  p.drawPath(
      ChessPiece(QRectF(c.x() - r * 0.7, c.y() - r * 0.78, r * 1.4, r * 1.5), (picture - 1) % 6));
}

// 6: argyle diamonds.
void Diamonds(QPainter& p, const QRectF& f, const TInk& ink, double, int picture) {
  Argyle(p, f, ink, picture % 2 ? 4 : 5);
}

// 7: a heraldic shield, divided by the picture's ordinary, on a field of small lilies.
void Knightly(QPainter& p, const QRectF& f, const TInk& ink, double u, int picture) {
  p.fillRect(f, Mix(ink.Ink, Qt::black, 0.2));
  p.setPen(Qt::NoPen);
  Tile(f, u * 12, u * 10, true, [&](QPointF c, int) {
    p.fillPath(Flower(c, u * 2.6, 3, 0.9, -Pi / 2), Mix(ink.Ink, ink.Paper, 0.3));
  });
  const QRectF box(f.center().x() - f.width() * 0.3, f.center().y() - f.width() * 0.36,
                   f.width() * 0.6, f.width() * 0.72);
  const QPainterPath shield = Shield(box);
  p.setBrush(ink.Paper);
  p.drawPath(shield);
  p.save();
  p.setClipPath(shield, Qt::IntersectClip);
  const QColor charge = picture % 2 ? ink.Ink : Mix(ink.Accent, Qt::black, 0.1);
  const QPointF c = box.center();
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
  p.setPen(QPen(ink.Accent, u * 1.5));
  p.setBrush(Qt::NoBrush);
  p.drawPath(shield);
  // A crown above the shield.
  const double cw = box.width() * 0.6;
  QPainterPath crown;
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
  p.fillRect(f, Mix(ink.Paper, ink.Ink, picture % 2 ? 0.08 : 0.85));
  const bool dark = picture % 2 == 0;
  static const std::array<int, 10> petals = {5, 6, 8, 4, 12, 5, 6, 10, 3, 7};
  const int n = petals[static_cast<std::size_t>(picture - 1)];
  const double s = u * 10;
  const QColor leaf = QColor(0x3C, 0x7A, 0x32);
  p.setPen(Qt::NoPen);
  Tile(f, s * 2.1, s * 1.8, true, [&](QPointF c, int i) {
    const double turn = i * 0.7;
    p.fillPath(Flower(QPointF(c.x() + s * 0.8, c.y() + s * 0.7), s * 0.5, 2, 0.5, turn), leaf);
    const QColor petal = i % 2 ? ink.Accent : (dark ? ink.Paper : ink.Ink);
    p.fillPath(Flower(c, s * 0.8, n, 0.9, turn), petal);
    p.fillPath(Flower(c, s * 0.45, n, 0.8, turn + Pi / n), Mix(petal, Qt::white, 0.35));
    p.setBrush(QColor(0xF0, 0xC0, 0x30));
    p.drawEllipse(c, s * 0.16, s * 0.16);
  });
}

// 0: the program's own backs: a rosette over a lattice in the weekday's colour.
void OwnBack(QPainter& p, const QRectF& f, const TInk& ink, double u) {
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
    default:
      OwnBack(p, field, ink, u);
      break;
  }
  FinishFrame(p, field, ink, u);
  return image;
}

}  // namespace dorvessa

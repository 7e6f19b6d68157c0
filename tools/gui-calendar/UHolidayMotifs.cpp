// The holidays' motifs of the year's first half: the New Year's bauble, the crosses, the
// students' book and cap, hearts, stars, the carnival mask, the 8 of March, the shamrock, the
// jester, the rocket, Easter eggs and the branches of Palm Sunday and Pentecost.
#include <cmath>
#include <map>
#include <numbers>

#include "UCalendarPictures.h"
#include "UCalendarSheet.h"
#include "UPictureKit.h"

namespace dorvessa::pictures {

namespace {

// W and H copy the canvas size into doubles, so expressions such as W / 2 below are worked out in
// floating point whatever type the constants have; every motif in this file draws in this W x H
// space.
constexpr double W = PictureWidth, H = PictureHeight;

// Fills a four-pointed StarPath with no outline; the pen stays cleared afterwards, so a caller
// that strokes anything next must set its own pen.
void Sparkle(QPainter& p, QPointF at, double r, const QColor& c) {
  p.setPen(Qt::NoPen);
  p.setBrush(c);
  p.drawPath(StarPath(at, r, r * 0.3, 4));
}

void NewYear(QPainter& p) {
  // A fir twig across the top with a red bauble hanging from it.
  p.setPen(QPen(QColor(0x5A, 0x3A, 0x1A), 2));
  // The twig runs from (2, 10) to (W - 2, 6); the needle line at 204 repeats that slope, giving y
  // = 10 at x = 2 and y = 6 at x = W - 2, so each needle pair starts on the twig.
  p.drawLine(QPointF(2, 10), QPointF(W - 2, 6));
  p.setPen(QPen(QColor(0x1E, 0x7A, 0x34), 1.3));
  // A needle pair every 3.2 px, each pair a V opening 5 px up and 5 px down towards the right.
  for (double x = 4; x < W - 3; x += 3.2) {
    const double y = 10 - (x - 2) * 4 / (W - 4);
    p.drawLine(QPointF(x, y), QPointF(x + 3, y - 5));
    p.drawLine(QPointF(x, y), QPointF(x + 3, y + 5));
  }
  // The string drops from the twig's middle to the gold cap at y = 23..28; the ball starts at y =
  // 27, overlapping the cap by 1 px so the two read as joined.
  p.setPen(QPen(Palette::GoldDark, 1));
  p.drawLine(QPointF(W / 2, 9), QPointF(W / 2, 24));
  p.setPen(Qt::NoPen);
  p.setBrush(Palette::Gold);
  p.drawRoundedRect(QRectF(W / 2 - 4, 23, 8, 5), 1.5, 1.5);
  GlossBall(p, QRectF(W / 2 - 17, 27, 34, 34), QColor(0xD0, 0x18, 0x20));
  p.setPen(QPen(Palette::GoldLight, 1.4));
  p.setBrush(Qt::NoBrush);
  // drawArc angles are in sixteenths of a degree: starting at 180° and sweeping 180° gives the
  // lower half of the 32 x 12 ellipse, a gold band curving across the ball.
  p.drawArc(QRectF(W / 2 - 16, 36, 32, 12), 180 * 16, 180 * 16);
  Sparkle(p, {8, 40}, 5, Palette::GoldLight);
  Sparkle(p, {W - 7, 56}, 4, Palette::GoldLight);
  Sparkle(p, {9, 64}, 3, Palette::Gold);
}

void Cross(QPainter& p, bool orthodox) {
  Glow(p, QRectF(0, 4, W, H - 8), QColor(0xFF, 0xD8, 0x60), 0.9);
  QPainterPath path;
  const double cx = W / 2, t = 5;
  // The upright is t = 5 px wide and runs from y = 8 to H - 6; the crossbar at 227 is 30 px wide
  // at y = 24, and the orthodox cross adds a 14 px bar above it at y = 15.
  path.addRect(QRectF(cx - t / 2, 8, t, H - 14));
  path.addRect(QRectF(cx - 15, 24, 30, t));
  if (orthodox) path.addRect(QRectF(cx - 7, 15, 14, t - 1));
  // With the winding rule, simplified() merges the overlapping rectangles into one outline, so the
  // dark pen traces only the outer contour; under the odd-even rule the overlaps would turn into
  // holes.
  path.setFillRule(Qt::WindingFill);
  QPainterPath solid = path.simplified();
  if (orthodox) {
    // The slanted footrest.
    QPolygonF foot;
    // The footrest is a parallelogram 20 px wide whose left end sits 6 px lower than its right.
    foot << QPointF(cx - 10, 51) << QPointF(cx + 10, 45) << QPointF(cx + 10, 49)
         << QPointF(cx - 10, 55);
    QPainterPath f;
    f.addPolygon(foot);
    solid = solid.united(f);
  }
  // The gradient spans just the crossbar's width and peaks at 45%, a little left of centre.
  QLinearGradient g(cx - 15, 0, cx + 15, 0);
  g.setColorAt(0, Palette::GoldDark);
  g.setColorAt(0.45, Palette::GoldLight);
  g.setColorAt(1, Palette::GoldDark);
  p.setPen(QPen(QColor(0x5A, 0x38, 0x08), 1));
  p.setBrush(g);
  p.drawPath(solid);
}

void Students(QPainter& p) {
  // An open book.
  const QColor page(0xFF, 0xFA, 0xEC);
  p.setPen(QPen(QColor(0x60, 0x40, 0x20), 1));
  p.setBrush(QColor(0x7A, 0x2A, 0x1A));
  // The brown cover is drawn first, so the pages painted over it leave only its rim showing.
  p.drawRoundedRect(QRectF(3, 44, W - 6, 22), 2, 2);
  for (int side = 0; side < 2; ++side) {
    QPainterPath leaf;
    // The two leaves meet at the spine, W / 2; the left leaf's top edge ends at y = 46 there and
    // the right one's at 44, so the spine shows a small step.
    const double x0 = side == 0 ? 5 : W / 2, x1 = side == 0 ? W / 2 : W - 5;
    leaf.moveTo(x0, 44);
    leaf.quadTo((x0 + x1) / 2, 40, x1, side == 0 ? 46 : 44);
    leaf.lineTo(x1, 64);
    leaf.quadTo((x0 + x1) / 2, 60, x0, 63);
    leaf.closeSubpath();
    p.setBrush(page);
    p.drawPath(leaf);
    p.setPen(QPen(QColor(0xA0, 0x98, 0x88), 0.7));
    // Four rule lines per page, at y = 49, 52, 55 and 58.
    for (double y = 49; y < 60; y += 3) p.drawLine(QPointF(x0 + 3, y), QPointF(x1 - 3, y));
    // Restores the brown pen changed at 265, because the next leaf's outline and the mortarboard
    // both need it.
    p.setPen(QPen(QColor(0x60, 0x40, 0x20), 1));
  }
  // The mortarboard above it, with its tassel.
  QPolygonF board;
  board << QPointF(W / 2, 8) << QPointF(W - 3, 18) << QPointF(W / 2, 28) << QPointF(3, 18);
  p.setBrush(QColor(0x18, 0x18, 0x28));
  // The cap's band is drawn before the board, so the diamond hides its top edge.
  p.drawRect(QRectF(W / 2 - 11, 20, 22, 12));
  p.setBrush(QColor(0x28, 0x28, 0x40));
  p.drawPolygon(board);
  p.setPen(QPen(Palette::Gold, 1.4));
  p.drawLine(QPointF(W / 2, 18), QPointF(W - 8, 22));
  p.drawLine(QPointF(W - 8, 22), QPointF(W - 8, 34));
  p.setPen(Qt::NoPen);
  p.setBrush(Palette::Gold);
  p.drawEllipse(QPointF(W - 8, 35), 2, 2.5);
}

void Hearts(QPainter& p) {
  const QColor red(0xD8, 0x10, 0x30);
  // The smaller, lighter heart is drawn first and the larger red one second, so the red heart
  // overlaps it at the lower right.
  for (const auto& [r, c] : {std::pair{QRectF(18, 30, 30, 30), Lighter(red, 0.35)},
                             std::pair{QRectF(3, 12, 34, 34), red}}) {
    QPainterPath heart = SuitPath(TSuit::Hearts, r);
    SoftShadow(p, heart, {1, 1.5}, 1.5, 80);
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, Lighter(c, 0.3));
    g.setColorAt(1, Darker(c, 0.2));
    p.setPen(QPen(Darker(c, 0.5), 1));
    p.setBrush(g);
    p.drawPath(heart);
  }
  // Cupid's arrow through them.
  p.setPen(QPen(Palette::GoldDark, 1.6));
  p.drawLine(QPointF(4, 58), QPointF(46, 20));
  p.setPen(Qt::NoPen);
  p.setBrush(Palette::Gold);
  QPolygonF head;
  // The head's tip at (48, 18) continues the shaft's line beyond its end at (46, 20).
  head << QPointF(48, 18) << QPointF(40, 21) << QPointF(45, 26);
  p.drawPolygon(head);
}

void RedStar(QPainter& p, QPointF centre, double r) {
  // The inner radius is 42% of the outer one; the gradient's centre is shifted up and left by r /
  // 3, so the star looks lit from the upper left. Army and the R_VICTORY motif both use it.
  const QPainterPath star = StarPath(centre, r, r * 0.42);
  SoftShadow(p, star, {1, 1.5}, 1.5, 90);
  QRadialGradient g(centre - QPointF(r / 3, r / 3), r * 1.3);
  g.setColorAt(0, QColor(0xFF, 0x50, 0x40));
  g.setColorAt(1, QColor(0x90, 0x08, 0x08));
  p.setPen(QPen(Palette::Gold, 1.6));
  p.setBrush(g);
  p.drawPath(star);
}

void Army(QPainter& p) {
  Glow(p, QRectF(0, 8, W, W), QColor(0xFF, 0xD0, 0x50), 0.6);
  RedStar(p, {W / 2, 32}, 23);
  // Two laurel sprigs below.
  for (int side = -1; side <= 1; side += 2) {
    p.setPen(QPen(QColor(0x2E, 0x6A, 0x2A), 1.2));
    p.setBrush(QColor(0x4E, 0x9A, 0x3A));
    for (int i = 0; i < 4; ++i) {
      // Leaf i sits 6 + 4.5 i px to one side of the centre at y = 66 - 4 i and tilts by side * (30
      // + 12 i) degrees; e.g. i = 3 on the right gives (W / 2 + 19.5, 54) at 66°. save/restore
      // keeps these rotations from adding up.
      const QPointF at(W / 2 + side * (6 + i * 4.5), 66 - i * 4);
      p.save();
      p.translate(at);
      p.rotate(side * (30 + i * 12));
      p.drawEllipse(QRectF(-2, -5, 4, 10));
      p.restore();
    }
  }
}

void Carnival(QPainter& p) {
  // Feathers behind a purple mask.
  const QColor feathers[] = {QColor(0x20, 0xA0, 0x60), QColor(0xE8, 0xB0, 0x20),
                             QColor(0xC0, 0x20, 0x60)};
  for (int i = 0; i < 3; ++i) {
    p.save();
    p.translate(W / 2 + 8, 34);
    // The feathers pivot on (W / 2 + 8, 34) at -30°, -8° and 14°, and each ellipse spans from 30
    // px to 2 px above the pivot, so they fan out above and behind the mask.
    p.rotate(-30 + i * 22);
    p.setPen(QPen(Darker(feathers[i], 0.4), 0.8));
    p.setBrush(feathers[i]);
    p.drawEllipse(QRectF(-4, -30, 8, 28));
    p.restore();
  }
  QPainterPath mask;
  // Four cubic curves, mirror images about W / 2: the upper edge dips to y = 36 at the nose and
  // the lower edge rises to 46.
  mask.moveTo(3, 38);
  mask.cubicTo(8, 28, 20, 30, W / 2, 36);
  mask.cubicTo(W - 20, 30, W - 8, 28, W - 3, 38);
  mask.cubicTo(W - 6, 52, W - 18, 54, W / 2, 46);
  mask.cubicTo(18, 54, 6, 52, 3, 38);
  QPainterPath eyes;
  eyes.addEllipse(QRectF(11, 37, 10, 6));
  eyes.addEllipse(QRectF(W - 21, 37, 10, 6));
  QLinearGradient g(0, 30, 0, 54);
  g.setColorAt(0, QColor(0x9A, 0x40, 0xD0));
  g.setColorAt(1, QColor(0x48, 0x10, 0x70));
  p.setPen(QPen(Palette::Gold, 1.4));
  p.setBrush(g);
  // Subtracting the eyes cuts real holes, so whatever lies below shows through and the gold pen
  // outlines the eye holes as well.
  p.drawPath(mask.subtracted(eyes));
  p.setPen(Qt::NoPen);
  p.setBrush(Palette::GoldLight);
  for (double x : {8.0, W / 2, W - 8.0}) p.drawEllipse(QPointF(x, 48), 1.3, 1.3);
  // The stick.
  p.setPen(QPen(Palette::GoldDark, 2));
  p.drawLine(QPointF(W - 6, 46), QPointF(W - 14, H - 4));
}

void Flower(QPainter& p, QPointF at, double r, const QColor& petals, const QColor& heart) {
  p.setPen(QPen(Darker(petals, 0.35), 0.7));
  p.setBrush(petals);
  for (int i = 0; i < 5; ++i) {
    // Five petals 72° apart, each centred 0.6 r from the middle with radius 0.55 r, so
    // neighbouring petals overlap; for r = 9 that is 5.4 px out and 4.95 px round. The centre at
    // 380 is drawn last and covers their inner ends.
    const double a = i * 2 * std::numbers::pi / 5;
    p.drawEllipse(at + QPointF(std::cos(a), std::sin(a)) * r * 0.6, r * 0.55, r * 0.55);
  }
  p.setBrush(heart);
  p.drawEllipse(at, r * 0.4, r * 0.4);
}

void Stem(QPainter& p, QPointF from, QPointF to) {
  // Stem sets its own green pen and leaves it set, which is why Women clears the pen at 393.
  p.setPen(QPen(QColor(0x2E, 0x7A, 0x2E), 1.6));
  p.drawLine(from, to);
}

void Women(QPainter& p) {
  // Sprigs of mimosa behind a large pink 8.
  for (int i = 0; i < 3; ++i) {
    // Sprig tops at x = 10, 26 and 42, with y alternating 12, 18, 12; every stem meets at (W / 2,
    // H - 4).
    const QPointF top(10 + i * 16, 12 + (i % 2) * 6);
    Stem(p, top, QPointF(W / 2, H - 4));
    p.setPen(Qt::NoPen);
    for (int k = 0; k < 7; ++k) {
      p.setBrush(k % 2 ? QColor(0xFF, 0xE0, 0x30) : QColor(0xF0, 0xC8, 0x10));
      // (k % 3 - 1) gives -1, 0 and 1, times 3.5 px across, while k * 2.2 - 4 stacks the seven
      // blossoms from 4 px above the top down to 9.2 px below it.
      p.drawEllipse(top + QPointF((k % 3 - 1) * 3.5, k * 2.2 - 4), 2.6, 2.6);
    }
  }
  // The 8 comes last, so it sits over the mimosa.
  FancyText(p, QStringLiteral("8"), DecorFont(50), QRectF(0, 12, W, 56), QColor(0xFF, 0x9C, 0xC8),
            QColor(0xD0, 0x20, 0x70), QColor(0x60, 0x00, 0x28), 1.6);
}

void Shamrock(QPainter& p) {
  const QColor green(0x1E, 0x9A, 0x3A);
  p.setPen(QPen(Darker(green, 0.4), 2.4));
  // The stalk is drawn first, so the leaves cover its upper end.
  p.drawLine(QPointF(W / 2, 36), QPointF(W / 2 + 6, H - 6));
  for (int i = 0; i < 3; ++i) {
    p.save();
    p.translate(W / 2, 34);
    // Each leaf is rotated 0°, 120° or 240° about (W / 2, 34).
    p.rotate(i * 120);
    const QRectF leaf(-11, -25, 22, 22);
    QLinearGradient g(leaf.topLeft(), leaf.bottomRight());
    g.setColorAt(0, Lighter(green, 0.35));
    g.setColorAt(1, Darker(green, 0.15));
    p.setPen(QPen(Darker(green, 0.5), 1));
    p.setBrush(g);
    // A heart with its point at the centre.
    p.translate(0, -14);
    p.rotate(180);
    p.translate(0, 14);
    p.drawPath(SuitPath(TSuit::Hearts, leaf.translated(0, 3)));
    p.restore();
  }
}

void Jester(QPainter& p) {
  // A grinning yellow face under a three-pointed cap with bells.
  const QRectF face(8, 26, W - 16, W - 16);
  GlossBall(p, face, QColor(0xFF, 0xC8, 0x20));
  p.setPen(QPen(QColor(0x50, 0x20, 0x00), 1.8, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  // The arc from 200° sweeping 140° covers the lower part of the ellipse, the smile; the round cap
  // softens the ends of the stroke.
  p.drawArc(QRectF(16, 38, W - 32, 20), 200 * 16, 140 * 16);
  p.setBrush(QColor(0x50, 0x20, 0x00));
  p.drawEllipse(QPointF(20, 41), 2, 3);
  p.drawEllipse(QPointF(W - 20, 41), 2, 3);
  const QColor caps[] = {QColor(0xD0, 0x20, 0x30), QColor(0x20, 0x60, 0xC0),
                         QColor(0x20, 0x90, 0x40)};
  const QPointF tips[] = {{4, 8}, {W / 2, 2}, {W - 4, 8}};
  for (int i = 0; i < 3; ++i) {
    QPolygonF cap;
    // The three flaps' bases, 10..21, 21..32 and 32..43 at y = 30, adjoin, and each flap has a
    // gold bell drawn at its tip.
    cap << QPointF(10 + i * 11, 30) << tips[i] << QPointF(21 + i * 11, 30);
    p.setPen(QPen(Darker(caps[i], 0.4), 0.8));
    p.setBrush(caps[i]);
    p.drawPolygon(cap);
    GlossBall(p, QRectF(tips[i].x() - 3, tips[i].y() - 3, 6, 6), Palette::Gold);
  }
}

void Rocket(QPainter& p) {
  // Night sky, stars, and a rocket climbing to the upper right.
  QRadialGradient sky(W / 2, H / 2, W * 0.7);
  sky.setColorAt(0, QColor(0x20, 0x30, 0x70));
  sky.setColorAt(1, QColor(0x06, 0x0A, 0x28));
  p.setPen(QPen(Palette::Gold, 1.2));
  p.setBrush(sky);
  p.drawEllipse(QRectF(1, 8, W - 2, W - 2));
  for (const QPointF& s : {QPointF(12, 20), QPointF(40, 16), QPointF(8, 44), QPointF(44, 50)})
    Sparkle(p, s, 2.6, QColor(0xFF, 0xF8, 0xD0));
  p.save();
  p.translate(W / 2, 34);
  // Positive rotation turns clockwise on screen, so the nose at (0, -20) points up and to the
  // right. The flame ellipses come before the body, so the tail at y = 12 hides their upper ends.
  p.rotate(40);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xFF, 0x90, 0x10));
  p.drawEllipse(QRectF(-3.5, 10, 7, 14));
  p.setBrush(QColor(0xFF, 0xF0, 0x60));
  p.drawEllipse(QRectF(-2, 11, 4, 8));
  QPainterPath body;
  body.moveTo(0, -20);
  body.cubicTo(7, -12, 6, 4, 5, 12);
  body.lineTo(-5, 12);
  body.cubicTo(-6, 4, -7, -12, 0, -20);
  QLinearGradient metal(-6, 0, 6, 0);
  metal.setColorAt(0, QColor(0xA0, 0xA8, 0xB8));
  metal.setColorAt(0.5, Qt::white);
  metal.setColorAt(1, QColor(0x90, 0x98, 0xA8));
  p.setPen(QPen(QColor(0x40, 0x40, 0x50), 0.8));
  p.setBrush(metal);
  p.drawPath(body);
  p.setBrush(QColor(0xD0, 0x18, 0x20));
  QPolygonF fins;
  fins << QPointF(-5, 4) << QPointF(-10, 14) << QPointF(-5, 12);
  p.drawPolygon(fins);
  // Reuses the polygon for the mirrored fin on the right.
  fins = QPolygonF() << QPointF(5, 4) << QPointF(10, 14) << QPointF(5, 12);
  p.drawPolygon(fins);
  p.setBrush(QColor(0x50, 0xA0, 0xE0));
  p.drawEllipse(QPointF(0, -6), 2.6, 2.6);
  p.restore();
}

void Egg(QPainter& p, const QRectF& r, const QColor& c, double angle) {
  p.save();
  // Translating to the rectangle's centre before rotating keeps r as the unrotated size of the
  // egg; e is the same rectangle centred on the origin.
  p.translate(r.center());
  p.rotate(angle);
  const QRectF e(-r.width() / 2, -r.height() / 2, r.width(), r.height());
  QRadialGradient g(e.center() - QPointF(e.width() / 4, e.height() / 4), e.height());
  g.setColorAt(0, Lighter(c, 0.45));
  g.setColorAt(1, Darker(c, 0.3));
  p.setPen(QPen(Darker(c, 0.5), 0.8));
  p.setBrush(g);
  p.drawEllipse(e);
  // The clip keeps the bands and the zigzag inside the egg's outline; restore at 508 removes it
  // together with the rotation.
  p.setClipRegion(QRegion(e.toRect(), QRegion::Ellipse));
  p.setPen(QPen(Palette::GoldLight, 1.6));
  p.drawLine(QPointF(e.left(), -3), QPointF(e.right(), -3));
  p.drawLine(QPointF(e.left(), 4), QPointF(e.right(), 4));
  p.setPen(QPen(Palette::GoldLight, 1));
  // Short slanted strokes every 4 px, from y = -1.5 to 2.5, fill the gap between the bands at -3
  // and 4.
  for (double x = e.left() + 2; x < e.right(); x += 4)
    p.drawLine(QPointF(x, -1.5), QPointF(x + 2, 2.5));
  p.restore();
}

void Easter(QPainter& p) {
  // A nest of straw with three painted eggs; "ХВ" stays off: the picture speaks no language.
  p.setPen(QPen(QColor(0x9A, 0x70, 0x30), 1.2));
  for (int i = 0; i < 12; ++i)
    p.drawArc(QRectF(2 + i % 3, 48 + i % 4, W - 4 - i % 5, 18), (190 + i * 7) * 16, 150 * 16);
  Egg(p, QRectF(4, 24, 22, 30), QColor(0xC8, 0x10, 0x18), -18);
  Egg(p, QRectF(W - 26, 24, 22, 30), QColor(0x20, 0x70, 0xC0), 16);
  // The middle egg is drawn last, over the two tilted eggs beside it.
  Egg(p, QRectF(W / 2 - 12, 30, 24, 32), QColor(0xE8, 0xA8, 0x10), 0);
  Sparkle(p, {W / 2, 14}, 6, Palette::Gold);
}

// A twig with leaves (or buds) along it, from the lower left up to the right.
void Branch(QPainter& p, const QColor& stem, const QColor& leaf, double leafW, double leafH,
            bool buds) {
  const QPointF from(10, H - 4), to(W - 8, 6);
  p.setPen(QPen(stem, 2));
  p.drawLine(from, to);
  // The twig is split into nine steps, and leaves sit at steps 1 to 8: odd steps turn 85°, even
  // steps -5°, so they alternate sides along the twig.
  const QPointF along = (to - from) / 9.0;
  for (int i = 1; i < 9; ++i) {
    const QPointF at = from + along * i;
    const int side = i % 2 ? 1 : -1;
    p.save();
    p.translate(at);
    p.rotate(side * 45 + 40);
    QRadialGradient g(0, -leafH / 2, leafH);
    g.setColorAt(0, Lighter(leaf, 0.45));
    g.setColorAt(1, leaf);
    p.setPen(QPen(Darker(leaf, 0.4), 0.7));
    p.setBrush(g);
    // A bud is set 1 px further from the twig than a leaf would be.
    p.drawEllipse(QRectF(-leafW / 2, buds ? -leafH - 1 : -leafH, leafW, leafH));
    p.restore();
  }
}

void WillowBranch(QPainter& p) {
  // Two passes along the same twig: the second pass's buds are smaller and lighter and share the
  // first pass's base edge, so each bud shows a lighter core.
  Branch(p, QColor(0x7A, 0x3A, 0x20), QColor(0xC8, 0xC8, 0xC0), 6, 9, true);
  Branch(p, QColor(0x7A, 0x3A, 0x20), QColor(0xD8, 0xD4, 0xCC), 5, 8, true);
}

void PalmFrond(QPainter& p) {
  p.setPen(QPen(QColor(0x5A, 0x6A, 0x20), 1.8));
  p.drawLine(QPointF(W / 2 - 4, H - 2), QPointF(W / 2 + 2, 8));
  for (int i = 0; i < 10; ++i) {
    const double y = 12 + i * 5.5;
    // The leaflets grow with a sine across the ten steps: 9 px at i = 0 and i = 9 and about 20.8
    // px at i = 4.
    const double len = 9 + std::sin(i / 9.0 * std::numbers::pi) * 12;
    for (int side = -1; side <= 1; side += 2) {
      QPainterPath leaf;
      // The base moves 0.6 px left per step, so the leaflets follow the slanted rib drawn at 552.
      const QPointF base(W / 2 + 2 - i * 0.6, y);
      leaf.moveTo(base);
      leaf.quadTo(base + QPointF(side * len * 0.6, -4), base + QPointF(side * len, 4));
      leaf.quadTo(base + QPointF(side * len * 0.5, 1), base);
      p.setPen(QPen(QColor(0x2A, 0x6A, 0x20), 0.6));
      p.setBrush(QColor(0x5A, 0xA8, 0x38));
      p.drawPath(leaf);
    }
  }
}

void BirchBranch(QPainter& p) {
  Branch(p, QColor(0xE8, 0xE4, 0xDC), QColor(0x58, 0xB0, 0x30), 9, 12, false);
  p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1));
  for (double t = 0.15; t < 0.9; t += 0.2) {
    // Recomputes the end points of Branch's twig, so the bark marks at t = 0.15, 0.35, 0.55 and
    // 0.75 stay on it only while those end points match.
    const QPointF at = QPointF(10, H - 4) + (QPointF(W - 8, 6) - QPointF(10, H - 4)) * t;
    p.drawLine(at + QPointF(-1, -1), at + QPointF(1, 1));
  }
  Sparkle(p, {12, 14}, 5, QColor(0xFF, 0xF0, 0x90));
}

}  // namespace

THolidayMotif HolidayMotif(std::string_view picture) {
  // The table is built once, on the first call; its keys are views of string literals, so they
  // stay valid for the whole run.
  static const std::map<std::string_view, THolidayMotif> motifs = {
      {"R_NEWYEAR", NewYear},
      {"R_PRAKRES", [](QPainter& p) { Cross(p, true); }},
      {"R_KATKRES", [](QPainter& p) { Cross(p, false); }},
      {"R_RUSZNAN", Students},
      {"R_VALENTI", Hearts},
      {"R_RUSARMY", Army},
      {"R_CARNIVL", Carnival},
      {"R_WOMEN08", Women},
      {"R_PATRICK", Shamrock},
      {"R_APRIL01", Jester},
      {"R_COSMOS0", Rocket},
      {"R_PASHA00", Easter},
      {"R_PRAPALM", WillowBranch},
      {"R_KATPALM", PalmFrond},
      {"R_TRINITY", BirchBranch},
      {"R_MAYDAY0",
       [](QPainter& p) {
         // Flower heads at x = 12, 26 and 40, with y alternating 18, 28, 18; each Flower is drawn
         // after its Stem, so the head covers the stem's end, and the red stroke goes across the
         // stems near where they meet.
         const QColor colours[] = {QColor(0xE0, 0x20, 0x30), QColor(0xFF, 0xA0, 0x20),
                                   QColor(0xE0, 0x50, 0xA0)};
         for (int i = 0; i < 3; ++i) {
           const QPointF head(12 + i * 14, 18 + (i % 2) * 10);
           Stem(p, head, QPointF(W / 2, H - 6));
           Flower(p, head, 9, colours[i], QColor(0xFF, 0xE0, 0x40));
         }
         p.setPen(QPen(QColor(0xC0, 0x10, 0x20), 3));
         p.drawLine(QPointF(W / 2 - 8, H - 18), QPointF(W / 2 + 8, H - 14));
       }},
      {"R_MOTHERS",
       [](QPainter& p) {
         const QRectF r(6, 22, W - 12, W - 12);
         const QPainterPath heart = SuitPath(TSuit::Hearts, r);
         SoftShadow(p, heart, {1, 1.5}, 1.5, 80);
         QLinearGradient g(r.topLeft(), r.bottomRight());
         g.setColorAt(0, QColor(0xFF, 0xB0, 0xD0));
         g.setColorAt(1, QColor(0xE0, 0x40, 0x80));
         p.setPen(QPen(QColor(0x90, 0x10, 0x40), 1));
         p.setBrush(g);
         p.drawPath(heart);
         // The stem is drawn over the heart, from y = 16 to 36, and the white flower at y = 14
         // covers its upper end.
         Stem(p, {W / 2, 16}, {W / 2, 36});
         Flower(p, {W / 2, 14}, 10, Qt::white, QColor(0xFF, 0xD0, 0x30));
       }},
  };
  // Names missing from the table are checked against R_VICTORY and then handed to
  // MoreHolidayMotif, so a name known nowhere gets whatever that returns; DrawCalendarLibrary
  // turns an empty function into a null image.
  if (const auto it = motifs.find(picture); it != motifs.end()) return it->second;
  if (picture == "R_VICTORY")
    return [](QPainter& p) {
      // The ribbon of St George folded under a red star.
      for (int side = -1; side <= 1; side += 2) {
        p.save();
        p.translate(W / 2, 44);
        p.rotate(side * 20);
        for (int s = 0; s < 5; ++s) {
          // Five stripes 2.4 px wide span x = -6..6, orange on the even stripes and black on the
          // odd ones, so both edges are orange; each ribbon end is turned ±20° about (W / 2, 44).
          p.fillRect(QRectF(-6 + s * 2.4, 0, 2.4, 28),
                     s % 2 ? QColor(0x10, 0x10, 0x10) : QColor(0xF0, 0x80, 0x10));
        }
        p.restore();
      }
      // The star is drawn last, so it covers the top of both ribbon ends.
      RedStar(p, {W / 2, 30}, 21);
    };
  return MoreHolidayMotif(picture);
}

}  // namespace dorvessa::pictures

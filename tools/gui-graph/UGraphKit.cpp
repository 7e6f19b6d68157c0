/*
 * Implements the shared shapes of the purple look: a layered velvet ground, a gold gradient,
 * corner scrolls and the frame that places four of them, a glossy medallion and a glint. Every
 * function here that sets pen, brush, clip or transform brackets the change with save and restore,
 * so the caller's painter state survives. GoldFrame restores its own state before calling
 * CornerScroll, which saves again for itself. Colours come from the Purple and Palette constants,
 * blended with Mix.
 */
#include "UGraphKit.h"

#include <cmath>
#include <numbers>

#include <QPainterPath>
#include <QRadialGradient>

namespace dorvessa::graph {

using namespace dorvessa::pictures;

namespace {

constexpr double Pi = std::numbers::pi;

// A lily of the damask: four petals round a small diamond, centred on c.
void Lily(QPainter& p, const QPointF& c, double s) {
  // Each petal is a closed loop from c to its tip and back. It bends through control points at
  // 0.45 s, turned 0.7 rad to either side of the petal's axis, and the petals point at 0, 90, 180
  // and 270 degrees. The path is drawn with whatever pen and brush the caller has set.
  QPainterPath path;
  for (int k = 0; k < 4; ++k) {
    const double a = k * Pi / 2;
    const QPointF tip(c.x() + s * std::cos(a), c.y() + s * std::sin(a));
    const QPointF left(c.x() + s * 0.45 * std::cos(a - 0.7), c.y() + s * 0.45 * std::sin(a - 0.7));
    const QPointF right(c.x() + s * 0.45 * std::cos(a + 0.7), c.y() + s * 0.45 * std::sin(a + 0.7));
    path.moveTo(c);
    path.quadTo(left, tip);
    path.quadTo(right, c);
  }
  p.drawPath(path);
  p.drawEllipse(c, s * 0.12, s * 0.12);
}

}  // namespace

// The layers are painted in order over the clipped rect: base gradient, cool light, warm light,
// damask, sheen, vignette. Each later layer blends over the earlier ones, so the vignette darkens
// everything, including the lilies.
void Velvet(QPainter& p, const QRectF& r, int seed, double damask, double scale) {
  p.save();
  p.setClipRect(r);
  QLinearGradient ground(r.topLeft(), r.bottomLeft());
  ground.setColorAt(0.0, Purple::Dark);
  ground.setColorAt(0.45, Purple::Mid);
  ground.setColorAt(1.0, Mix(Purple::Dark, Purple::Deep, 0.5));
  p.fillRect(r, ground);
  const double big = std::max(r.width(), r.height());
  // Two soft lights: a cool one high up, a warm one low on the other side.
  const double shift = ((seed * 37) % 100) / 100.0;
  const QPointF cool(r.left() + r.width() * (0.22 + 0.2 * shift), r.top() + r.height() * 0.18);
  QRadialGradient light(cool, big * 0.7);
  light.setColorAt(0.0, QColor(0xD8, 0xB0, 0xFF, 95));
  light.setColorAt(0.5, QColor(0xB0, 0x70, 0xF0, 35));
  light.setColorAt(1.0, QColor(0x80, 0x40, 0xE0, 0));
  p.fillRect(r, light);
  const QPointF warm(r.left() + r.width() * (0.85 - 0.25 * shift), r.top() + r.height() * 0.9);
  QRadialGradient glow(warm, big * 0.45);
  glow.setColorAt(0.0, QColor(0xFF, 0x80, 0xD8, 60));
  glow.setColorAt(1.0, QColor(0xFF, 0x80, 0xD8, 0));
  p.fillRect(r, glow);
  // The damask: lilies on a diagonal grid, barely lighter than the velvet.
  if (damask > 0) {
    // Rows are half a step apart, and every odd row shifts half a step, which gives a diagonal
    // grid. Both loops run a step past the rect so that partial lilies reach the edges, and the
    // clip trims them. At scale 1 the step is 56 and each lily has radius 9. A damask of 0 skips
    // the pattern entirely.
    const double step = 56 * scale;
    p.setPen(QPen(QColor(0xE0, 0xC8, 0xFF, static_cast<int>(22 * damask)), scale));
    p.setBrush(QColor(0xE0, 0xC8, 0xFF, static_cast<int>(12 * damask)));
    int row = 0;
    for (double y = r.top() + step / 2; y < r.bottom() + step; y += step * 0.5, ++row) {
      const double offset = (row % 2) * step / 2;
      for (double x = r.left() + offset; x < r.right() + step; x += step)
        Lily(p, QPointF(x, y), 9 * scale);
    }
  }
  // A sheen across the velvet: two wide faint diagonal bands.
  for (int band = 0; band < 2; ++band) {
    // The two bands start at 15% and 60% of the width, plus up to 10% from shift. Each gradient
    // runs a quarter of the larger side across and an eighth down, so the bright middle stop forms
    // a diagonal stripe.
    const double x0 = r.left() + r.width() * (0.15 + 0.45 * band + 0.1 * shift);
    QLinearGradient sheen(QPointF(x0, r.top()), QPointF(x0 + big * 0.25, r.top() + big * 0.12));
    sheen.setColorAt(0.0, QColor(255, 255, 255, 0));
    sheen.setColorAt(0.5, QColor(0xF0, 0xE0, 0xFF, 16));
    sheen.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.fillRect(r, sheen);
  }
  // Vignette.
  QRadialGradient vignette(r.center(), big * 0.75);
  vignette.setColorAt(0.0, QColor(0, 0, 0, 0));
  vignette.setColorAt(0.6, QColor(0x10, 0x00, 0x20, 30));
  vignette.setColorAt(1.0, QColor(0x08, 0x00, 0x14, 150));
  p.fillRect(r, vignette);
  p.restore();
}

QLinearGradient GoldGradient(const QRectF& r) {
  // The stops are: light at the top, full gold at 0.45, 40% toward GoldDark at 0.55, and light
  // again at the bottom. This leaves a darker seam just below the middle.
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0.0, Palette::GoldLight);
  g.setColorAt(0.45, Palette::Gold);
  g.setColorAt(0.55, Mix(Palette::Gold, Palette::GoldDark, 0.4));
  g.setColorAt(1.0, Palette::GoldLight);
  return g;
}

// Draws in a 100x100 unit space scaled by size / 100. A negative sx or sy mirrors that space, so
// one path serves all four corners. For example, with size 40 and sx = -1, unit x 96 lands 38.4 px
// left of the corner.
void CornerScroll(QPainter& p, const QPointF& corner, double size, int sx, int sy) {
  p.save();
  p.translate(corner);
  p.scale(sx * size / 100.0, sy * size / 100.0);
  QPainterPath scroll;
  // Two curling arms along the edges and a leaf on the diagonal.
  scroll.moveTo(8, 8);
  scroll.cubicTo(40, 6, 70, 10, 96, 6);
  scroll.moveTo(8, 8);
  scroll.cubicTo(6, 40, 10, 70, 6, 96);
  scroll.moveTo(30, 14);
  scroll.cubicTo(52, 12, 60, 30, 46, 36);
  scroll.cubicTo(36, 40, 32, 28, 40, 26);
  scroll.moveTo(14, 30);
  scroll.cubicTo(12, 52, 30, 60, 36, 46);
  scroll.cubicTo(40, 36, 28, 32, 26, 40);
  p.setBrush(Qt::NoBrush);
  // A dark copy offset by (1.5, 2) units is stroked first as a drop shadow under the gold stroke.
  // Pen widths are in unit space, so they scale with size too.
  p.setPen(QPen(QColor(0x20, 0x04, 0x30, 150), 6, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(scroll.translated(1.5, 2));
  p.setPen(QPen(QBrush(GoldGradient(QRectF(0, 0, 100, 100))), 4, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(scroll);
  QPainterPath leaf;
  leaf.moveTo(12, 12);
  leaf.quadTo(34, 16, 30, 30);
  leaf.quadTo(16, 34, 12, 12);
  p.setPen(QPen(Palette::GoldDark, 1.2));
  p.setBrush(GoldGradient(QRectF(12, 12, 22, 22)));
  p.drawPath(leaf);
  GlossBall(p, QRectF(2, 2, 14, 14), Purple::Orchid);
  p.restore();
}

void GoldFrame(QPainter& p, const QRectF& r, double inset, double scroll) {
  // inset moves the gold line in from r, and the faint inner line sits 5 px further in. The stroke
  // gradient spans r rather than outer. The scrolls are drawn after restore, at outer's corners,
  // with signs that mirror each one inward.
  const QRectF outer = r.adjusted(inset, inset, -inset, -inset);
  const QRectF inner = outer.adjusted(5, 5, -5, -5);
  p.save();
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(0x10, 0x00, 0x20, 140), 4));
  p.drawRoundedRect(outer.translated(1, 1.5), 6, 6);
  p.setPen(QPen(QBrush(GoldGradient(r)), 2.5));
  p.drawRoundedRect(outer, 6, 6);
  p.setPen(QPen(QColor(0xFF, 0xE9, 0xA8, 150), 1));
  p.drawRoundedRect(inner, 4, 4);
  p.restore();
  CornerScroll(p, outer.topLeft(), scroll, 1, 1);
  CornerScroll(p, outer.topRight(), scroll, -1, 1);
  CornerScroll(p, outer.bottomLeft(), scroll, 1, -1);
  CornerScroll(p, outer.bottomRight(), scroll, -1, -1);
}

void Medallion(QPainter& p, const QRectF& r) {
  p.save();
  // The disc's light centre sits up and to the left, at 38% and 32% of r. The rim is 6% of the
  // width but never under 1.5, so a 20-wide medallion gets 1.5 instead of 1.2.
  QRadialGradient disc(r.left() + r.width() * 0.38, r.top() + r.height() * 0.32, r.width() * 0.7);
  disc.setColorAt(0.0, Mix(Purple::Lilac, Purple::Base, 0.35));
  disc.setColorAt(0.55, Purple::Base);
  disc.setColorAt(1.0, Purple::Deep);
  const double rim = std::max(1.5, r.width() * 0.06);
  p.setPen(Qt::NoPen);
  p.setBrush(GoldGradient(r));
  p.drawEllipse(r);
  p.setBrush(disc);
  p.drawEllipse(r.adjusted(rim, rim, -rim, -rim));
  // The highlight on the glass.
  QRectF shine(r.left() + r.width() * 0.22, r.top() + r.height() * 0.1, r.width() * 0.56,
               r.height() * 0.3);
  QLinearGradient g(shine.topLeft(), shine.bottomLeft());
  g.setColorAt(0.0, QColor(255, 255, 255, 110));
  g.setColorAt(1.0, QColor(255, 255, 255, 0));
  p.setBrush(g);
  p.drawEllipse(shine);
  p.restore();
}

void Glint(QPainter& p, const QPointF& c, double size, int alpha) {
  p.save();
  QPainterPath star;
  // Four quadratic arcs pulled toward c by w = 0.18 size make a concave four-pointed star. A glow
  // at half the alpha behind it softens its edge.
  const double w = size * 0.18;
  star.moveTo(c.x(), c.y() - size);
  star.quadTo(c.x() + w, c.y() - w, c.x() + size, c.y());
  star.quadTo(c.x() + w, c.y() + w, c.x(), c.y() + size);
  star.quadTo(c.x() - w, c.y() + w, c.x() - size, c.y());
  star.quadTo(c.x() - w, c.y() - w, c.x(), c.y() - size);
  Glow(p, QRectF(c.x() - size, c.y() - size, 2 * size, 2 * size),
       QColor(0xFF, 0xF4, 0xD0, alpha / 2), 1.0);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 240, alpha));
  p.drawPath(star);
  p.restore();
}

}  // namespace dorvessa::graph

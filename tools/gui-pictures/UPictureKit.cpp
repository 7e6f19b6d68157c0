/*
 * Implements the shared drawing helpers: colour blending, font choice, and composed shapes such as
 * plates, shadows, glossy balls, halos, suit and star paths, and styled text. Most shape helpers
 * wrap their painting in save and restore, so the caller's pen, brush and transform come back
 * unchanged. SoftShadow is painted before the plate or text it sits under. Stage supplies the
 * opaque backdrop that AnimationFrames paints each frame onto. Colours are blended channel by
 * channel through Mix, which Lighter and Darker reuse with white or black as the target.
 */
#include "UPictureKit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QRadialGradient>

namespace dorvessa::pictures {

// The fill to transparent is needed because a freshly constructed QImage holds uninitialised
// pixels; callers that paint only part of the canvas rely on the rest staying see-through.
QImage NewCanvas(int w, int h) {
  QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

void Prepare(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
}

// Blends a towards b by t, clamped to 0..1, rounding each channel including alpha. For example,
// (100,0,0) mixed with (200,0,0) at t=0.25 gives red lround(100+100*0.25)=125.
QColor Mix(const QColor& a, const QColor& b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  auto lerp = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
  return QColor(lerp(a.red(), b.red()), lerp(a.green(), b.green()), lerp(a.blue(), b.blue()),
                lerp(a.alpha(), b.alpha()));
}

// The target keeps c's own alpha, so lightening or darkening never changes transparency. For
// example, Lighter of (0,0,0) by 0.5 gives (128,128,128), since lround(127.5) is 128.
QColor Lighter(const QColor& c, double t) {
  return Mix(c, QColor(255, 255, 255, c.alpha()), t);
}
QColor Darker(const QColor& c, double t) {
  return Mix(c, QColor(0, 0, 0, c.alpha()), t);
}

namespace {

// The CJK family is listed second, so glyphs missing from the main family come from it. The pixel
// size is rounded and held at least 1, so a zero or tiny px still yields a valid font. Hinting is
// turned off.
QFont MakeFont(const QString& family, double px, bool bold) {
  QFont font;
  font.setFamilies({family, QStringLiteral("WenQuanYi Micro Hei")});
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(px))));
  font.setBold(bold);
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

}  // namespace

QFont DecorFont(double px, bool bold) {
  return MakeFont(QStringLiteral("Comic Neue"), px, bold);
}
QFont SerifFont(double px, bool bold) {
  return MakeFont(QStringLiteral("Liberation Serif"), px, bold);
}
QFont SansFont(double px, bool bold) {
  return MakeFont(QStringLiteral("Liberation Sans"), px, bold);
}

// The body is inset by half the rim, so the rim stroke, which is centred on the outline, stays
// inside r. For example, r 0,0,40,20 with rim 2 draws the body at 1,1,38,18.
void RaisedPlate(QPainter& p, const QRectF& r, double radius, const QColor& base, double rim) {
  p.save();
  QLinearGradient fill(r.topLeft(), r.bottomLeft());
  fill.setColorAt(0.0, Lighter(base, 0.45));
  fill.setColorAt(0.45, base);
  fill.setColorAt(1.0, Darker(base, 0.45));
  p.setPen(QPen(Darker(base, 0.65), rim));
  p.setBrush(fill);
  const double half = rim / 2;
  p.drawRoundedRect(r.adjusted(half, half, -half, -half), radius, radius);
  // The highlight: a thin light line just inside the top half of the rim.
  QLinearGradient shine(r.topLeft(), r.bottomLeft());
  shine.setColorAt(0.0, QColor(255, 255, 255, 170));
  shine.setColorAt(0.5, QColor(255, 255, 255, 0));
  p.setPen(QPen(QBrush(shine), 1.0));
  p.setBrush(Qt::NoBrush);
  // The highlight's one-pixel stroke covers rim..rim+1, just inside the rim's inner edge. Its
  // corner radius shrinks by the rim and is clamped at zero, so a small radius never goes
  // negative.
  const double in = rim + 0.5;
  p.drawRoundedRect(r.adjusted(in, in, -in, -in), std::max(0.0, radius - rim),
                    std::max(0.0, radius - rim));
  p.restore();
}

// Reverses the raised gradient, darkest at the top, with no outline on the fill. The edge line
// then runs from translucent black at the top to translucent white at the bottom; it is inset by
// 0.6 so its 1.2-wide stroke stays inside r.
void SunkenPlate(QPainter& p, const QRectF& r, double radius, const QColor& base) {
  p.save();
  QLinearGradient fill(r.topLeft(), r.bottomLeft());
  fill.setColorAt(0.0, Darker(base, 0.5));
  fill.setColorAt(0.25, Darker(base, 0.15));
  fill.setColorAt(1.0, Lighter(base, 0.15));
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  p.drawRoundedRect(r, radius, radius);
  QLinearGradient edge(r.topLeft(), r.bottomLeft());
  edge.setColorAt(0.0, QColor(0, 0, 0, 150));
  edge.setColorAt(1.0, QColor(255, 255, 255, 140));
  p.setPen(QPen(QBrush(edge), 1.2));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(r.adjusted(0.6, 0.6, -0.6, -0.6), radius, radius);
  p.restore();
}

// Draws the path at offset with round-capped strokes from width 2*steps down to 2, each at
// alpha/(steps+1), so the overlaps darken towards the shape. It then fills the path itself at full
// alpha. With spread 3 and alpha 90, three strokes of widths 6, 4 and 2 each get alpha 22; a
// spread below 0.5 still gives one stroke.
void SoftShadow(QPainter& p, const QPainterPath& path, const QPointF& offset, double spread,
                int alpha) {
  p.save();
  p.translate(offset);
  const int steps = std::max(1, static_cast<int>(std::lround(spread)));
  for (int i = steps; i >= 1; --i) {
    p.setPen(QPen(QColor(0, 0, 0, alpha / (steps + 1)), 2.0 * i, Qt::SolidLine, Qt::RoundCap,
                  Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
  }
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, alpha));
  p.drawPath(path);
  p.restore();
}

// The shadow is built from the same rounded rectangle as the plate and painted first, so the plate
// covers its centre.
void ShadowedPlate(QPainter& p, const QRectF& r, double radius, const QColor& base,
                   const QPointF& shadowOffset, double spread, int alpha, double rim) {
  QPainterPath shape;
  shape.addRoundedRect(r, radius, radius);
  SoftShadow(p, shape, shadowOffset, spread, alpha);
  RaisedPlate(p, r, radius, base, rim);
}

// The gradient centre is shifted up and left of the middle, so the lit side is the top-left. The
// rim pen is at least 0.8 wide and grows as width/24.
void GlossBall(QPainter& p, const QRectF& r, const QColor& base) {
  p.save();
  QRadialGradient body(r.center() + QPointF(-r.width() * 0.15, -r.height() * 0.2),
                       r.width() * 0.65);
  body.setColorAt(0.0, Lighter(base, 0.55));
  body.setColorAt(0.55, base);
  body.setColorAt(1.0, Darker(base, 0.55));
  p.setPen(QPen(Darker(base, 0.7), std::max(0.8, r.width() / 24)));
  p.setBrush(body);
  p.drawEllipse(r.adjusted(0.5, 0.5, -0.5, -0.5));
  // The window reflection: a white ellipse fading downwards in the upper part.
  const QRectF spot(r.left() + r.width() * 0.22, r.top() + r.height() * 0.08, r.width() * 0.56,
                    r.height() * 0.4);
  QLinearGradient shine(spot.topLeft(), spot.bottomLeft());
  shine.setColorAt(0.0, QColor(255, 255, 255, 220));
  shine.setColorAt(1.0, QColor(255, 255, 255, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(shine);
  p.drawEllipse(spot);
  p.restore();
}

// Builds the gradient as a circle whose radius is half the larger side. The painter is then scaled
// about r's centre along the shorter side, so the circle becomes an ellipse filling r; for
// example, r 40x20 scales y by 0.5, turning a radius-20 circle into a 40x20 ellipse. strength sets
// the centre alpha, with 0.45 of it at mid radius, fading to zero at the edge.
void Glow(QPainter& p, const QRectF& r, const QColor& colour, double strength) {
  p.save();
  QRadialGradient g(r.center(), std::max(r.width(), r.height()) / 2);
  QColor c = colour;
  c.setAlphaF(static_cast<float>(std::clamp(strength, 0.0, 1.0)));
  g.setColorAt(0.0, c);
  c.setAlphaF(static_cast<float>(std::clamp(strength * 0.45, 0.0, 1.0)));
  g.setColorAt(0.55, c);
  c.setAlpha(0);
  g.setColorAt(1.0, c);
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.translate(r.center());
  p.scale(r.width() / std::max(r.width(), r.height()),
          r.height() / std::max(r.width(), r.height()));
  p.translate(-r.center());
  p.drawEllipse(r.center(), std::max(r.width(), r.height()) / 2,
                std::max(r.width(), r.height()) / 2);
  p.restore();
}

// The gradient covers the whole image before the two one-pixel frame lines are drawn, dark outside
// and light inside. The .5 coordinates centre each line on a pixel row.
QImage Stage(int w, int h, const QColor& top, const QColor& bottom) {
  QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&image);
  Prepare(p);
  QLinearGradient g(0, 0, 0, h);
  g.setColorAt(0.0, top);
  g.setColorAt(1.0, bottom);
  p.fillRect(image.rect(), g);
  p.setPen(QPen(Palette::GoldDark, 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
  p.setPen(QPen(Palette::GoldLight, 1));
  p.drawRect(QRectF(1.5, 1.5, w - 3, h - 3));
  return image;
}

// Each frame gets its own fresh Stage and painter, so nothing drawn for frame i carries into frame
// i+1. Frames are returned in order 0..count-1; a count of zero or less gives an empty vector.
std::vector<QImage> AnimationFrames(int count, int w, int h, const QColor& top,
                                    const QColor& bottom,
                                    const std::function<void(QPainter&, int)>& draw) {
  std::vector<QImage> frames;
  for (int i = 0; i < count; ++i) {
    QImage image = Stage(w, h, top, bottom);
    QPainter p(&image);
    Prepare(p);
    draw(p, i);
    frames.push_back(image);
  }
  return frames;
}

QPainterPath SuitPath(TSuit suit, const QRectF& r) {
  // Drawn in a unit square, then mapped onto r.
  QPainterPath path;
  switch (suit) {
    case TSuit::Hearts:
      path.moveTo(0.5, 0.95);
      path.cubicTo(0.15, 0.68, -0.02, 0.45, 0.06, 0.24);
      path.cubicTo(0.14, 0.04, 0.42, 0.02, 0.5, 0.26);
      path.cubicTo(0.58, 0.02, 0.86, 0.04, 0.94, 0.24);
      path.cubicTo(1.02, 0.45, 0.85, 0.68, 0.5, 0.95);
      break;
    case TSuit::Diamonds:
      path.moveTo(0.5, 0.02);
      path.quadTo(0.68, 0.3, 0.9, 0.5);
      path.quadTo(0.68, 0.7, 0.5, 0.98);
      path.quadTo(0.32, 0.7, 0.1, 0.5);
      path.quadTo(0.32, 0.3, 0.5, 0.02);
      break;
    case TSuit::Clubs:
      path.addEllipse(QPointF(0.5, 0.27), 0.21, 0.21);
      path.addEllipse(QPointF(0.27, 0.58), 0.21, 0.21);
      path.addEllipse(QPointF(0.73, 0.58), 0.21, 0.21);
      path.addRect(QRectF(0.42, 0.35, 0.16, 0.3));
      path.moveTo(0.47, 0.55);
      path.quadTo(0.47, 0.85, 0.3, 0.97);
      path.lineTo(0.7, 0.97);
      path.quadTo(0.53, 0.85, 0.53, 0.55);
      path.closeSubpath();
      break;
    case TSuit::Spades:
      path.moveTo(0.5, 0.02);
      path.cubicTo(0.3, 0.25, 0.05, 0.4, 0.07, 0.6);
      path.cubicTo(0.09, 0.78, 0.32, 0.82, 0.47, 0.66);
      path.quadTo(0.45, 0.86, 0.3, 0.97);
      path.lineTo(0.7, 0.97);
      path.quadTo(0.55, 0.86, 0.53, 0.66);
      path.cubicTo(0.68, 0.82, 0.91, 0.78, 0.93, 0.6);
      path.cubicTo(0.95, 0.4, 0.7, 0.25, 0.5, 0.02);
      break;
  }
  // Winding fill merges the overlapping club lobes and stem before simplified() removes the inner
  // edges. The transform then scales the unit square to r's size and moves it to r's corner, so
  // unit point (0.5,0.95) in r 10,10,20,40 lands at (20,48).
  path.setFillRule(Qt::WindingFill);
  QTransform t;
  t.translate(r.left(), r.top());
  t.scale(r.width(), r.height());
  return t.map(path.simplified());
}

// Hearts and diamonds share one red; clubs and spades share one near-black.
QColor SuitColour(TSuit suit) {
  return suit == TSuit::Hearts || suit == TSuit::Diamonds ? QColor(0xC8, 0x10, 0x1E)
                                                          : QColor(0x14, 0x14, 0x1C);
}

// Alternates outer and inner radii over 2*points vertices spaced pi/points apart. It starts at
// -pi/2, so with y pointing down the first tip is straight above the centre. Five points give 10
// vertices 36 degrees apart.
QPainterPath StarPath(const QPointF& centre, double outer, double inner, int points) {
  QPainterPath path;
  for (int i = 0; i < 2 * points; ++i) {
    const double radius = i % 2 == 0 ? outer : inner;
    const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / points;
    const QPointF pt(centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle));
    if (i == 0)
      path.moveTo(pt);
    else
      path.lineTo(pt);
  }
  path.closeSubpath();
  return path;
}

// addText puts the baseline at y=0, with the glyphs above it. Shifting by centre minus the box
// centre centres the ink itself, not the font's line box.
QPainterPath TextPath(const QString& text, const QFont& font, const QPointF& centre) {
  QPainterPath path;
  path.addText(0, 0, font, text);
  const QRectF box = path.boundingRect();
  path.translate(centre - box.center());
  return path;
}

// Paints three layers: the soft shadow, offset further for a thicker outline; then a round-joined
// stroke 2*outlineWidth wide, whose inner half the fill covers; then the gradient fill spanning
// the glyphs' own box. With outlineWidth 1.2, the shadow offset is (1.96, 2.46).
void FancyText(QPainter& p, const QString& text, const QFont& font, const QRectF& r,
               const QColor& top, const QColor& bottom, const QColor& outline,
               double outlineWidth) {
  const QPainterPath path = TextPath(text, font, r.center());
  const QRectF box = path.boundingRect();
  SoftShadow(p, path, QPointF(outlineWidth * 0.8 + 1, outlineWidth * 0.8 + 1.5), 3, 110);
  p.save();
  p.setPen(QPen(outline, outlineWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
  QLinearGradient fill(box.topLeft(), box.bottomLeft());
  fill.setColorAt(0.0, Lighter(top, 0.35));
  fill.setColorAt(0.45, top);
  fill.setColorAt(0.55, bottom);
  fill.setColorAt(1.0, Darker(bottom, 0.2));
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  p.drawPath(path);
  p.restore();
}

// The shadow is drawn first, one pixel right and down, and the text goes over it; both are centred
// on r.
void ShadowText(QPainter& p, const QString& text, const QFont& font, const QRectF& r,
                const QColor& colour, const QColor& shadow) {
  p.save();
  p.setFont(font);
  p.setPen(shadow);
  p.drawText(r.translated(1, 1), Qt::AlignCenter, text);
  p.setPen(colour);
  p.drawText(r, Qt::AlignCenter, text);
  p.restore();
}

}  // namespace dorvessa::pictures

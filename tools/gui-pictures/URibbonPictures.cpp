// Dialog headers of the grey designs: the red satin ribbons "GLenta<w>x<h>" that carry a
// caption picture, and the caption bars "GCap<w>" (50 high) on which the dialog's title is
// written in yellow. Both are transparent around their shape.

#include <cstdio>
#include <string>

#include "UPictureFamilies.h"
#include "UPictureKit.h"

namespace dorvessa::pictures {

namespace {

constexpr int CapBarHeight = 50;

QImage Ribbon(int w, int h) {
  QImage image = NewCanvas(w, h);
  QPainter p(&image);
  Prepare(p);
  const double tail = std::min(w * 0.16, h * 0.7);
  const double band = h * 0.62, top = (h - band) / 2 - h * 0.08;
  const double drop = h * 0.16;  // how far the tails hang below the band
  const QColor red(0xC4, 0x12, 0x1C), dark(0x6A, 0x04, 0x0A);
  // The two tails behind the band, each with a swallow-tail notch.
  for (int side = 0; side < 2; ++side) {
    QPainterPath t;
    const double x0 = side == 0 ? 1 : w - 1, dir = side == 0 ? 1 : -1;
    t.moveTo(x0, top + drop);
    t.lineTo(x0 + dir * tail * 1.5, top + drop);
    t.lineTo(x0 + dir * tail * 1.5, top + drop + band);
    t.lineTo(x0, top + drop + band);
    t.lineTo(x0 + dir * tail * 0.45, top + drop + band / 2);
    t.closeSubpath();
    QLinearGradient g(0, top + drop, 0, top + drop + band);
    g.setColorAt(0.0, Darker(red, 0.2));
    g.setColorAt(1.0, Darker(red, 0.55));
    SoftShadow(p, t, QPointF(1, 2), 2, 70);
    p.setPen(QPen(dark, 1));
    p.setBrush(g);
    p.drawPath(t);
    // The fold where the tail turns under the band.
    QPainterPath fold;
    const double xf = x0 + dir * tail;
    fold.moveTo(xf, top + band);
    fold.lineTo(xf + dir * tail * 0.5, top + drop + band);
    fold.lineTo(xf + dir * tail * 0.5, top + band);
    fold.closeSubpath();
    p.setBrush(Darker(red, 0.7));
    p.drawPath(fold);
  }
  // The band, gently arched, with satin sheen and stitched edges.
  QPainterPath b;
  const double l = tail, r = w - tail, arch = h * 0.08;
  b.moveTo(l, top + arch);
  b.quadTo(w / 2.0, top - arch, r, top + arch);
  b.lineTo(r, top + arch + band);
  b.quadTo(w / 2.0, top - arch + band, l, top + arch + band);
  b.closeSubpath();
  SoftShadow(p, b, QPointF(1, 2), 3, 80);
  QLinearGradient satin(0, top, 0, top + band + arch);
  satin.setColorAt(0.0, Darker(red, 0.3));
  satin.setColorAt(0.25, Lighter(red, 0.35));
  satin.setColorAt(0.5, red);
  satin.setColorAt(1.0, Darker(red, 0.45));
  p.setPen(QPen(dark, 1.2));
  p.setBrush(satin);
  p.drawPath(b);
  p.setPen(QPen(QColor(0xFF, 0xC8, 0x80, 150), 1, Qt::DashLine));
  p.setBrush(Qt::NoBrush);
  const QPointF mid(w / 2.0, top + band / 2 + arch / 2);
  QTransform inset;
  inset.translate(mid.x(), mid.y());
  inset.scale((r - l - 10) / (r - l), (band - 8) / band);
  inset.translate(-mid.x(), -mid.y());
  p.drawPath(inset.map(b));
  return image;
}

QImage CaptionBar(int w) {
  const int h = CapBarHeight;
  QImage image = NewCanvas(w, h);
  QPainter p(&image);
  Prepare(p);
  const QRectF r(1, 2, w - 3, h - 5);
  QPainterPath shape;
  shape.addRoundedRect(r, 10, 10);
  SoftShadow(p, shape, QPointF(1.5, 2), 2, 90);
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0.0, Lighter(Palette::Wine, 0.35));
  g.setColorAt(0.5, Palette::Wine);
  g.setColorAt(1.0, Palette::WineDark);
  p.setPen(QPen(Palette::GoldDark, 1));
  p.setBrush(g);
  p.drawPath(shape);
  p.setPen(QPen(Palette::Gold, 1.6));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(r.adjusted(3.5, 3.5, -3.5, -3.5), 7, 7);
  QLinearGradient shine(r.topLeft(), QPointF(r.left(), r.top() + h * 0.5));
  shine.setColorAt(0.0, QColor(255, 255, 255, 80));
  shine.setColorAt(1.0, QColor(255, 255, 255, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(shine);
  p.drawRoundedRect(QRectF(r.left() + 5, r.top() + 5, r.width() - 10, h * 0.35), 5, 5);
  return image;
}

}  // namespace

void DrawRibbonPictures(TPictureSink& sink) {
  const int ribbons[][2] = {{200, 100}, {280, 90}, {300, 100}, {360, 100}, {380, 120}, {590, 116}};
  for (const auto& r : ribbons) {
    char name[32];
    std::snprintf(name, sizeof name, "GLenta%dx%03d", r[0], r[1]);
    sink.Png(name, Ribbon(r[0], r[1]));
  }
  for (int w : {150, 280, 300, 430, 550, 610}) sink.Png("GCap" + std::to_string(w), CaptionBar(w));
}

}  // namespace dorvessa::pictures

// The end-of-game medal "GMedal" (105x120: a gold disc on a striped ribbon) with the place
// numbers "GPlace01".."GPlace10" (105x120, transparent, drawn over the medal's disc;
// "GPlace00" is the star of an unplaced result), and the small medals "GMedal01".."GMedal03"
// (28x28 bitmaps in gold, silver and bronze on silver #C0C0C0, the bitmaps' see-through
// colour).

#include <cstdio>

#include "UPictureFamilies.h"
#include "UPictureKit.h"

namespace dorvessa::pictures {

namespace {

constexpr int W = 105, H = 120;
const QPointF DiscCentre(52.5, 78);
constexpr double DiscRadius = 38;

void Disc(QPainter& p, const QPointF& c, double radius, const QColor& metal) {
  QPainterPath disc;
  disc.addEllipse(c, radius, radius);
  SoftShadow(p, disc, QPointF(1.5, 2), 2, 90);
  QRadialGradient g(c + QPointF(-radius * 0.35, -radius * 0.4), radius * 1.5);
  g.setColorAt(0.0, Lighter(metal, 0.6));
  g.setColorAt(0.5, metal);
  g.setColorAt(1.0, Darker(metal, 0.5));
  p.setPen(QPen(Darker(metal, 0.6), std::max(0.8, radius / 30)));
  p.setBrush(g);
  p.drawPath(disc);
  // A raised inner ring with a beaded edge.
  p.setPen(QPen(Lighter(metal, 0.4), std::max(0.8, radius / 20)));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, radius * 0.8, radius * 0.8);
  p.setPen(QPen(Darker(metal, 0.35), std::max(0.6, radius / 40)));
  p.drawEllipse(c, radius * 0.76, radius * 0.76);
}

QImage Medal() {
  QImage image = NewCanvas(W, H);
  QPainter p(&image);
  Prepare(p);
  // Two ribbon straps meeting behind the disc, in wine with a gold stripe.
  for (int side = 0; side < 2; ++side) {
    QPainterPath strap;
    const double dir = side == 0 ? -1 : 1;
    strap.moveTo(W / 2.0 + dir * 34, 0);
    strap.lineTo(W / 2.0 + dir * 12, 0);
    strap.lineTo(W / 2.0 - dir * 8, 52);
    strap.lineTo(W / 2.0 + dir * 14, 52);
    strap.closeSubpath();
    QLinearGradient g(0, 0, W, 0);
    g.setColorAt(0.0, Palette::Wine);
    g.setColorAt(0.5, Lighter(Palette::Wine, 0.25));
    g.setColorAt(1.0, Palette::WineDark);
    p.setPen(QPen(Palette::WineDark, 1));
    p.setBrush(g);
    p.drawPath(strap);
    p.setPen(QPen(Palette::Gold, 3));
    p.drawLine(QPointF(W / 2.0 + dir * 23, 0), QPointF(W / 2.0 + dir * 3, 52));
  }
  Disc(p, DiscCentre, DiscRadius, Palette::Gold);
  // A laurel of small leaves along the lower half of the ring.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x9A, 0x6A, 0x10, 200));
  for (int i = 0; i < 9; ++i) {
    for (int side = 0; side < 2; ++side) {
      p.save();
      p.translate(DiscCentre);
      p.rotate((side == 0 ? 1 : -1) * (100 + i * 15.0));
      p.drawEllipse(QPointF(0, DiscRadius * 0.88), 1.8, 3.6);
      p.restore();
    }
  }
  return image;
}

QImage Place(int place) {
  QImage image = NewCanvas(W, H);
  QPainter p(&image);
  Prepare(p);
  const QRectF area(DiscCentre.x() - 26, DiscCentre.y() - 26, 52, 52);
  if (place == 0) {
    QPainterPath star = StarPath(DiscCentre, 22, 9);
    SoftShadow(p, star, QPointF(1, 1.5), 1.5, 100);
    QLinearGradient g(area.topLeft(), area.bottomLeft());
    g.setColorAt(0.0, Lighter(Palette::Navy, 0.5));
    g.setColorAt(1.0, Palette::Navy);
    p.setPen(QPen(QColor(0x0A, 0x10, 0x28), 1.2));
    p.setBrush(g);
    p.drawPath(star);
    return image;
  }
  const QColor top = place <= 3 ? QColor(0xE0, 0x20, 0x28) : Lighter(Palette::Navy, 0.3);
  const QColor bottom = place <= 3 ? QColor(0x90, 0x00, 0x08) : Palette::Navy;
  FancyText(p, QString::number(place), SerifFont(place >= 10 ? 40 : 50), area, top, bottom,
            Palette::GoldLight, 2);
  return image;
}

QImage SmallMedal(const QColor& metal) {
  QImage image(28, 28, QImage::Format_RGB32);
  image.fill(QColor(0xC0, 0xC0, 0xC0));
  QPainter p(&image);
  Prepare(p);
  QPainterPath strap;
  strap.moveTo(8, 0);
  strap.lineTo(20, 0);
  strap.lineTo(17, 10);
  strap.lineTo(11, 10);
  strap.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(Palette::Wine);
  p.drawPath(strap);
  QRadialGradient g(QPointF(11, 14), 16);
  g.setColorAt(0.0, Lighter(metal, 0.6));
  g.setColorAt(0.6, metal);
  g.setColorAt(1.0, Darker(metal, 0.5));
  p.setPen(QPen(Darker(metal, 0.6), 1));
  p.setBrush(g);
  p.drawEllipse(QRectF(5, 8, 18, 18));
  p.setPen(QPen(Lighter(metal, 0.5), 1));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QRectF(8, 11, 12, 12));
  return image;
}

}  // namespace

void DrawMedalPictures(TPictureSink& sink) {
  sink.Png("GMedal", Medal());
  for (int place = 0; place <= 10; ++place) {
    char name[16];
    std::snprintf(name, sizeof name, "GPlace%02d", place);
    sink.Png(name, Place(place));
  }
  sink.Bitmap("GMedal01", SmallMedal(Palette::Gold));
  sink.Bitmap("GMedal02", SmallMedal(QColor(0xC8, 0xCC, 0xD4)));
  sink.Bitmap("GMedal03", SmallMedal(QColor(0xB8, 0x70, 0x38)));
}

}  // namespace dorvessa::pictures

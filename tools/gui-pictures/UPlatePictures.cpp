// The name plates of the table ("SPBlue", "SPGreen", "SPRed", "SPYellow", "SPFiolet";
// 160x20, and twice that size with "B"). White bold text is written on them, so each is a
// saturated glossy bar with a darker rim; the yellow plate is a deep amber for contrast.

#include <string>

#include "UPictureFamilies.h"
#include "UPictureKit.h"

namespace dorvessa::pictures {

namespace {

QImage Plate(int w, int h, const QColor& base) {
  QImage image = NewCanvas(w, h);
  QPainter p(&image);
  Prepare(p);
  const double scale = h / 20.0;
  const QRectF r(0.5, 0.5, w - 1.5 * scale, h - 1.5 * scale);
  const double radius = h * 0.45;
  QPainterPath shape;
  shape.addRoundedRect(r, radius, radius);
  SoftShadow(p, shape, QPointF(scale, scale), scale, 90);
  QLinearGradient fill(r.topLeft(), r.bottomLeft());
  fill.setColorAt(0.0, Lighter(base, 0.35));
  fill.setColorAt(0.5, base);
  fill.setColorAt(0.52, Darker(base, 0.12));
  fill.setColorAt(1.0, Darker(base, 0.4));
  p.setPen(QPen(Darker(base, 0.6), scale));
  p.setBrush(fill);
  p.drawPath(shape);
  const QRectF gloss(r.left() + radius * 0.6, r.top() + scale, r.width() - radius * 1.2,
                     r.height() * 0.42);
  QLinearGradient shine(gloss.topLeft(), gloss.bottomLeft());
  shine.setColorAt(0.0, QColor(255, 255, 255, 150));
  shine.setColorAt(1.0, QColor(255, 255, 255, 10));
  p.setPen(Qt::NoPen);
  p.setBrush(shine);
  p.drawRoundedRect(gloss, gloss.height() / 2, gloss.height() / 2);
  // Rivets at both ends.
  for (double x : {r.left() + radius * 0.75, r.right() - radius * 0.75})
    GlossBall(p, QRectF(x - 2.2 * scale, r.center().y() - 2.2 * scale, 4.4 * scale, 4.4 * scale),
              Palette::Gold);
  return image;
}

}  // namespace

void DrawPlatePictures(TPictureSink& sink) {
  struct TPlate {
    const char* FName;
    QColor FColour;
  };
  const TPlate plates[] = {{"SPBlue", QColor(0x1E, 0x4C, 0xC8)},
                           {"SPGreen", QColor(0x14, 0x8A, 0x34)},
                           {"SPRed", QColor(0xC0, 0x18, 0x20)},
                           {"SPYellow", QColor(0xD8, 0x8A, 0x00)},
                           {"SPFiolet", QColor(0x80, 0x2C, 0xB8)}};
  for (const TPlate& plate : plates) {
    sink.Png(plate.FName, Plate(160, 20, plate.FColour));
    sink.Png(std::string(plate.FName) + "B", Plate(320, 40, plate.FColour));
  }
}

}  // namespace dorvessa::pictures

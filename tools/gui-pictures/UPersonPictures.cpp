// Pictures of people: the account card's placeholders "GAcNoM" and "GAcNoF" (100x124, the
// size of the window of "GAcFrame") for a man and a woman without a photo, and the sex
// pictures "FaceMan16" and "FaceWoman16" (16x16) of the record tables and the chat.

#include "UPictureFamilies.h"
#include "UPictureKit.h"

namespace dorvessa::pictures {

namespace {

// A bust silhouette in r: head, neck and shoulders; the woman has long hair.
void Bust(QPainter& p, const QRectF& r, const QColor& colour, bool woman) {
  const double w = r.width(), h = r.height();
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0.0, Lighter(colour, 0.3));
  g.setColorAt(1.0, Darker(colour, 0.25));
  p.setPen(QPen(Darker(colour, 0.6), std::max(0.6, w / 60)));
  p.setBrush(g);
  QPainterPath body;
  const QRectF head(r.left() + w * 0.3, r.top() + h * 0.06, w * 0.4, h * 0.42);
  if (woman) {
    QPainterPath hair;
    hair.moveTo(head.left() - w * 0.05, head.center().y());
    hair.cubicTo(head.left() - w * 0.08, head.top() - h * 0.08, head.right() + w * 0.08,
                 head.top() - h * 0.08, head.right() + w * 0.05, head.center().y());
    hair.lineTo(head.right() + w * 0.1, head.bottom() + h * 0.1);
    hair.lineTo(head.left() - w * 0.1, head.bottom() + h * 0.1);
    hair.closeSubpath();
    p.save();
    p.setBrush(Darker(colour, 0.45));
    p.drawPath(hair);
    p.restore();
  }
  body.addRoundedRect(QRectF(r.left() + w * 0.06, r.top() + h * 0.56, w * 0.88, h * 0.6), w * 0.35,
                      w * 0.3);
  body.addRect(QRectF(r.left() + w * 0.43, head.bottom() - h * 0.04, w * 0.14, h * 0.14));
  p.drawPath(body.simplified());
  p.drawEllipse(head);
}

QImage Placeholder(bool woman) {
  QImage image(100, 124, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&image);
  Prepare(p);
  QRadialGradient back(QPointF(50, 45), 90);
  back.setColorAt(0.0, woman ? QColor(0xFA, 0xE8, 0xF0) : QColor(0xE6, 0xEE, 0xFA));
  back.setColorAt(1.0, woman ? QColor(0xD8, 0xB0, 0xC4) : QColor(0xA8, 0xBC, 0xDC));
  p.fillRect(image.rect(), back);
  p.save();
  p.setClipRect(image.rect());
  Bust(p, QRectF(10, 16, 80, 112), woman ? QColor(0x9A, 0x40, 0x70) : Palette::Navy, woman);
  p.restore();
  // A question mark on the chest: the photo is still missing.
  FancyText(p, QStringLiteral("?"), SerifFont(30), QRectF(35, 86, 30, 34), Palette::GoldLight,
            Palette::Gold, Palette::Ink, 1.2);
  return image;
}

QImage Face16(bool woman) {
  QImage image = NewCanvas(16, 16);
  QPainter p(&image);
  Prepare(p);
  const QColor colour = woman ? QColor(0xD0, 0x30, 0x80) : QColor(0x20, 0x60, 0xD0);
  QRadialGradient g(QPointF(6, 5), 11);
  g.setColorAt(0.0, Lighter(colour, 0.45));
  g.setColorAt(1.0, Darker(colour, 0.2));
  p.setPen(QPen(Darker(colour, 0.55), 0.8));
  p.setBrush(g);
  p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
  // At this size a head and shoulders in white read best; the woman gets long hair.
  QPainterPath inside;
  inside.addEllipse(QRectF(1.2, 1.2, 13.6, 13.6));
  p.setClipPath(inside);
  p.setPen(Qt::NoPen);
  if (woman) {
    p.setBrush(QColor(0x60, 0x10, 0x38));
    p.drawRoundedRect(QRectF(4.2, 2.6, 7.6, 9), 3.5, 3.5);
  }
  p.setBrush(QColor(0xFF, 0xFA, 0xF4));
  p.drawEllipse(QRectF(5.4, 3.2, 5.2, 5.6));
  p.drawChord(QRectF(2.6, 9.6, 10.8, 10), 0, 180 * 16);
  return image;
}

}  // namespace

void DrawPersonPictures(TPictureSink& sink) {
  sink.Png("GAcNoM", Placeholder(false));
  sink.Png("GAcNoF", Placeholder(true));
  sink.Png("FaceMan16", Face16(false));
  sink.Png("FaceWoman16", Face16(true));
}

}  // namespace dorvessa::pictures

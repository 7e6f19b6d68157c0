// Small indicators: the account lamps "LampR24", "LampY24", "LampG24" (24x24, glass bulbs in
// a chrome socket), the tournament move timers "GTimerR", "GTimerY" (48x48 dials, stretched
// to a square beside the name plate), the slot glows "LightY" and "LightR" (soft halos with a
// card-shaped hole, stretched round each table slot), the marbles "GMBlue", "GMRed",
// "GMYellow" (32x32) and the white-gloved turn pointers "Hand_Up", "Hand_Down" (40x60),
// "Hand_Left", "Hand_Right" (60x40).

#include "UPictureFamilies.h"
#include "UPictureKit.h"

namespace dorvessa::pictures {

namespace {

QImage Lamp(const QColor& colour) {
  QImage image = NewCanvas(24, 24);
  QPainter p(&image);
  Prepare(p);
  QRadialGradient chrome(QPointF(9, 8), 14);
  chrome.setColorAt(0.0, QColor(0xF8, 0xF8, 0xFC));
  chrome.setColorAt(0.7, QColor(0x88, 0x8C, 0x96));
  chrome.setColorAt(1.0, QColor(0x40, 0x42, 0x48));
  p.setPen(QPen(QColor(0x30, 0x30, 0x34), 0.8));
  p.setBrush(chrome);
  p.drawEllipse(QRectF(0.5, 0.5, 23, 23));
  Glow(p, QRectF(2, 2, 20, 20), colour, 0.5);
  GlossBall(p, QRectF(4, 4, 16, 16), colour);
  return image;
}

QImage TimerDial(const QColor& face) {
  QImage image = NewCanvas(48, 48);
  QPainter p(&image);
  Prepare(p);
  QPainterPath disc;
  disc.addEllipse(QRectF(2, 2, 43, 43));
  SoftShadow(p, disc, QPointF(1.5, 1.5), 2, 90);
  QLinearGradient bezel(0, 0, 0, 48);
  bezel.setColorAt(0.0, QColor(0xF0, 0xF0, 0xF4));
  bezel.setColorAt(1.0, QColor(0x50, 0x52, 0x5A));
  p.setPen(QPen(QColor(0x28, 0x28, 0x2C), 1));
  p.setBrush(bezel);
  p.drawPath(disc);
  QRadialGradient g(QPointF(20, 18), 22);
  g.setColorAt(0.0, Lighter(face, 0.35));
  g.setColorAt(0.8, face);
  g.setColorAt(1.0, Darker(face, 0.35));
  p.setBrush(g);
  p.setPen(QPen(Darker(face, 0.6), 1));
  p.drawEllipse(QRectF(6, 6, 35, 35));
  // Twelve ticks round the face, so it reads as a clock even behind the number.
  p.setPen(QPen(QColor(0xFF, 0xFF, 0xFF, 150), 1.4, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < 12; ++i) {
    p.save();
    p.translate(23.5, 23.5);
    p.rotate(30.0 * i);
    p.drawLine(QPointF(0, -15.5), QPointF(0, i % 3 == 0 ? -12.5 : -14));
    p.restore();
  }
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 90));
  p.drawEllipse(QRectF(12, 8, 22, 11));
  return image;
}

QImage SlotGlow(const QColor& colour) {
  // The slot rectangle is the card (69x94) widened by 11/10 pixels on each side.
  QImage image = NewCanvas(91, 115);
  QPainter p(&image);
  Prepare(p);
  for (int i = 10; i >= 1; --i) {
    QColor c = colour;
    c.setAlpha(18 + (10 - i) * 9);
    p.setPen(QPen(c, 2.0));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(11 - i, 10 - i, 69 + 2 * i, 94 + 2 * i), 6 + i, 6 + i);
  }
  p.setPen(QPen(Lighter(colour, 0.6), 1.5));
  p.drawRoundedRect(QRectF(10, 9, 71, 96), 6, 6);
  return image;
}

QImage Marble(const QColor& colour) {
  QImage image = NewCanvas(32, 32);
  QPainter p(&image);
  Prepare(p);
  QPainterPath ball;
  ball.addEllipse(QRectF(2, 2, 27, 27));
  SoftShadow(p, ball, QPointF(1.5, 2), 1.5, 80);
  GlossBall(p, QRectF(2, 2, 27, 27), colour);
  // A swirl inside the glass.
  p.setPen(QPen(QColor(255, 255, 255, 90), 1.6, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(8, 9, 16, 15), 200 * 16, 160 * 16);
  return image;
}

// A white glove pointing up, drawn in a 40x60 box: the index finger up, three fingers folded
// across the palm, the thumb laid over them, and a wine cuff.
QImage HandUp() {
  QImage image = NewCanvas(40, 60);
  QPainter p(&image);
  Prepare(p);
  const QColor outline(0x30, 0x24, 0x20);
  QLinearGradient glove(0, 0, 40, 0);
  glove.setColorAt(0.0, QColor(0xFF, 0xFF, 0xFF));
  glove.setColorAt(1.0, QColor(0xD0, 0xD0, 0xDC));
  QPainterPath hand;
  hand.addRoundedRect(QRectF(9, 2, 9, 30), 4.5, 4.5);  // the index finger
  hand.addRoundedRect(QRectF(8, 22, 26, 24), 7, 7);    // the palm
  hand = hand.simplified();
  SoftShadow(p, hand, QPointF(1.5, 1.5), 1.5, 90);
  p.setPen(QPen(outline, 1.4));
  p.setBrush(glove);
  p.drawPath(hand);
  // Three folded fingers: rounded knuckles side by side along the top of the palm.
  for (int i = 0; i < 3; ++i) {
    const QRectF knuckle(17.5 + i * 5.4, 22, 6.2, 13);
    p.setPen(QPen(outline, 1.1));
    p.setBrush(glove);
    p.drawRoundedRect(knuckle, 3, 3);
  }
  // The thumb rests against the palm's left side, bent towards the fingers.
  QPainterPath thumb;
  thumb.moveTo(9, 40);
  thumb.cubicTo(3, 38, 2, 31, 5, 28);
  thumb.cubicTo(8, 26, 12, 29, 15, 33);
  thumb.cubicTo(16, 36, 13, 40, 9, 40);
  p.setPen(QPen(outline, 1.1));
  p.setBrush(glove);
  p.drawPath(thumb);
  // The stitching on the back of the glove.
  p.setPen(QPen(QColor(0x90, 0x90, 0xA0), 0.8, Qt::DotLine));
  p.drawLine(QPointF(26, 38), QPointF(26, 44));
  // The cuff, in the game's wine red with a gold band.
  const QRectF cuff(9, 45, 24, 13);
  p.setPen(QPen(outline, 1.2));
  QLinearGradient cloth(cuff.topLeft(), cuff.bottomLeft());
  cloth.setColorAt(0.0, Lighter(Palette::Wine, 0.3));
  cloth.setColorAt(1.0, Palette::WineDark);
  p.setBrush(cloth);
  p.drawRoundedRect(cuff, 3, 3);
  p.fillRect(QRectF(9.7, 47, 22.6, 2.5), Palette::Gold);
  return image;
}

}  // namespace

void DrawIndicatorPictures(TPictureSink& sink) {
  sink.Png("LampG24", Lamp(QColor(0x20, 0xD0, 0x30)));
  sink.Png("LampR24", Lamp(QColor(0xE8, 0x18, 0x18)));
  sink.Png("LampY24", Lamp(QColor(0xFF, 0xD0, 0x10)));
  sink.Png("GTimerR", TimerDial(QColor(0xC8, 0x10, 0x18)));
  sink.Png("GTimerY", TimerDial(QColor(0xF0, 0xC0, 0x10)));
  sink.Png("LightR", SlotGlow(QColor(0xFF, 0x30, 0x20)));
  sink.Png("LightY", SlotGlow(QColor(0xFF, 0xE0, 0x40)));
  sink.Png("GMBlue", Marble(QColor(0x20, 0x50, 0xE0)));
  sink.Png("GMRed", Marble(QColor(0xD8, 0x14, 0x14)));
  sink.Png("GMYellow", Marble(QColor(0xF4, 0xC8, 0x10)));
  const QImage up = HandUp();
  sink.Png("Hand_Up", up);
  sink.Png("Hand_Down", up.transformed(QTransform().rotate(180)));
  sink.Png("Hand_Left", up.transformed(QTransform().rotate(-90)));
  sink.Png("Hand_Right", up.transformed(QTransform().rotate(90)));
}

}  // namespace dorvessa::pictures

// The program's own mouse cursors (32x32, resource type ANICURSOR in the program's cursor
// format): "CURARROW" a red arrow that stands still (hot spot at its tip), "CURHAND" a white glove
// whose finger taps (hot spot at the finger tip), "CURWAIT" the four suits circling (hot spot in
// the middle) and "CUREDIT" a text beam with a pulsing gold caret (hot spot in the middle of the
// beam).

#include <cmath>
#include <numbers>
#include <vector>

#include "UPictureFamilies.h"
#include "UPictureKit.h"

namespace dorvessa::pictures {

namespace {

constexpr int S = 32;
constexpr double Pi = std::numbers::pi;

// The arrow keeps one frame: it is the window's resting cursor and must not flicker.
QImage Arrow(int) {
  QImage image = NewCanvas(S, S);
  QPainter p(&image);
  Prepare(p);
  QPainterPath arrow;
  arrow.moveTo(1.5, 1.5);
  arrow.lineTo(1.5, 22);
  arrow.lineTo(7, 17);
  arrow.lineTo(11, 26);
  arrow.lineTo(14.5, 24.5);
  arrow.lineTo(10.5, 15.5);
  arrow.lineTo(17.5, 15.5);
  arrow.closeSubpath();
  p.setPen(QPen(Qt::white, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(QColor(0xE0, 0x10, 0x10));
  p.drawPath(arrow);
  // A light edge along the left side gives the arrow some body.
  p.setPen(QPen(QColor(0xFF, 0x90, 0x90), 1.0));
  p.drawLine(QPointF(3, 5), QPointF(3, 17));
  return image;
}

QImage Hand(int frame) {
  QImage image = NewCanvas(S, S);
  QPainter p(&image);
  Prepare(p);
  const double tap = frame % 6 < 3 ? 0 : 1.5;  // the finger dips now and then
  p.translate(0, tap);
  QPainterPath glove;
  glove.addRoundedRect(QRectF(8, 1, 6, 17), 3, 3);
  glove.addRoundedRect(QRectF(7, 13, 17, 14), 5, 5);
  glove = glove.simplified();
  // The thumb goes first: the palm covers its root.
  QPainterPath thumb;
  thumb.moveTo(8, 24);
  thumb.cubicTo(3, 23, 2, 18, 4, 16);
  thumb.cubicTo(6, 14, 9, 16, 12, 19);
  thumb.cubicTo(13, 21, 11, 24, 8, 24);
  p.setPen(QPen(Qt::black, 1.1));
  p.setBrush(Qt::white);
  p.drawPath(thumb);
  p.setPen(QPen(Qt::black, 1.3));
  p.setBrush(Qt::white);
  p.drawPath(glove);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Qt::black, 0.9));
  for (int i = 0; i < 3; ++i) p.drawArc(QRectF(13 + 3.6 * i, 13, 4, 6), 0, 180 * 16);
  p.fillRect(QRectF(8.5, 26, 15, 3), Palette::Wine);
  return image;
}

QImage Wait(int frame) {
  QImage image = NewCanvas(S, S);
  QPainter p(&image);
  Prepare(p);
  p.setPen(QPen(QColor(0, 0, 0, 120), 1));
  p.setBrush(QColor(255, 255, 255, 200));
  p.drawEllipse(QRectF(1.5, 1.5, 29, 29));
  const TSuit suits[4] = {TSuit::Hearts, TSuit::Clubs, TSuit::Diamonds, TSuit::Spades};
  for (int i = 0; i < 4; ++i) {
    const double a = 2 * Pi * (frame / 8.0 + i / 4.0);
    const QPointF c(16 + 8.5 * std::cos(a), 16 + 8.5 * std::sin(a));
    p.setPen(QPen(Qt::black, 0.6));
    p.setBrush(SuitColour(suits[i]));
    p.drawPath(SuitPath(suits[i], QRectF(c.x() - 5, c.y() - 5, 10, 10)));
  }
  return image;
}

QImage Edit(int frame) {
  QImage image = NewCanvas(S, S);
  QPainter p(&image);
  Prepare(p);
  QPainterPath beam;
  beam.moveTo(11, 4);
  beam.lineTo(21, 4);
  beam.moveTo(16, 4);
  beam.lineTo(16, 28);
  beam.moveTo(11, 28);
  beam.lineTo(21, 28);
  p.strokePath(beam, QPen(Qt::white, 3.2, Qt::SolidLine, Qt::RoundCap));
  p.strokePath(beam, QPen(Qt::black, 1.4, Qt::SolidLine, Qt::RoundCap));
  const double glow = 0.5 + 0.5 * std::cos(2 * Pi * frame / 6.0);
  Glow(p, QRectF(10, 10, 12, 12), Palette::Gold, glow);
  return image;
}

std::vector<QImage> Frames(int count, QImage (*draw)(int)) {
  std::vector<QImage> frames;
  for (int i = 0; i < count; ++i) frames.push_back(draw(i));
  return frames;
}

}  // namespace

void DrawCursors(TPictureSink& sink) {
  sink.Cursor("CURARROW", Frames(1, Arrow), 1000, 1, 1);
  sink.Cursor("CURHAND", Frames(6, Hand), 120, 10, 1);
  sink.Cursor("CURWAIT", Frames(8, Wait), 90, 16, 16);
  sink.Cursor("CUREDIT", Frames(6, Edit), 150, 16, 16);
}

}  // namespace dorvessa::pictures

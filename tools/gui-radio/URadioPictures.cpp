/*
 * Paints the radio's pictures with QPainter on transparent ARGB32 canvases, each made by its own
 * function and collected by name into the two lists the header declares. The lamps share the
 * radio's 146x100 frame so they can be laid over it at the same origin. The player buttons share
 * one disc drawn by ButtonBase before each symbol. A logo's background hue comes from its position
 * in the list, not its name.
 */
#include "URadioPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace dorvessa {

namespace {

QImage Canvas(int w, int h) {
  QImage image(w, h, QImage::Format_ARGB32);
  // Pixels outside the drawn shapes stay fully transparent.
  image.fill(Qt::transparent);
  return image;
}

// An old wooden table radio: cabinet, cloth grille, dial and two knobs.
QImage Radio() {
  QImage image = Canvas(146, 100);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient wood(0, 0, 0, 100);
  wood.setColorAt(0, QColor(0xA0, 0x5A, 0x2C));
  wood.setColorAt(1, QColor(0x5A, 0x2E, 0x12));
  p.setPen(QPen(QColor(0x3A, 0x1C, 0x0A), 2));
  p.setBrush(wood);
  QPainterPath cabinet;
  cabinet.moveTo(4, 96);
  cabinet.lineTo(4, 40);
  // The cabinet's top is one cubic curve; at its middle, x 73, it reaches y 14.5 (40/8 + 6*3/8 +
  // 6*3/8 + 40/8).
  cabinet.cubicTo(4, 6, 142, 6, 142, 40);
  cabinet.lineTo(142, 96);
  cabinet.closeSubpath();
  p.drawPath(cabinet);
  p.setBrush(QColor(0xD8, 0xC8, 0x9A));
  p.setPen(QPen(QColor(0x6A, 0x40, 0x20), 2));
  p.drawRoundedRect(QRectF(16, 30, 70, 56), 8, 8);
  p.setPen(QPen(QColor(0xB0, 0x98, 0x68), 1));
  // Eleven grille strings at x 22, 28, ..., 82.
  for (int x = 22; x < 84; x += 6) p.drawLine(QPointF(x, 34), QPointF(x, 82));
  p.setPen(QPen(QColor(0x30, 0x20, 0x10), 1));
  p.setBrush(QColor(0xF4, 0xE8, 0xB0));
  p.drawRoundedRect(QRectF(94, 32, 40, 22), 4, 4);
  for (int x = 98; x < 132; x += 5) p.drawLine(QPointF(x, 46), QPointF(x, 52));
  p.setPen(QPen(QColor(0xC0, 0x20, 0x20), 1.5));
  // The red needle at x 112 crosses the dial's ticks, which run every 5 pixels from x 98 to 128.
  p.drawLine(QPointF(112, 35), QPointF(112, 52));
  for (int k = 0; k < 2; ++k) {
    QRadialGradient knob(QPointF(104 + 20 * k, 72), 9);
    knob.setColorAt(0, QColor(0xE0, 0xD0, 0xB0));
    knob.setColorAt(1, QColor(0x40, 0x28, 0x10));
    p.setBrush(knob);
    p.setPen(QPen(QColor(0x20, 0x10, 0x08), 1));
    p.drawEllipse(QPointF(104 + 20 * k, 72), 8, 8);
  }
  return image;
}

// The lamp sits at the top of the cabinet, in the same 146x100 frame as the radio.
QImage Lamp(const QColor& colour) {
  QImage image = Canvas(146, 100);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // At (73, 18) with radius 7 the lamp covers y 11 to 25, across the cabinet's top edge at 14.5.
  QRadialGradient glow(QPointF(73, 18), 10);
  glow.setColorAt(0, colour.lighter(170));
  glow.setColorAt(0.6, colour);
  glow.setColorAt(1, colour.darker(220));
  p.setPen(QPen(QColor(0x20, 0x20, 0x20), 1.5));
  p.setBrush(glow);
  p.drawEllipse(QPointF(73, 18), 7, 7);
  return image;
}

// Draws the 55-pixel disc with its gold rim, centred at 30.5 in the 61x61 canvas. It then leaves
// the pen off and a pale yellow brush set, so the symbols drawn next are filled in that colour
// without outlines; it must run before them or the disc would cover them.
QImage ButtonBase(QPainter& p, QImage& image) {
  p.setRenderHint(QPainter::Antialiasing);
  QRadialGradient face(QPointF(24, 20), 40);
  face.setColorAt(0, QColor(0x5A, 0x6C, 0x90));
  face.setColorAt(1, QColor(0x14, 0x1C, 0x34));
  p.setPen(QPen(QColor(0xC8, 0xAF, 0x32), 2.5));
  p.setBrush(face);
  p.drawEllipse(QRectF(3, 3, 55, 55));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xF0, 0xE0, 0x90));
  return image;
}

// Any kind other than 0, 1 or 2 draws the volume button.
QImage PlayerButton(int kind) {
  QImage image = Canvas(61, 61);
  QPainter p(&image);
  ButtonBase(p, image);
  if (kind == 0) {  // play
    p.drawPolygon(QPolygonF({QPointF(24, 17), QPointF(24, 44), QPointF(45, 30.5)}));
  } else if (kind == 1) {  // pause
    p.drawRect(QRectF(21, 18, 7, 25));
    p.drawRect(QRectF(33, 18, 7, 25));
  } else if (kind == 2) {  // next
    p.drawPolygon(QPolygonF({QPointF(17, 19), QPointF(17, 42), QPointF(32, 30.5)}));
    p.drawPolygon(QPolygonF({QPointF(31, 19), QPointF(31, 42), QPointF(46, 30.5)}));
    p.drawRect(QRectF(45, 19, 4, 23));
  } else {  // volume: "-" on the left half, "+" on the right, the number written between
    p.drawRect(QRectF(9, 28, 10, 4));
    p.drawRect(QRectF(42, 28, 10, 4));
    // Both bars of the plus sign centre on (47, 30).
    p.drawRect(QRectF(45, 25, 4, 10));
  }
  return image;
}

QImage Frame() {
  QImage image = Canvas(200, 120);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(0xC8, 0xAF, 0x32), 6));
  p.setBrush(Qt::NoBrush);
  // Only the two borders are drawn; the middle stays transparent.
  p.drawRoundedRect(QRectF(4, 4, 192, 112), 12, 12);
  p.setPen(QPen(QColor(0x60, 0x40, 0x10), 2));
  p.drawRoundedRect(QRectF(9, 9, 182, 102), 9, 9);
  return image;
}

QImage Volume(int level) {
  QImage image = Canvas(120, 24);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  for (int k = 0; k < 10; ++k) {
    // Bars grow from 4 high at k 0 to 20.2 at k 9, all ending at y 22. The lit hue runs from 120
    // (green) down to 12. Bars from index level onward stay grey, so level 0 is all grey and level
    // 10 all lit.
    const double h = 4 + 1.8 * k;
    const QColor on = QColor::fromHsv(120 - 12 * k, 220, 230);
    p.setPen(QPen(QColor(0x20, 0x20, 0x20), 1));
    p.setBrush(k < level ? on : QColor(0x50, 0x50, 0x50));
    p.drawRect(QRectF(2 + 11.6 * k, 22 - h, 9, h));
  }
  return image;
}

QImage Logo(const std::string& caption, int index) {
  QImage image(180, 100, QImage::Format_ARGB32);
  // The background hue steps 67 degrees per logo, modulo 360: index 6 gives 42.
  image.fill(QColor::fromHsv((index * 67) % 360, 150, 120));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(255, 255, 255, 90), 3));
  // Seven arcs of radius 20 to 116 about (140, 50), each from 120 to 240 degrees; Qt counts arc
  // angles in sixteenths of a degree.
  for (int r = 20; r < 120; r += 16) p.drawArc(QRectF(140 - r, 50 - r, 2 * r, 2 * r), 120 * 16, 120 * 16);
  QFont font("Liberation Sans");
  font.setPixelSize(20);
  font.setBold(true);
  p.setFont(font);
  p.setPen(Qt::white);
  p.drawText(QRectF(6, 6, 168, 88), Qt::AlignCenter | Qt::TextWordWrap,
             QString::fromStdString(caption));
  return image;
}

}  // namespace

std::vector<std::pair<std::string, QImage>> OwnRadioPictures() {
  return {{"GRadioA", Radio()},
          {"GRadioB", Lamp(QColor(0x80, 0x80, 0x80))},
          {"GRadioR", Lamp(QColor(0xE0, 0x20, 0x20))},
          {"GRadioG", Lamp(QColor(0x20, 0xD0, 0x30))},
          {"MP_Play", PlayerButton(0)},
          {"MP_Pause", PlayerButton(1)},
          {"MP_Next", PlayerButton(2)},
          {"MP_Volume", PlayerButton(3)}};
}

std::vector<std::pair<std::string, QImage>> RadioLibraryPictures(
    const std::vector<std::pair<std::string, std::string>>& logos) {
  std::vector<std::pair<std::string, QImage>> pictures = {{"RRADIO_RAMKA", Frame()}};
  for (int level = 0; level <= 10; ++level)
    pictures.emplace_back("RRADIO_VOLUME" + std::string(level < 10 ? "0" : "") +
                              std::to_string(level),
                          Volume(level));
  int index = 0;
  // Logos keep the order given, and their index sets the background hue.
  for (const auto& [name, caption] : logos) pictures.emplace_back(name, Logo(caption, index++));
  return pictures;
}

}  // namespace dorvessa

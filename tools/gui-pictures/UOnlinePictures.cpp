// Pictures of the online parts: the news and chat sirens "GSirenaB" and "GSirenaR" (40x48),
// the shelf "GPolkaNw" (220x54) they and the radio stand on, the large indicators "GNews072"
// and "GChat072" (72x72), the chat's new-message mark "GNew" (32x16), the tournament server
// pictures "GTourOn" and "GTourOff" (64x64) and the parchment scroll "GSvitok" (632x502) behind
// the tournament top ten.

#include "UPictureFamilies.h"
#include "UPictureKit.h"

namespace dorvessa::pictures {

namespace {

QImage Siren(const QColor& colour) {
  QImage image = NewCanvas(40, 48);
  QPainter p(&image);
  Prepare(p);
  // The halo is drawn first, so the dome and base cover it. The dome is an arch 24 pixels wide,
  // from x 8 to 32, standing on the chrome base at y 36.
  Glow(p, QRectF(0, 0, 40, 40), colour, 0.55);
  // The glass dome and its chrome base.
  QPainterPath dome;
  dome.moveTo(8, 36);
  dome.lineTo(8, 20);
  dome.cubicTo(8, 6, 32, 6, 32, 20);
  dome.lineTo(32, 36);
  dome.closeSubpath();
  QLinearGradient glass(8, 0, 32, 0);
  glass.setColorAt(0.0, Darker(colour, 0.3));
  glass.setColorAt(0.35, Lighter(colour, 0.5));
  glass.setColorAt(1.0, Darker(colour, 0.35));
  p.setPen(QPen(Darker(colour, 0.6), 1));
  p.setBrush(glass);
  p.drawPath(dome);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 150));
  // A white streak at x 12 to 16 sits just inside the dome's left wall as a reflection.
  p.drawRoundedRect(QRectF(12, 13, 4, 18), 2, 2);
  QLinearGradient chrome(0, 36, 0, 47);
  chrome.setColorAt(0.0, QColor(0xF0, 0xF0, 0xF4));
  chrome.setColorAt(1.0, QColor(0x50, 0x52, 0x5A));
  p.setPen(QPen(QColor(0x30, 0x30, 0x34), 1));
  p.setBrush(chrome);
  p.drawRoundedRect(QRectF(4.5, 36.5, 31, 10), 3, 3);
  return image;
}

QImage Shelf() {
  QImage image = NewCanvas(220, 54);
  QPainter p(&image);
  Prepare(p);
  QPainterPath board;
  board.addRoundedRect(QRectF(2, 4, 215, 16), 4, 4);
  SoftShadow(p, board, QPointF(2, 3), 3, 100);
  QLinearGradient wood(0, 4, 0, 20);
  wood.setColorAt(0.0, QColor(0xC8, 0x8A, 0x50));
  wood.setColorAt(1.0, QColor(0x6A, 0x3A, 0x18));
  p.setPen(QPen(QColor(0x40, 0x20, 0x08), 1));
  p.setBrush(wood);
  p.drawPath(board);
  p.setPen(QPen(QColor(0xFF, 0xE0, 0xB0, 60), 1));
  // Three faint grain lines each slope half a pixel over the board's length.
  for (int y : {8, 12, 15}) p.drawLine(QPointF(8, y), QPointF(210, y + 0.5));
  // Two gilded brackets under the board.
  for (double x : {30.0, 178.0}) {
    QPainterPath bracket;
    bracket.moveTo(x, 20);
    bracket.lineTo(x + 12, 20);
    bracket.quadTo(x + 12, 44, x + 2, 52);
    bracket.quadTo(x + 4, 34, x, 28);
    bracket.closeSubpath();
    p.setPen(QPen(Palette::GoldDark, 1));
    p.setBrush(Palette::Gold);
    p.drawPath(bracket);
  }
  return image;
}

QImage Indicator(bool news) {
  QImage image = NewCanvas(72, 72);
  QPainter p(&image);
  Prepare(p);
  const QRectF r(3, 3, 64, 64);
  ShadowedPlate(p, r, 14, news ? QColor(0x28, 0x60, 0xC8) : QColor(0xC8, 0x20, 0x28), QPointF(2, 2),
                2, 90, 1.5);
  // This pen outlines the newspaper and both bubbles. The news branch changes it only after the
  // paper is drawn.
  p.setPen(QPen(QColor(0x20, 0x20, 0x28), 1.2));
  p.setBrush(Palette::Cream);
  if (news) {
    // A folded newspaper with headline lines.
    p.drawRoundedRect(QRectF(15, 17, 42, 36), 3, 3);
    p.fillRect(QRectF(20, 22, 32, 6), QColor(0x30, 0x30, 0x38));
    p.setPen(QPen(QColor(0x70, 0x70, 0x78), 2));
    for (int y : {34, 40, 46}) p.drawLine(QPointF(20, y), QPointF(52, y));
  } else {
    // Two speech bubbles.
    p.drawRoundedRect(QRectF(12, 14, 34, 22), 10, 10);
    QPainterPath tail;
    tail.moveTo(20, 35);
    tail.lineTo(16, 43);
    tail.lineTo(27, 35);
    p.drawPath(tail);
    // The second bubble is drawn after the first, so it overlaps it. Its three dots at x 36, 44
    // and 52, y 42, sit at the centre of its 28 to 60 by 32 to 52 box.
    p.setBrush(QColor(0xFF, 0xE8, 0x90));
    p.drawRoundedRect(QRectF(28, 32, 32, 20), 9, 9);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x60, 0x40, 0x10));
    for (int i = 0; i < 3; ++i) p.drawEllipse(QPointF(36 + 8 * i, 42), 2, 2);
  }
  return image;
}

QImage NewMark() {
  QImage image = NewCanvas(32, 16);
  QPainter p(&image);
  Prepare(p);
  RaisedPlate(p, QRectF(0.5, 0.5, 31, 15), 6, QColor(0xE0, 0x20, 0x20), 1);
  // The text box is 15 pixels high to match the plate, not the 16-pixel canvas.
  ShadowText(p, QStringLiteral("NEW"), SansFont(10), QRectF(0, 0, 32, 15), Qt::white);
  return image;
}

QImage Server(bool on) {
  QImage image = NewCanvas(64, 64);
  QPainter p(&image);
  Prepare(p);
  const QRectF tower(14, 4, 36, 56);
  ShadowedPlate(p, tower, 5, QColor(0x50, 0x56, 0x64), QPointF(2, 2), 2, 90, 1.2);
  // Bays sit 11 apart at y 10, 21, 32 and 43, and each LED at y 12 + 11i is centred in its 8-pixel
  // bay. When the server is off, only the top LED shows red and the rest are dark grey; when it is
  // on, all four are green.
  for (int i = 0; i < 4; ++i) {
    const QRectF bay(19, 10 + i * 11, 26, 8);
    SunkenPlate(p, bay, 2, QColor(0x30, 0x34, 0x3C));
    const QColor led = on ? QColor(0x30, 0xF0, 0x40) : QColor(0xD0, 0x20, 0x20);
    GlossBall(p, QRectF(38, 12 + i * 11, 4, 4), (on || i == 0) ? led : QColor(0x40, 0x40, 0x44));
  }
  // A ribbon of cloth green or grey across the foot says on or off at a glance.
  p.fillRect(QRectF(17, 53, 30, 3), on ? Palette::Cloth : QColor(0x80, 0x80, 0x80));
  return image;
}

QImage Scroll() {
  constexpr int w = 632, h = 502;
  QImage image = NewCanvas(w, h);
  QPainter p(&image);
  Prepare(p);
  // The sheet is inset 24 pixels at the sides and 28 at the top and bottom, so it spans 24 to 608
  // by 28 to 474.
  const QRectF sheet(24, 28, w - 48, h - 56);
  QPainterPath paper;
  paper.addRect(sheet);
  SoftShadow(p, paper, QPointF(3, 4), 4, 90);
  // The radius is 0.7 of the 584-pixel sheet width, about 409. The corners, about 367 pixels from
  // the centre, fall near 0.9, between the last two stops.
  QRadialGradient parchment(sheet.center(), sheet.width() * 0.7);
  parchment.setColorAt(0.0, QColor(0xFF, 0xF6, 0xDC));
  parchment.setColorAt(0.8, QColor(0xF0, 0xDC, 0xAC));
  parchment.setColorAt(1.0, QColor(0xD8, 0xB8, 0x80));
  p.fillRect(sheet, parchment);
  // The rolls at top and bottom.
  for (double y : {8.0, h - 48.0}) {
    const QRectF roll(8, y, w - 16, 40);
    QLinearGradient g(roll.topLeft(), roll.bottomLeft());
    g.setColorAt(0.0, QColor(0xE8, 0xD0, 0x98));
    g.setColorAt(0.5, QColor(0xFF, 0xF4, 0xD8));
    g.setColorAt(1.0, QColor(0xA8, 0x80, 0x48));
    p.setPen(QPen(QColor(0x70, 0x50, 0x20), 1.2));
    p.setBrush(g);
    p.drawRoundedRect(roll, 20, 20);
    // The knobs at x 12 and 596 sit just inside the roll's rounded ends, centred in its 40-pixel
    // height.
    for (double x : {roll.left() + 4, roll.right() - 28}) {
      GlossBall(p, QRectF(x, y + 8, 24, 24), Palette::Wine);
    }
  }
  return image;
}

}  // namespace

void DrawOnlinePictures(TPictureSink& sink) {
  sink.Png("GSirenaB", Siren(QColor(0x28, 0x70, 0xF0)));
  sink.Png("GSirenaR", Siren(QColor(0xF0, 0x20, 0x20)));
  sink.Png("GPolkaNw", Shelf());
  sink.Png("GNews072", Indicator(true));
  sink.Png("GChat072", Indicator(false));
  sink.Png("GNew", NewMark());
  sink.Png("GTourOn", Server(true));
  sink.Png("GTourOff", Server(false));
  sink.Png("GSvitok", Scroll());
}

}  // namespace dorvessa::pictures

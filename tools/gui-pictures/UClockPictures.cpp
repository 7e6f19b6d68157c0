// The digital displays of the menu screen: eight colour sets of seven-segment digits
// ("GRClock0".."GRClock9", the minus "GRClockM" 18x40 and the colon point "GRClockP" 3x27) and
// the dark glass panel "GClockBG" (115x64) they are drawn on. Lit segments glow; unlit ones
// stay faintly visible, as on a real display.

#include <array>
#include <string>

#include "UPictureFamilies.h"
#include "UPictureKit.h"

namespace dorvessa::pictures {

namespace {

// Every segment coordinate in Segment derives from this size.
constexpr int DigitW = 18, DigitH = 40;

// Each set pairs a name prefix with its lit colour and yields twelve pictures: ten digits, "M" and
// "P".
struct TDigitSet {
  const char* FName;
  QColor FColour;
};

const TDigitSet Sets[] = {
    {"GAClock", QColor(0x20, 0xF0, 0xFF)}, {"GBClock", QColor(0x50, 0xA0, 0xFF)},
    {"GGClock", QColor(0x30, 0xFF, 0x60)}, {"GLClock", QColor(0xC0, 0xFF, 0x30)},
    {"GNClock", QColor(0xFF, 0x9A, 0x20)}, {"GRClock", QColor(0xFF, 0x30, 0x30)},
    {"GVClock", QColor(0xD0, 0x60, 0xFF)}, {"GYClock", QColor(0xFF, 0xE0, 0x30)},
};

// Segments a..g: top, top right, bottom right, bottom, bottom left, top left, middle.
constexpr std::array<unsigned, 11> SegmentMasks = {
    0b0111111, 0b0000110, 0b1011011, 0b1001111, 0b1100110,
    0b1101101, 0b1111101, 0b0000111, 0b1111111, 0b1101111,
    0b1000000,  // the minus sign
};

// Indices 0 to 5 give the segments in the mask's bit order, and any other index gives the middle
// segment g.
QPainterPath Segment(int index) {
  // A horizontal or vertical hexagon between two points, then slanted a little.
  const double t = 4.4, x0 = 4, x1 = DigitW - 4, y0 = 4, ym = DigitH / 2.0, y1 = DigitH - 4;
  // bar builds a hexagon t thick with pointed ends, pulled 0.8 px in at each end so neighbouring
  // segments leave a dark gap at the corners. The vertical branch expects a above b.
  auto bar = [t](QPointF a, QPointF b) {
    QPainterPath path;
    const double h = t / 2;
    // Equal y values mean a horizontal bar. Anything else is treated as vertical.
    if (a.y() == b.y()) {
      path.moveTo(a.x() + 0.8, a.y());
      path.lineTo(a.x() + h + 0.8, a.y() - h);
      path.lineTo(b.x() - h - 0.8, b.y() - h);
      path.lineTo(b.x() - 0.8, b.y());
      path.lineTo(b.x() - h - 0.8, b.y() + h);
      path.lineTo(a.x() + h + 0.8, a.y() + h);
    } else {
      path.moveTo(a.x(), a.y() + 0.8);
      path.lineTo(a.x() + h, a.y() + h + 0.8);
      path.lineTo(b.x() + h, b.y() - h - 0.8);
      path.lineTo(b.x(), b.y() - 0.8);
      path.lineTo(b.x() - h, b.y() - h - 0.8);
      path.lineTo(a.x() - h, a.y() + h + 0.8);
    }
    path.closeSubpath();
    return path;
  };
  QPainterPath path;
  switch (index) {
    case 0:
      // The top bar runs from (4, 4) to (14, 4), because x1 is 18 - 4.
      path = bar({x0, y0}, {x1, y0});
      break;
    case 1:
      path = bar({x1, y0}, {x1, ym});
      break;
    case 2:
      path = bar({x1, ym}, {x1, y1});
      break;
    case 3:
      path = bar({x0, y1}, {x1, y1});
      break;
    case 4:
      path = bar({x0, ym}, {x0, y1});
      break;
    case 5:
      path = bar({x0, y0}, {x0, ym});
      break;
    default:
      path = bar({x0, ym}, {x1, ym});
      break;
  }
  // The transform works about the digit's centre so the digit stays in place. Points are moved to
  // the centre, narrowed to 95%, sheared by -0.06 of their y so the top leans right, then moved
  // back. Qt applies the calls to points in reverse order.
  QTransform slant;
  slant.translate(DigitW / 2.0, DigitH / 2.0);
  slant.shear(-0.06, 0);
  slant.scale(0.95, 1.0);
  slant.translate(-DigitW / 2.0, -DigitH / 2.0);
  return slant.map(path);
}

QImage Digit(unsigned mask, const QColor& colour) {
  QImage image = NewCanvas(DigitW, DigitH);
  QPainter p(&image);
  Prepare(p);
  for (int s = 0; s < 7; ++s) {
    const QPainterPath path = Segment(s);
    // Bit s of the mask lights segment s. Unlit segments are still filled, at alpha 28, so they
    // stay faintly visible.
    if ((mask >> s & 1u) == 0) {
      p.fillPath(path, QColor(colour.red(), colour.green(), colour.blue(), 28));
      continue;
    }
    // A round-capped halo stroke at alpha 90 goes down first. The fill then covers its inner half,
    // leaving a one-pixel glow outside.
    QColor halo = colour;
    halo.setAlpha(90);
    p.strokePath(path, QPen(halo, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The gradient runs diagonally from a lightened tint at the top left to the full colour.
    QLinearGradient fill(path.boundingRect().topLeft(), path.boundingRect().bottomRight());
    fill.setColorAt(0.0, Lighter(colour, 0.35));
    fill.setColorAt(1.0, colour);
    p.fillPath(path, fill);
  }
  return image;
}

QImage ColonPoint(const QColor& colour) {
  QImage image = NewCanvas(3, 27);
  QPainter p(&image);
  Prepare(p);
  for (double y : {4.5, 22.5}) {
    // Each dot is a radial gradient of radius 2.2 fading to transparent. Its 6-pixel-tall
    // rectangle is cut to the image's 3-pixel width.
    QRadialGradient dot(QPointF(1.5, y), 2.2);
    dot.setColorAt(0.0, Lighter(colour, 0.6));
    dot.setColorAt(0.6, colour);
    dot.setColorAt(1.0, QColor(colour.red(), colour.green(), colour.blue(), 0));
    p.fillRect(QRectF(0, y - 3, 3, 6), dot);
  }
  return image;
}

QImage Panel() {
  QImage image = NewCanvas(115, 64);
  QPainter p(&image);
  Prepare(p);
  // The half-pixel offset puts the 1-pixel outline on pixel centres so it stays sharp.
  const QRectF outer(0.5, 0.5, 114, 63);
  QPainterPath shape;
  shape.addRoundedRect(outer, 9, 9);
  // Brushed-metal bezel.
  QLinearGradient metal(outer.topLeft(), outer.bottomLeft());
  metal.setColorAt(0.0, QColor(0xE8, 0xE8, 0xEE));
  metal.setColorAt(0.5, QColor(0x8A, 0x8E, 0x98));
  metal.setColorAt(1.0, QColor(0x4A, 0x4C, 0x54));
  p.setPen(QPen(QColor(0x24, 0x24, 0x2A), 1));
  p.setBrush(metal);
  p.drawPath(shape);
  // The dark glass with its reflection.
  const QRectF glass = outer.adjusted(5, 5, -5, -5);
  // The glass sits 5 pixels inside the bezel and darkens from top to bottom.
  QLinearGradient dark(glass.topLeft(), glass.bottomLeft());
  dark.setColorAt(0.0, QColor(0x1A, 0x1E, 0x28));
  dark.setColorAt(1.0, QColor(0x04, 0x05, 0x08));
  p.setPen(QPen(QColor(0, 0, 0), 1));
  p.setBrush(dark);
  p.drawRoundedRect(glass, 5, 5);
  QPainterPath reflection;
  reflection.moveTo(glass.left() + 3, glass.top() + 2);
  reflection.lineTo(glass.right() - 3, glass.top() + 2);
  // The curve closes the reflection into a band that dips to about 22 pixels below the glass top
  // at the middle.
  reflection.quadTo(glass.center().x(), glass.top() + 22, glass.left() + 3, glass.top() + 14);
  reflection.closeSubpath();
  QLinearGradient shine(glass.topLeft(), QPointF(glass.left(), glass.top() + 20));
  shine.setColorAt(0.0, QColor(255, 255, 255, 55));
  shine.setColorAt(1.0, QColor(255, 255, 255, 0));
  p.fillPath(reflection, shine);
  // Four screws in the bezel corners.
  for (QPointF c : {QPointF(4, 4), QPointF(111, 4), QPointF(4, 60), QPointF(111, 60)}) {
    // Each screw is a 4-pixel ball centred 4 pixels in from a corner.
    GlossBall(p, QRectF(c.x() - 2, c.y() - 2, 4, 4), QColor(0x90, 0x90, 0x98));
  }
  return image;
}

}  // namespace

void DrawClockPictures(TPictureSink& sink) {
  for (const TDigitSet& set : Sets) {
    // d runs over the ten digit masks. Index 10, the minus, is used separately below.
    for (std::size_t d = 0; d <= 9; ++d)
      sink.Png(std::string(set.FName) + std::to_string(d), Digit(SegmentMasks[d], set.FColour));
    sink.Png(std::string(set.FName) + "M", Digit(SegmentMasks[10], set.FColour));
    sink.Png(std::string(set.FName) + "P", ColonPoint(set.FColour));
  }
  // One panel is written and shared by all colour sets.
  sink.Png("GClockBG", Panel());
}

}  // namespace dorvessa::pictures

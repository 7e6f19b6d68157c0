/*
 * Drawing helpers for card-back designs. Fill routines (Lattice, Guilloche, WaveBands, Tartan,
 * Argyle, Checkerboard) paint a repeating pattern straight through a QPainter, while shape
 * builders (Flower, Cross, Star, Shield, ChessPiece, Animal, Curl) only return a QPainterPath for
 * the caller to fill or stroke. Tile is the shared grid walker that Lattice uses to place motifs,
 * and Mix blends two colours for shading. ChessPiece and Animal are drawn in a unit square and
 * then mapped onto the target rectangle. Each fill routine sets the painter's pen and brush itself
 * and does not restore them afterwards.
 */
#include "UBackMotifs.h"

#include <QTransform>
#include <cmath>
#include <numbers>

namespace dorvessa {

namespace {
constexpr double Pi = std::numbers::pi;

// The angle is in radians from the +x axis. Because Qt's y axis points down, growing angles turn
// clockwise on screen, so -Pi/2 points straight up.
QPointF Polar(QPointF c, double r, double angle) {
  return {c.x() + r * std::cos(angle), c.y() + r * std::sin(angle)};
}
}  // namespace

// Blends each RGB channel linearly: t = 0 gives a, t = 1 gives b, and t = 0.45 lands 45% of the
// way from a to b. Alpha is not blended, so the result is opaque.
QColor Mix(const QColor& a, const QColor& b, double t) {
  return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                          static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                          static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t));
}

// Visits grid points from one step left of the field to one step past its right edge, and down to
// one rowStep below its bottom, so motifs centred just outside the field still show their inner
// parts. index counts calls across all rows. For example, a field 100 wide with step 20 gives x =
// -20, 0, ..., 100 (7 points), and with stagger the odd rows give x = -10, 10, ..., 110.
void Tile(const QRectF& field, double step, double rowStep, bool staggered,
          const std::function<void(QPointF, int)>& motif) {
  int index = 0;
  int row = 0;
  for (double y = field.top(); y < field.bottom() + rowStep; y += rowStep, ++row) {
    // Row 0 and the other even rows are not shifted. Only odd rows move right by half a step, and
    // only when staggered is true.
    const double shift = staggered && row % 2 == 1 ? step / 2 : 0.0;
    for (double x = field.left() - step + shift; x < field.right() + step; x += step) {
      motif(QPointF(x, y), index++);
    }
  }
}

// Fills the field with ink.Ink, then crosses it with two families of 45-degree Paper lines spaced
// step apart horizontally. These lines are not clipped here and run past the field's left and
// right sides.
void Lattice(QPainter& p, const QRectF& field, const TInk& ink, double step) {
  p.fillRect(field, ink.Ink);
  QPen pen(ink.Paper, step * 0.09);
  p.setPen(pen);
  // Offsets run from -span rather than -height, so the slanted lines that enter from the left
  // still reach the corners of the field.
  const double span = field.width() + field.height();
  for (double d = -span; d < span; d += step) {
    p.drawLine(QPointF(field.left() + d, field.top()),
               QPointF(field.left() + d + field.height(), field.bottom()));
    p.drawLine(QPointF(field.left() + d, field.bottom()),
               QPointF(field.left() + d + field.height(), field.top()));
  }
  // A small lozenge in every cell and a dot on every crossing.
  p.setPen(Qt::NoPen);
  // Motif rows are step/2 apart and staggered by half a step, which gives a diamond grid. Each
  // lozenge is shifted half a step right of its dot, so it sits between two neighbouring dots.
  Tile(field, step, step / 2, true, [&](QPointF c, int) {
    QPainterPath d;
    const double r = step * 0.18;
    d.moveTo(c.x(), c.y() - r);
    d.lineTo(c.x() + r, c.y());
    d.lineTo(c.x(), c.y() + r);
    d.lineTo(c.x() - r, c.y());
    d.closeSubpath();
    // fillPath takes its colour as an argument and leaves the painter's brush alone. drawEllipse
    // uses the painter's brush, hence setBrush on the next line, which stays set after Lattice
    // returns.
    p.fillPath(d.translated(step / 2, 0), ink.Accent);
    p.setBrush(ink.Paper);
    p.drawEllipse(c, step * 0.08, step * 0.08);
  });
}

// Draws 18 closed curves of 361 samples each. The radius swings between 0.24 and 1.0 of radius,
// with loops lobes per turn. Curve k is rotated by phase / loops, so the copies fan across one
// lobe's width. For example, with loops = 6 the lobes are 60 degrees wide and the copies sit at 0,
// 3.33, ..., 56.7 degrees. Since phase is divided by loops, loops must be nonzero. Because loops
// is an integer, sample 360 lands back on sample 0.
void Guilloche(QPainter& p, QPointF centre, double radius, const QColor& colour, int loops,
               double lineWidth) {
  // Rotated epitrochoid-like curves, the engraver's rosette of banknotes.
  p.setPen(QPen(colour, lineWidth));
  p.setBrush(Qt::NoBrush);
  const int curves = 18;
  for (int k = 0; k < curves; ++k) {
    QPainterPath path;
    const double phase = 2 * Pi * k / curves;
    for (int i = 0; i <= 360; ++i) {
      const double t = 2 * Pi * i / 360;
      const double r = radius * (0.62 + 0.38 * std::cos(loops * t));
      const QPointF q = Polar(centre, r, t + phase / loops);
      if (i == 0)
        path.moveTo(q);
      else
        path.lineTo(q);
    }
    p.drawPath(path);
  }
}

void WaveBands(QPainter& p, const QRectF& field, const QColor& colour, double step) {
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(colour, step * 0.12));
  for (double y = field.top() - step; y < field.bottom() + step; y += step * 0.5) {
    QPainterPath path;
    for (double x = field.left() - step; x <= field.right() + step; x += step * 0.1) {
      const double yy = y + std::sin((x - field.left()) / step * 2 * Pi) * step * 0.25 +
                        std::sin((y - field.top()) / step) * step * 0.2;
      // x starts exactly at field.left() - step, so this equality holds on the first sample only
      // and begins the subpath there.
      if (x == field.left() - step)
        path.moveTo(x, yy);
      else
        path.lineTo(x, yy);
    }
    p.drawPath(path);
  }
}

// Stripe i uses sett[i] and widths[i] * unit, so widths must be non-empty, sett must be at least
// as long as widths, and widths and unit must be positive for pos to advance. Stripes run 0..n-1
// and then back, and each end index is used twice: for n = 3 the order is 0,1,2,2,1,0,0,1,2,...
// This makes the turning stripes double width.
void Tartan(QPainter& p, const QRectF& field, const std::vector<QColor>& sett,
            const std::vector<double>& widths, double unit) {
  double total = 0;
  for (double w : widths) total += w * unit;
  p.setPen(Qt::NoPen);
  // Warp (vertical stripes) fully opaque, weft (horizontal) at half cover: the crossing
  // colours of a woven check.
  for (int pass = 0; pass < 2; ++pass) {
    double pos = pass == 0 ? field.left() : field.top();
    const double end = pass == 0 ? field.right() : field.bottom();
    std::size_t i = 0;
    int dir = 1;
    while (pos < end) {
      const double w = widths[i] * unit;
      QColor c = sett[i];
      // The weft is drawn at half alpha over the opaque warp, so each crossing shows a mix of its
      // two stripe colours.
      if (pass == 1) c.setAlphaF(0.5f);
      if (pass == 0)
        p.fillRect(QRectF(pos, field.top(), w, field.height()), c);
      else
        p.fillRect(QRectF(field.left(), pos, field.width(), w), c);
      pos += w;
      // A symmetric sett: run forwards, then backwards.
      if (dir == 1 && i + 1 == widths.size())
        dir = -1;
      else if (dir == -1 && i == 0)
        dir = 1;
      else
        i = static_cast<std::size_t>(static_cast<int>(i) + dir);
    }
  }
  (void)total;
  // The twill: fine diagonal hatching.
  p.setPen(QPen(QColor(0, 0, 0, 28), unit * 0.35));
  // Twill lines run at 45 degrees, 1.2 units apart, in black at alpha 28. Offsets start at -height
  // so that lines entering from the left still cover the bottom-left corner.
  for (double d = -field.height(); d < field.width(); d += unit * 1.2) {
    p.drawLine(QPointF(field.left() + d, field.bottom()),
               QPointF(field.left() + d + field.height(), field.top()));
  }
}

// Diamonds are w = width / across wide and h = 1.5w tall, so across must be positive. Rows are h/2
// apart and odd rows shift by w/2, so the two row sets interlock without gaps. For example, width
// 300 with across 6 gives w = 50, h = 75 and rows every 37.5. Odd rows use ink.Ink and even rows a
// tone 45% toward ink.Paper.
void Argyle(QPainter& p, const QRectF& field, const TInk& ink, int across) {
  p.fillRect(field, ink.Paper);
  const double w = field.width() / across, h = w * 1.5;
  p.setPen(Qt::NoPen);
  int row = 0;
  for (double y = field.top() - h; y < field.bottom() + h; y += h / 2, ++row) {
    for (double x = field.left() - w + (row % 2 ? w / 2 : 0); x < field.right() + w; x += w) {
      QPainterPath d;
      d.moveTo(x, y - h / 2);
      d.lineTo(x + w / 2, y);
      d.lineTo(x, y + h / 2);
      d.lineTo(x - w / 2, y);
      d.closeSubpath();
      p.fillPath(d, row % 2 ? ink.Ink : Mix(ink.Ink, ink.Paper, 0.45));
    }
  }
  // The dashed lines slope w across per h down, the same slope as the diamond edges, and are
  // spaced w apart so they run along those edges.
  QPen dash(ink.Accent, w * 0.05);
  // Qt measures dash patterns in pen widths: this dash is 3 widths on and 2 widths off.
  dash.setDashPattern({3, 2});
  p.setPen(dash);
  for (double d = -field.height() * 2; d < field.width() + field.height(); d += w) {
    p.drawLine(QPointF(field.left() + d, field.top()),
               QPointF(field.left() + d + field.height() * w / h, field.bottom()));
    p.drawLine(QPointF(field.left() + d, field.bottom()),
               QPointF(field.left() + d + field.height() * w / h, field.top()));
  }
}

// Squares are width / across wide. The grid starts 20 squares up and left of the field centre, so
// a square corner always falls on the centre. The field is covered only when no edge lies more
// than 20 squares from the centre, and squares outside the field are drawn unclipped. Each square
// is 0.5 px oversize so that antialiased neighbours leave no seam.
void Checkerboard(QPainter& p, const QRectF& field, const QColor& a, const QColor& b, int across) {
  const double s = field.width() / across;
  p.setPen(Qt::NoPen);
  int row = 0;
  for (double y = field.center().y() - s * 20; y < field.bottom(); y += s, ++row) {
    int col = 0;
    for (double x = field.center().x() - s * 20; x < field.right(); x += s, ++col) {
      p.fillRect(QRectF(x, y, s + 0.5, s + 0.5), (row + col) % 2 ? a : b);
    }
  }
}

// Each petal is a closed loop of two cubics from the centre to a tip at radius along angle a. Its
// control points reach 1.15 radius, so the petal bulges past the tip circle. The spread is ±(Pi /
// petals) × roundness: with roundness 1 the controls span the petal's whole share of the circle.
// When turn is 0, petal 0 points along +x. The winding fill lets overlapping petals fill solid.
QPainterPath Flower(QPointF centre, double radius, int petals, double roundness, double turn) {
  QPainterPath path;
  for (int k = 0; k < petals; ++k) {
    const double a = turn + 2 * Pi * k / petals;
    const double half = Pi / petals * roundness;
    QPainterPath petal;
    petal.moveTo(centre);
    petal.cubicTo(Polar(centre, radius * 0.9, a - half),
                  Polar(centre, radius * 1.15, a - half * 0.4), Polar(centre, radius, a));
    petal.cubicTo(Polar(centre, radius * 1.15, a + half * 0.4),
                  Polar(centre, radius * 0.9, a + half), centre);
    path.addPath(petal);
  }
  path.setFillRule(Qt::WindingFill);
  return path;
}

// Kind 1 gives four arrowhead arms, the first pointing up, each notched at 0.36 s. Kind 2 gives
// thin 0.14 s bars, a 1.2 s upright, a crossbar raised 0.1 s, and a ring between radii 0.19 s and
// 0.27 s. The ring path keeps the default odd-even fill, so its inner disc is a hole before it is
// united. Every other kind gives a plain cross of 0.2 s bars.
QPainterPath Cross(QPointF c, double s, int kind) {
  QPainterPath path;
  if (kind == 1) {  // Maltese: four arrowhead arms
    for (int k = 0; k < 4; ++k) {
      const double a = Pi / 2 * k - Pi / 2;
      QPainterPath arm;
      arm.moveTo(c);
      arm.lineTo(Polar(c, s * 0.5, a - 0.42));
      arm.lineTo(Polar(c, s * 0.36, a));
      arm.lineTo(Polar(c, s * 0.5, a + 0.42));
      arm.closeSubpath();
      path.addPath(arm);
    }
  } else {
    const double t = s * (kind == 2 ? 0.14 : 0.2);
    path.addRect(QRectF(c.x() - t / 2, c.y() - s / 2, t, kind == 2 ? s * 1.2 : s));
    path.addRect(QRectF(c.x() - s / 2, c.y() - t / 2 - (kind == 2 ? s * 0.1 : 0), s, t));
    if (kind == 2) {
      QPainterPath ring;
      ring.addEllipse(QPointF(c.x(), c.y() - s * 0.1), s * 0.27, s * 0.27);
      ring.addEllipse(QPointF(c.x(), c.y() - s * 0.1), s * 0.19, s * 0.19);
      path = path.united(ring);
    }
  }
  path.setFillRule(Qt::WindingFill);
  return path;
}

// Builds 2 × points vertices, alternating outer and inner radius, spaced Pi / points apart. Vertex
// 0 is an outer tip pointing straight up when turn is 0. For example, points = 5 places a vertex
// every 36 degrees.
QPainterPath Star(QPointF c, double outer, double inner, int points, double turn) {
  QPainterPath path;
  for (int k = 0; k < points * 2; ++k) {
    const QPointF q = Polar(c, k % 2 ? inner : outer, turn - Pi / 2 + Pi * k / points);
    if (k == 0)
      path.moveTo(q);
    else
      path.lineTo(q);
  }
  path.closeSubpath();
  return path;
}

// The sides run straight down to half height, and then two cubics meet in a point at the bottom
// centre.
QPainterPath Shield(const QRectF& b) {
  QPainterPath s;
  s.moveTo(b.topLeft());
  s.lineTo(b.topRight());
  s.lineTo(b.right(), b.top() + b.height() * 0.5);
  s.cubicTo(QPointF(b.right(), b.top() + b.height() * 0.8),
            QPointF(b.center().x() + b.width() * 0.2, b.bottom() - b.height() * 0.05),
            QPointF(b.center().x(), b.bottom()));
  s.cubicTo(QPointF(b.center().x() - b.width() * 0.2, b.bottom() - b.height() * 0.05),
            QPointF(b.left(), b.top() + b.height() * 0.8),
            QPointF(b.left(), b.top() + b.height() * 0.5));
  s.closeSubpath();
  return s;
}

// Piece 0..4 gives king, queen, rook, bishop or knight, and any other value gives a pawn. The rook
// and knight do not use the shared body. Parts overlap as separate subpaths, and the winding fill
// keeps the overlaps solid instead of cancelling them. Scaling is applied before translation, so
// the unit point (x, y) maps to (left + x·width, top + y·height). For example, with b = (10, 20,
// 100, 200) the foot's top edge at 0.86 lands at y = 192.
QPainterPath ChessPiece(const QRectF& b, int piece) {
  // Drawn in a unit box, then mapped onto b.
  QPainterPath p;
  p.addRoundedRect(QRectF(0.2, 0.86, 0.6, 0.12), 0.03, 0.03);  // foot
  QPainterPath body;
  body.moveTo(0.3, 0.86);
  body.quadTo(0.38, 0.6, 0.4, 0.45);
  body.lineTo(0.6, 0.45);
  body.quadTo(0.62, 0.6, 0.7, 0.86);
  body.closeSubpath();
  switch (piece) {
    case 0:  // king: crown and cross
      p.addPath(body);
      p.addRoundedRect(QRectF(0.3, 0.3, 0.4, 0.17), 0.05, 0.05);
      p.addRect(QRectF(0.47, 0.05, 0.06, 0.25));
      p.addRect(QRectF(0.4, 0.1, 0.2, 0.06));
      break;
    case 1:  // queen: coronet of points
      p.addPath(body);
      p.addPath(Star(QPointF(0.5, 0.32), 0.2, 0.1, 7, 0));
      p.addEllipse(QPointF(0.5, 0.1), 0.05, 0.05);
      break;
    case 2:  // rook: battlements
      p.addRect(QRectF(0.33, 0.35, 0.34, 0.51));
      p.addRect(QRectF(0.27, 0.2, 0.46, 0.15));
      for (int k = 0; k < 3; ++k) p.addRect(QRectF(0.27 + k * 0.17, 0.1, 0.12, 0.12));
      break;
    case 3:  // bishop: mitre
      p.addPath(body);
      p.addEllipse(QPointF(0.5, 0.3), 0.12, 0.17);
      p.addEllipse(QPointF(0.5, 0.09), 0.04, 0.04);
      break;
    case 4: {  // knight: a horse's head
      QPainterPath h;
      h.moveTo(0.3, 0.86);
      h.quadTo(0.32, 0.6, 0.45, 0.5);
      h.lineTo(0.25, 0.52);
      h.quadTo(0.18, 0.45, 0.24, 0.38);
      h.quadTo(0.4, 0.22, 0.45, 0.12);
      h.lineTo(0.5, 0.2);
      h.quadTo(0.72, 0.2, 0.74, 0.5);
      h.quadTo(0.74, 0.7, 0.7, 0.86);
      h.closeSubpath();
      p.addPath(h);
      break;
    }
    default:  // pawn
      p.addPath(body);
      p.addEllipse(QPointF(0.5, 0.33), 0.13, 0.13);
      break;
  }
  p.setFillRule(Qt::WindingFill);
  QTransform t;
  t.translate(b.left(), b.top());
  t.scale(b.width(), b.height());
  return t.map(p);
}

// Kind 0..8 gives fish, bird, butterfly, snail, owl, bee, ladybird or turtle, and any other value
// gives the feather eye. Subtracted paths such as eyes, stripes and spots become real gaps that
// let the background show through. The mapping onto b works the same way as in ChessPiece. The
// cat's tail reaches x = 1.02, slightly past b's right edge.
QPainterPath Animal(const QRectF& b, int kind) {
  QPainterPath p;
  switch (kind) {
    case 0: {  // fish
      p.moveTo(0.1, 0.5);
      p.cubicTo(0.3, 0.15, 0.65, 0.2, 0.75, 0.5);
      p.lineTo(0.95, 0.3);
      p.lineTo(0.9, 0.5);
      p.lineTo(0.95, 0.7);
      p.lineTo(0.75, 0.5);
      p.cubicTo(0.65, 0.8, 0.3, 0.85, 0.1, 0.5);
      QPainterPath eye;
      eye.addEllipse(QPointF(0.25, 0.45), 0.04, 0.04);
      p = p.subtracted(eye);
      break;
    }
    case 1:  // bird in flight
      p.moveTo(0.05, 0.45);
      p.quadTo(0.3, 0.2, 0.5, 0.55);
      p.quadTo(0.7, 0.2, 0.95, 0.45);
      p.quadTo(0.7, 0.35, 0.5, 0.68);
      p.quadTo(0.3, 0.35, 0.05, 0.45);
      break;
    case 2:  // butterfly
      p.addEllipse(QRectF(0.1, 0.15, 0.38, 0.4));
      p.addEllipse(QRectF(0.52, 0.15, 0.38, 0.4));
      p.addEllipse(QRectF(0.2, 0.5, 0.28, 0.33));
      p.addEllipse(QRectF(0.52, 0.5, 0.28, 0.33));
      p.addRoundedRect(QRectF(0.47, 0.2, 0.06, 0.6), 0.03, 0.03);
      break;
    case 3: {  // snail: a spiral shell and a foot
      p.addRoundedRect(QRectF(0.1, 0.72, 0.8, 0.12), 0.06, 0.06);
      p.addEllipse(QPointF(0.55, 0.48), 0.3, 0.3);
      QPainterPath spiral;
      spiral.addEllipse(QPointF(0.55, 0.48), 0.2, 0.2);
      spiral.addEllipse(QPointF(0.57, 0.47), 0.13, 0.13);
      spiral.addEllipse(QPointF(0.58, 0.46), 0.06, 0.06);
      p = p.subtracted(spiral.subtracted(QPainterPath()));
      QPainterPath inner;
      inner.addEllipse(QPointF(0.57, 0.47), 0.13, 0.13);
      QPainterPath core;
      core.addEllipse(QPointF(0.58, 0.46), 0.06, 0.06);
      p.addPath(inner.subtracted(core));
      p.addRect(QRectF(0.12, 0.55, 0.05, 0.2));
      break;
    }
    case 4: {  // owl
      p.addEllipse(QRectF(0.2, 0.2, 0.6, 0.75));
      QPainterPath ears;
      ears.moveTo(0.22, 0.1);
      ears.lineTo(0.4, 0.3);
      ears.lineTo(0.25, 0.35);
      ears.closeSubpath();
      ears.moveTo(0.78, 0.1);
      ears.lineTo(0.6, 0.3);
      ears.lineTo(0.75, 0.35);
      ears.closeSubpath();
      p.addPath(ears);
      QPainterPath eyes;
      eyes.addEllipse(QPointF(0.38, 0.42), 0.1, 0.1);
      eyes.addEllipse(QPointF(0.62, 0.42), 0.1, 0.1);
      p = p.subtracted(eyes);
      p.addEllipse(QPointF(0.38, 0.42), 0.045, 0.045);
      p.addEllipse(QPointF(0.62, 0.42), 0.045, 0.045);
      break;
    }
    case 5: {  // cat sitting
      p.addEllipse(QRectF(0.25, 0.4, 0.5, 0.55));
      p.addEllipse(QRectF(0.3, 0.12, 0.4, 0.36));
      QPainterPath ears;
      ears.moveTo(0.31, 0.25);
      ears.lineTo(0.33, 0.02);
      ears.lineTo(0.47, 0.15);
      ears.closeSubpath();
      ears.moveTo(0.69, 0.25);
      ears.lineTo(0.67, 0.02);
      ears.lineTo(0.53, 0.15);
      ears.closeSubpath();
      p.addPath(ears);
      QPainterPath tail;
      tail.moveTo(0.7, 0.9);
      tail.quadTo(0.98, 0.85, 0.9, 0.55);
      tail.lineTo(0.94, 0.55);
      tail.quadTo(1.02, 0.9, 0.7, 0.95);
      tail.closeSubpath();
      p.addPath(tail);
      break;
    }
    case 6: {  // bee
      p.addEllipse(QRectF(0.3, 0.35, 0.45, 0.35));
      p.addEllipse(QRectF(0.18, 0.42, 0.18, 0.2));
      p.addEllipse(QRectF(0.38, 0.08, 0.22, 0.32));
      p.addEllipse(QRectF(0.55, 0.1, 0.22, 0.3));
      QPainterPath stripes;
      stripes.addRect(QRectF(0.45, 0.3, 0.06, 0.45));
      stripes.addRect(QRectF(0.58, 0.3, 0.06, 0.45));
      p = p.subtracted(stripes);
      break;
    }
    case 7: {  // ladybird
      p.addEllipse(QRectF(0.15, 0.2, 0.7, 0.7));
      p.addEllipse(QRectF(0.35, 0.08, 0.3, 0.22));
      QPainterPath spots;
      spots.addRect(QRectF(0.485, 0.28, 0.03, 0.62));
      spots.addEllipse(QPointF(0.33, 0.45), 0.07, 0.07);
      spots.addEllipse(QPointF(0.67, 0.45), 0.07, 0.07);
      spots.addEllipse(QPointF(0.35, 0.7), 0.06, 0.06);
      spots.addEllipse(QPointF(0.65, 0.7), 0.06, 0.06);
      p = p.subtracted(spots);
      break;
    }
    case 8: {  // turtle
      p.addEllipse(QRectF(0.2, 0.25, 0.6, 0.5));
      p.addEllipse(QRectF(0.78, 0.4, 0.18, 0.16));
      p.addEllipse(QRectF(0.2, 0.15, 0.14, 0.16));
      p.addEllipse(QRectF(0.62, 0.15, 0.14, 0.16));
      p.addEllipse(QRectF(0.2, 0.68, 0.14, 0.16));
      p.addEllipse(QRectF(0.62, 0.68, 0.14, 0.16));
      QPainterPath plates;
      plates.addPath(Star(QPointF(0.5, 0.5), 0.16, 0.12, 6, 0));
      QPainterPath rim;
      rim.addEllipse(QRectF(0.26, 0.3, 0.48, 0.4));
      // The rim minus the star leaves a groove whose inner edge is star-shaped, and this groove is
      // cut out of the shell.
      p = p.subtracted(rim.subtracted(plates));
      break;
    }
    default: {  // peacock feather eye
      p.addEllipse(QRectF(0.2, 0.05, 0.6, 0.85));
      QPainterPath ring;
      ring.addEllipse(QRectF(0.3, 0.2, 0.4, 0.5));
      p = p.subtracted(ring);
      p.addEllipse(QRectF(0.38, 0.3, 0.24, 0.3));
      break;
    }
  }
  p.setFillRule(Qt::WindingFill);
  QTransform t;
  t.translate(b.left(), b.top());
  t.scale(b.width(), b.height());
  return t.map(p);
}

// Returns an open 41-point polyline for stroking. It advances size·t along turn while circling on
// a radius that shrinks from 0.5 size to 0.075 size over a 1.7·Pi sweep, which mirrored reverses.
// Subtracting 0.5·size along turn makes t = 0 land exactly on start. At t = 1 the curl ends near
// start + 0.5·size in the turn direction.
QPainterPath Curl(QPointF start, double size, double turn, bool mirrored) {
  // A folk-art stem curling into a spiral.
  QPainterPath p;
  p.moveTo(start);
  const double m = mirrored ? -1 : 1;
  for (int i = 1; i <= 40; ++i) {
    const double t = i / 40.0;
    const double r = size * (1 - t * 0.85);
    const double a = turn + m * t * 1.7 * Pi;
    p.lineTo(
        start.x() + size * t * std::cos(turn) + r * 0.5 * std::cos(a) - size * 0.5 * std::cos(turn),
        start.y() + size * t * std::sin(turn) + r * 0.5 * std::sin(a) -
            size * 0.5 * std::sin(turn));
  }
  return p;
}

}  // namespace dorvessa

/*
 * Draws the border ornaments and the crown of composed faces with a QPainter. Walk is the shared
 * skeleton: it steps round a rectangle side by side and hands each point, its inward normal and a
 * running step count to a callback. ClosedWalk and Wave turn those steps into closed paths, and
 * the ornaments use the parity of the step count to alternate colours, sides or shapes.
 * DrawBorderOrnament draws one pattern per TOrnament in the band between `outer` and `outer` inset
 * by `thickness`, scales strokes and dots by `u`, and restores the painter's state before it
 * returns.
 */
#include "UComposedOrnaments.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <cmath>
#include <functional>
#include <numbers>

#include "UBackMotifs.h"

namespace dorvessa {

namespace {

constexpr double Pi = std::numbers::pi;

// Walks the rectangle `r` clockwise from its top-left corner in steps of about `step`,
// calling at(point, inward normal, distance along the way). Every side gets a whole number
// of steps, so a pattern meets itself at the corners.
void Walk(const QRectF& r, double step, const std::function<void(QPointF, QPointF, double)>& at) {
  // The first corner is repeated so that corners[side + 1] also ends the fourth side.
  const QPointF corners[5] = {r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft(),
                              r.topLeft()};
  // With y growing downwards, these point into the rectangle for each side walked clockwise: down,
  // left, up, right.
  const QPointF normals[4] = {{0, 1}, {-1, 0}, {0, -1}, {1, 0}};
  double along = 0;
  for (int side = 0; side < 4; ++side) {
    const QPointF a = corners[side], b = corners[side + 1];
    const double length = std::hypot(b.x() - a.x(), b.y() - a.y());
    // Each side gets its own whole count, so the real step differs by side: a side of 100 with
    // step 30 gets 3 steps of 33.3, and one of 40 gets the minimum of 2 steps of 20.
    const int n = std::max(2, static_cast<int>(std::lround(length / step)));
    for (int i = 0; i < n; ++i) {
      // i stops before n, so a side's end corner is visited only once, as the start of the next
      // side.
      const double t = static_cast<double>(i) / n;
      // along + t * n equals along + i, so the distance is a whole step count that keeps rising
      // across the corners.
      at(a + (b - a) * t, normals[side], along + t * n);
    }
    along += n;
  }
}

// The closed line through place(point, inward normal, distance) for every step of Walk.
QPainterPath ClosedWalk(const QRectF& r, double step,
                        const std::function<QPointF(QPointF, QPointF, double)>& place) {
  QPainterPath path;
  bool first = true;
  Walk(r, step, [&](QPointF at, QPointF normal, double s) {
    const QPointF q = place(at, normal, s);
    if (first) {
      path.moveTo(q);
      first = false;
    } else {
      path.lineTo(q);
    }
  });
  // Joins the last step back to the first point, the top-left corner's.
  path.closeSubpath();
  return path;
}

// A closed line that swings `amplitude` to either side of `r`'s outline, one wave per
// `step`.
QPainterPath Wave(const QRectF& r, double step, double amplitude, double phase) {
  // Samples six points per wave; since s counts samples, s / 6 counts waves and the phase carries
  // on round the corners.
  return ClosedWalk(r, step / 6, [&](QPointF at, QPointF normal, double s) {
    return at + normal * (amplitude * std::sin(s / 6 * 2 * Pi + phase));
  });
}

// The odd-even rule leaves only the ring between the two rectangles filled, `thickness` wide.
void Band(QPainter& p, const QRectF& outer, double thickness, const QBrush& brush) {
  QPainterPath band;
  band.addRect(outer);
  band.addRect(outer.adjusted(thickness, thickness, -thickness, -thickness));
  band.setFillRule(Qt::OddEvenFill);
  p.fillPath(band, brush);
}

// The pen is centred on the edges of `r`, and nothing is filled, so whatever is inside stays
// visible.
void Lines(QPainter& p, const QRectF& r, const QColor& c, double width) {
  p.setPen(QPen(c, width));
  p.setBrush(Qt::NoBrush);
  p.drawRect(r);
}

}  // namespace

// A base with three tips at the top-left, centre and top-right, valleys at 60% of the height, a
// ball on each tip and a bar at 78% to 88% of the height; the pen and brush are left as last set
// here.
void DrawCrown(QPainter& p, const QRectF& box, const QColor& fill, const QColor& line, double u) {
  QPainterPath crown;
  const double l = box.left(), t = box.top(), w = box.width(), h = box.height();
  crown.moveTo(l, t + h);
  crown.lineTo(l, t + h * 0.25);
  crown.lineTo(l + w * 0.27, t + h * 0.6);
  crown.lineTo(l + w * 0.5, t);
  crown.lineTo(l + w * 0.73, t + h * 0.6);
  crown.lineTo(l + w, t + h * 0.25);
  crown.lineTo(l + w, t + h);
  crown.closeSubpath();
  p.setPen(QPen(line, u * 1.1));
  p.setBrush(fill);
  p.drawPath(crown);
  p.setPen(Qt::NoPen);
  p.setBrush(line);
  for (const QPointF tip : {QPointF(l, t + h * 0.25), QPointF(l + w * 0.5, t),
                            QPointF(l + w, t + h * 0.25)}) {
    p.drawEllipse(tip, u * 1.8, u * 1.8);
  }
  p.fillRect(QRectF(l, t + h * 0.78, w, h * 0.1), line);
}

void DrawBorderOrnament(QPainter& p, TOrnament ornament, const QRectF& outer, double thickness,
                        double u, const QColor& frame, const QColor& accent, const QColor& paper) {
  // `mid` runs along the centre of the band and `inner` along its inner edge.
  const QRectF mid = outer.adjusted(thickness / 2, thickness / 2, -thickness / 2, -thickness / 2);
  const QRectF inner = outer.adjusted(thickness, thickness, -thickness, -thickness);
  // Paired with the restore at the end, so pens, brushes and clips set by any case don't reach the
  // caller.
  p.save();
  switch (ornament) {
    case TOrnament::Line:
      Lines(p, mid, frame, u * 0.9);
      break;
    case TOrnament::Double:
      Lines(p, outer.adjusted(u, u, -u, -u), frame, u * 1.4);
      Lines(p, inner, frame, u * 0.7);
      break;
    case TOrnament::Thick:
      Band(p, outer, thickness * 0.8, frame);
      // Widening `inner` by 0.2 thickness puts this line on the inner edge of the 0.8-thickness
      // band.
      Lines(p, inner.adjusted(-thickness * 0.2, -thickness * 0.2, thickness * 0.2,
                              thickness * 0.2),
            accent, u * 0.8);
      break;
    case TOrnament::Beads:
      Lines(p, inner, frame, u * 0.7);
      p.setPen(Qt::NoPen);
      Walk(mid, u * 5, [&](QPointF at, QPointF, double s) {
        // Whole step counts alternate the dots: steps 0, 2, 4 take the frame colour, 1, 3, 5 the
        // accent.
        p.setBrush(static_cast<int>(s) % 2 ? accent : frame);
        p.drawEllipse(at, u * 1.5, u * 1.5);
      });
      break;
    case TOrnament::Braid:
      // Two strands: each is laid as a broad paper line with the ink inside it, so where the
      // second crosses the first it seems to pass over it.
      for (const double phase : {0.0, Pi}) {
        // A phase of pi mirrors the second strand across the band's centre, so the two cross twice
        // in each wave.
        const QPainterPath strand = Wave(mid, u * 9, thickness * 0.32, phase);
        p.strokePath(strand, QPen(frame, u * 2.6));
        p.strokePath(strand, QPen(accent, u * 1.1));
      }
      Lines(p, outer.adjusted(u * 0.5, u * 0.5, -u * 0.5, -u * 0.5), frame, u * 0.6);
      Lines(p, inner, frame, u * 0.6);
      break;
    case TOrnament::Meander: {
      // A square wave along the band: the step-fret of old stone friezes.
      QPainterPath key;
      bool first = true;
      const double a = thickness * 0.3;
      Walk(mid, u * 3, [&](QPointF at, QPointF normal, double s) {
        // The side flips every two steps: s of 0 and 1 gives -a, 2 and 3 gives +a, 4 and 5 gives
        // -a again.
        const double side = static_cast<int>(std::floor(s / 2)) % 2 ? a : -a;
        const QPointF q = at + normal * side;
        if (first) {
          key.moveTo(q);
          first = false;
        } else {
          // From the second point on, each point adds a stroke across the band from the opposite
          // side to the chosen one.
          key.lineTo(at + normal * -side);
          key.lineTo(q);
        }
      });
      key.closeSubpath();
      // The band behind the key is a blend of the paper and the accent made by Mix.
      Band(p, outer, thickness, Mix(paper, accent, 0.35));
      p.strokePath(key, QPen(frame, u * 1.2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
      Lines(p, outer, frame, u * 0.8);
      Lines(p, inner, frame, u * 0.8);
      break;
    }
    case TOrnament::Vine:
    case TOrnament::Roses: {
      const QPainterPath stem = Wave(mid, u * 14, thickness * 0.25, 0);
      p.strokePath(stem, QPen(frame, u * 0.9));
      p.setPen(Qt::NoPen);
      Walk(mid, u * 7, [&](QPointF at, QPointF normal, double s) {
        const int k = static_cast<int>(std::lround(s));
        // Odd steps sit 0.22 thickness inwards of the band's centre and even ones as far outwards,
        // to either side of the stem.
        const QPointF c = at + normal * (k % 2 ? thickness * 0.22 : -thickness * 0.22);
        if (ornament == TOrnament::Roses && k % 2 == 0) {
          p.setBrush(accent);
          p.drawEllipse(c, u * 2.2, u * 2.2);
          p.setBrush(Mix(accent, Qt::white, 0.45));
          p.drawEllipse(c, u * 1.0, u * 1.0);
        } else if (ornament == TOrnament::Vine && k % 2 == 0) {
          p.setBrush(accent);
          for (int b = 0; b < 3; ++b)
            p.drawEllipse(c + QPointF(b == 1 ? u * 1.2 : -u * 0.4 * b, b == 2 ? u * 1.3 : 0),
                          u * 1.1, u * 1.1);
        } else {
          p.setBrush(frame);
          p.save();
          p.translate(c);
          // Turning each leaf by 37 degrees more than the one before keeps neighbouring leaves
          // from lying alike.
          p.rotate(k * 37.0);
          p.drawEllipse(QPointF(0, 0), u * 2.2, u * 1.0);
          p.restore();
        }
      });
      break;
    }
    case TOrnament::Gilt: {
      QLinearGradient g(outer.topLeft(), outer.bottomRight());
      const QColor light = Mix(frame, Qt::white, 0.55);
      // Seven stops from frame to light and back give stripes across the diagonal, frame colour at
      // both ends.
      for (int i = 0; i <= 6; ++i) g.setColorAt(i / 6.0, i % 2 ? light : frame);
      Band(p, outer, thickness * 0.7, g);
      Lines(p, outer, frame.darker(150), u * 0.6);
      Lines(p, outer.adjusted(thickness * 0.7, thickness * 0.7, -thickness * 0.7,
                              -thickness * 0.7),
            frame.darker(150), u * 0.6);
      // Gold studs on the band at the corners and the middles of the sides.
      p.setPen(QPen(frame.darker(150), u * 0.5));
      p.setBrush(accent);
      // Inset by 0.35 thickness, the studs sit on the centre line of the 0.7-thickness band.
      const QRectF studs = outer.adjusted(thickness * 0.35, thickness * 0.35, -thickness * 0.35,
                                          -thickness * 0.35);
      for (const QPointF c : {studs.topLeft(), studs.topRight(), studs.bottomLeft(),
                              studs.bottomRight(), QPointF(studs.center().x(), studs.top()),
                              QPointF(studs.center().x(), studs.bottom()),
                              QPointF(studs.left(), studs.center().y()),
                              QPointF(studs.right(), studs.center().y())}) {
        p.drawEllipse(c, thickness * 0.32, thickness * 0.32);
      }
      break;
    }
    case TOrnament::Stars: {
      Band(p, outer, thickness * 0.75, frame);
      p.setPen(Qt::NoPen);
      p.setBrush(accent);
      // At 0.37 thickness the stars are centred on the 0.75-thickness band, one at the middle of
      // each side.
      const QRectF line = outer.adjusted(thickness * 0.37, thickness * 0.37, -thickness * 0.37,
                                         -thickness * 0.37);
      for (const QPointF c : {QPointF(line.center().x(), line.top()),
                              QPointF(line.center().x(), line.bottom()),
                              QPointF(line.left(), line.center().y()),
                              QPointF(line.right(), line.center().y())}) {
        p.drawPath(Star(c, thickness * 0.95, thickness * 0.38, 5, -Pi / 2));
      }
      break;
    }
    case TOrnament::Zigzag: {
      Band(p, outer, thickness, accent);
      const QPainterPath teeth = ClosedWalk(mid, u * 3.5, [&](QPointF at, QPointF normal,
                                                              double s) {
        // Alternate steps touch the band's outer and inner edges, so the stroke zigzags across its
        // full width.
        return at + normal * ((static_cast<int>(std::lround(s)) % 2 ? 0.5 : -0.5) * thickness);
      });
      p.save();
      QPainterPath clip;
      clip.addRect(outer);
      // The clip stops the stroke at the outer edge; the inner save and restore drop it before the
      // outlines.
      p.setClipPath(clip);
      p.strokePath(teeth, QPen(frame, u * 1.6));
      p.restore();
      Lines(p, outer, frame, u * 0.7);
      Lines(p, inner, frame, u * 0.7);
      break;
    }
    case TOrnament::Deco:
      Lines(p, inner, frame, u * 0.8);
      Lines(p, outer.adjusted(u, u, -u, -u), frame, u * 0.5);
      p.setPen(QPen(frame, u * 0.7));
      // Fans of rays from each corner of the band, kept clear of the index.
      for (int c = 0; c < 4; ++c) {
        // c = 0, 1, 2, 3 gives the top-left, top-right, bottom-left and bottom-right corners, with
        // sx and sy pointing inwards.
        const QPointF at(c % 2 ? outer.right() - u : outer.left() + u,
                         c / 2 ? outer.bottom() - u : outer.top() + u);
        const double sx = c % 2 ? -1 : 1, sy = c / 2 ? -1 : 1;
        for (int ray = 0; ray <= 6; ++ray) {
          const double a = ray * Pi / 12;
          // Dividing by the larger of cos and sin makes rays end on a square: after the 0.6
          // factor, even rays reach 1.08 thickness along their main axis and odd rays 0.78, so the
          // 45-degree ray is drawn about 1.10 thickness long.
          const double len = thickness * (ray % 2 ? 1.3 : 1.8) / std::max(std::cos(a), std::sin(a));
          p.drawLine(at, at + QPointF(sx * std::cos(a) * len, sy * std::sin(a) * len) * 0.6);
        }
      }
      break;
  }
  p.restore();
}

}  // namespace dorvessa

/*
 * Draws the three picture back styles into a card back's field. Places paints a sky gradient, a
 * sun or moon and one of ten landscapes. Other paints one of ten patterns over the whole field.
 * Russian paints a bouquet with a berry border in one of seven fixed palettes. Every length is a
 * share of the field's width or height, or a multiple of the unit u the caller passes, so a
 * picture keeps its proportions on each back size. The functions share no state: each works only
 * through the painter it is given and the motif helpers of UBackMotifs, and leaves its pen and
 * brush changed.
 */
#include "UBackScenes.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <array>
#include <cmath>
#include <numbers>

namespace dorvessa {

namespace {
constexpr double Pi = std::numbers::pi;
}  // namespace

// 10: places: a landscape under the sky of the picture.
void Places(QPainter& p, const QRectF& f, const TInk& ink, double u, int picture) {
  // Pictures 3, 7 and 10 get the night sky, the moon and the stars. Picture 10 and any value
  // outside 1..9 fall to the moonlit hills of the default case, so a value such as 0 gets those
  // hills under a day sky.
  const bool night = picture == 3 || picture == 10 || picture == 7;
  // The gradient runs from top to bottom. Its 0.7 stop is the horizon colour, and the gradient's
  // default padding keeps that colour down to the bottom edge.
  QLinearGradient sky(f.topLeft(), f.bottomLeft());
  sky.setColorAt(0, night ? QColor(0x0B, 0x14, 0x3C) : Mix(ink.Ink, QColor(0x60, 0xA0, 0xE0), 0.6));
  sky.setColorAt(0.7, night ? QColor(0x3A, 0x2A, 0x6A) : QColor(0xF8, 0xD0, 0x90));
  p.fillRect(f, sky);
  const double w = f.width(), h = f.height(), x0 = f.left(), y0 = f.top();
  p.setPen(Qt::NoPen);
  // Sun or moon.
  p.setBrush(night ? QColor(0xF4, 0xF0, 0xD0) : QColor(0xFF, 0xE0, 0x70));
  // Both radii are shares of the width, so the disc stays round on a tall field.
  p.drawEllipse(QPointF(x0 + w * 0.7, y0 + h * 0.25), w * 0.12, w * 0.12);
  if (night) {
    // The fourteen stars come from fixed multiples wrapped by fmod, so every back puts them in the
    // same places. For k = 3, x is 0.21 of the width and y is fmod(0.74, 0.45) = 0.29 of the
    // height, and y never reaches 0.45. They use the moon's brush set above.
    for (int k = 0; k < 14; ++k) {
      p.drawEllipse(QPointF(x0 + w * std::fmod(k * 0.37 + 0.1, 1.0),
                            y0 + h * std::fmod(k * 0.23 + 0.05, 0.45)),
                    u * 0.5, u * 0.5);
    }
  }
  // Fills a skyline from the bottom-left corner, through 61 samples across the width, to the
  // bottom-right corner. The bracket ranges from -0.4 to 1, so crests rise at most amp of the
  // height above base and dips fall 0.4 amp below it. For example, ridge(0.62, 0.3, ...) peaks no
  // higher than 0.32 of the height from the top. freq sets the number of waves and phase shifts
  // them.
  auto ridge = [&](double base, double amp, double freq, double phase, QColor c) {
    QPainterPath m;
    m.moveTo(x0, y0 + h);
    for (int i = 0; i <= 60; ++i) {
      const double x = x0 + w * i / 60.0;
      const double t = i / 60.0 * freq + phase;
      m.lineTo(
          x, y0 + h * base - h * amp * (0.6 * std::abs(std::sin(t)) + 0.4 * std::sin(2.3 * t + 1)));
    }
    m.lineTo(x0 + w, y0 + h);
    m.closeSubpath();
    p.fillPath(m, c);
  };
  // The last stop is the 0.7 horizon colour, so distant ridges fade towards the sky behind them.
  const QColor far = Mix(ink.Ink, sky.stops().back().second, 0.5);
  switch (picture) {
    case 1:  // mountains
      // The far ridge is drawn first so the darker, lower near ridge covers its foot.
      ridge(0.62, 0.3, 5, 0.3, far);
      ridge(0.8, 0.18, 7, 1.1, Mix(ink.Ink, Qt::black, 0.3));
      break;
    case 2: {  // sea with a sail
      // The water covers the lower 40%. Above it are two white triangles on either side of a gap
      // from 0.35 to 0.37 of the width, standing on a hull bar at 0.58.
      p.fillRect(QRectF(x0, y0 + h * 0.6, w, h * 0.4), Mix(ink.Ink, QColor(0x10, 0x40, 0x80), 0.5));
      QPainterPath sail;
      sail.moveTo(x0 + w * 0.35, y0 + h * 0.3);
      sail.lineTo(x0 + w * 0.35, y0 + h * 0.57);
      sail.lineTo(x0 + w * 0.15, y0 + h * 0.57);
      sail.closeSubpath();
      sail.moveTo(x0 + w * 0.37, y0 + h * 0.33);
      sail.lineTo(x0 + w * 0.37, y0 + h * 0.57);
      sail.lineTo(x0 + w * 0.52, y0 + h * 0.57);
      sail.closeSubpath();
      p.fillPath(sail, Qt::white);
      p.fillRect(QRectF(x0 + w * 0.14, y0 + h * 0.58, w * 0.4, h * 0.03), QColor(0x50, 0x30, 0x20));
      // Six translucent streaks of foam, which k % 3 staggers over three heights.
      for (int k = 0; k < 6; ++k) {
        p.fillRect(
            QRectF(x0 + w * (0.1 + 0.13 * k), y0 + h * (0.68 + 0.05 * (k % 3)), w * 0.12, u * 0.8),
            QColor(255, 255, 255, 120));
      }
      break;
    }
    case 7: {  // a castle on a hill at night
      ridge(0.85, 0.08, 2, 0.5, QColor(0x18, 0x1C, 0x38));
      const QColor stone(0x22, 0x22, 0x3A);
      const double base = y0 + h * 0.8;
      // The wall spans 0.22 to 0.78 of the width. The towers start at 0.16, 0.44 and 0.72 and are
      // each 0.12 wide, so the side towers overlap the wall's ends and the middle one stands over
      // its centre.
      p.fillRect(QRectF(x0 + w * 0.22, base - h * 0.22, w * 0.56, h * 0.22), stone);
      for (const double tx : {0.16, 0.44, 0.72}) {
        // Only the middle tower is tall. The exact comparison holds because tx takes its value
        // from the same literal.
        const double th = tx == 0.44 ? 0.4 : 0.3;
        p.fillRect(QRectF(x0 + w * tx, base - h * th, w * 0.12, h * th), stone);
        // Three battlements sit on top of each tower, 0.045 apart and 0.03 wide. A lit window
        // follows at 0.7 of the tower's height.
        for (int k = 0; k < 3; ++k)
          p.fillRect(
              QRectF(x0 + w * (tx + k * 0.045), base - h * th - h * 0.025, w * 0.03, h * 0.03),
              stone);
        p.fillRect(QRectF(x0 + w * (tx + 0.045), base - h * th * 0.7, w * 0.03, h * 0.04),
                   QColor(0xF8, 0xD8, 0x60));
      }
      // A door centred at half the width, at the foot of the wall.
      p.fillRect(QRectF(x0 + w * 0.46, base - h * 0.08, w * 0.08, h * 0.08),
                 QColor(0x40, 0x30, 0x20));
      break;
    }
    case 3:  // city at night
      for (int k = 0; k < 9; ++k) {
        // Nine buildings stand side by side, and fmod(k × 0.618, 1) spreads their heights between
        // 0.25 and 0.5 of the field. Each one is half a unit wider than its slot, so no seam shows
        // between neighbours.
        const double bx = x0 + w * k / 9.0, bh = h * (0.25 + 0.25 * std::fmod(k * 0.618, 1.0));
        p.fillRect(QRectF(bx, y0 + h - bh, w / 9.0 + 0.5, bh), QColor(0x14, 0x14, 0x28));
        // Windows sit on a grid of 3u by 4u, kept 1.5u from the building's sides. The fmod test
        // lights a fixed, scattered subset of them: about 2.2 of every 5.
        for (double wy = y0 + h - bh + u * 3; wy < y0 + h - u * 2; wy += u * 4) {
          for (double wx = bx + u * 1.5; wx < bx + w / 9.0 - u * 1.5; wx += u * 3) {
            if (std::fmod(wx * 7.3 + wy * 3.1, 5.0) < 2.2)
              p.fillRect(QRectF(wx, wy, u * 1.3, u * 1.8), QColor(0xF8, 0xD8, 0x60));
          }
        }
      }
      break;
    case 4: {  // pyramids in the desert
      p.fillRect(QRectF(x0, y0 + h * 0.7, w, h * 0.3), QColor(0xD8, 0xA8, 0x58));
      // Three pyramids are centred at 0.25, 0.55 and 0.85 of the width, with half-widths of 0.3,
      // 0.24 and 0.18 of it and heights of 0.9 times that. Each gets a darker triangle on its
      // right face, from the apex down to 0.2 of its half-width right of centre.
      for (int k = 0; k < 3; ++k) {
        const double cx = x0 + w * (0.25 + 0.3 * k), s = w * (0.3 - 0.06 * k);
        QPainterPath py;
        py.moveTo(cx - s, y0 + h * 0.72);
        py.lineTo(cx, y0 + h * 0.72 - s * 0.9);
        py.lineTo(cx + s, y0 + h * 0.72);
        py.closeSubpath();
        p.fillPath(py, QColor(0xC0, 0x88, 0x40));
        QPainterPath shade;
        shade.moveTo(cx, y0 + h * 0.72 - s * 0.9);
        shade.lineTo(cx + s, y0 + h * 0.72);
        shade.lineTo(cx + s * 0.2, y0 + h * 0.72);
        shade.closeSubpath();
        p.fillPath(shade, QColor(0x98, 0x64, 0x2C));
      }
      break;
    }
    case 5:  // forest by a lake
      // Far hills come first, then the lake over the lower 28%. Twelve trees then stand with their
      // bases at 0.73, just inside the lake's top edge, with heights cycling through 0.16, 0.22
      // and 0.28 of the field.
      ridge(0.6, 0.1, 3, 0.5, far);
      p.fillRect(QRectF(x0, y0 + h * 0.72, w, h * 0.28), QColor(0x4A, 0x80, 0xB0));
      for (int k = 0; k < 12; ++k) {
        const double cx = x0 + w * (k + 0.5) / 12.0, th = h * (0.16 + 0.06 * (k % 3));
        QPainterPath tree;
        tree.moveTo(cx - w * 0.05, y0 + h * 0.73);
        tree.lineTo(cx, y0 + h * 0.73 - th);
        tree.lineTo(cx + w * 0.05, y0 + h * 0.73);
        tree.closeSubpath();
        p.fillPath(tree, QColor(0x1C, 0x48, 0x28));
      }
      break;
    case 6: {  // lighthouse on the rocks
      // The sea comes first and the rocks over it. Then comes a tower tapering from 0.72 up to
      // 0.3, with three red bands and a lit lantern above its top.
      p.fillRect(QRectF(x0, y0 + h * 0.7, w, h * 0.3), QColor(0x24, 0x50, 0x80));
      ridge(0.78, 0.1, 2, 2.0, QColor(0x40, 0x38, 0x34));
      const double cx = x0 + w * 0.4;
      QPainterPath tower;
      tower.moveTo(cx - w * 0.08, y0 + h * 0.72);
      tower.lineTo(cx - w * 0.05, y0 + h * 0.3);
      tower.lineTo(cx + w * 0.05, y0 + h * 0.3);
      tower.lineTo(cx + w * 0.08, y0 + h * 0.72);
      tower.closeSubpath();
      p.fillPath(tower, Qt::white);
      for (int k = 0; k < 3; ++k)
        p.fillRect(QRectF(cx - w * 0.08, y0 + h * (0.38 + 0.11 * k), w * 0.16, h * 0.04),
                   QColor(0xC0, 0x20, 0x20));
      p.fillRect(QRectF(cx - w * 0.06, y0 + h * 0.24, w * 0.12, h * 0.06),
                 QColor(0xFF, 0xE8, 0x80));
      break;
    }
    case 8: {  // windmill over fields
      ridge(0.72, 0.05, 2, 0.0, QColor(0x7A, 0xA0, 0x40));
      for (int k = 0; k < 5; ++k)
        p.fillRect(QRectF(x0, y0 + h * (0.8 + k * 0.04), w, h * 0.02), QColor(0xC8, 0xB0, 0x40));
      const QPointF hub(x0 + w * 0.5, y0 + h * 0.42);
      p.fillRect(QRectF(hub.x() - w * 0.06, hub.y(), w * 0.12, h * 0.3), QColor(0x6A, 0x4A, 0x30));
      p.setPen(QPen(QColor(0x3A, 0x2A, 0x20), u * 2.5));
      // Four sails on the diagonals, each reaching 0.3 of the width from the hub.
      for (int k = 0; k < 4; ++k) {
        const double a = Pi / 4 + k * Pi / 2;
        p.drawLine(hub, QPointF(hub.x() + w * 0.3 * std::cos(a), hub.y() + w * 0.3 * std::sin(a)));
      }
      // The pen goes back to none, as it was set near the start of the function.
      p.setPen(Qt::NoPen);
      break;
    }
    case 9: {  // island with a palm
      // Sea, then a flat oval of sand, then a curved trunk ending in the crown at (0.52, 0.38).
      // There, five one-petal Flower shapes turned from π − 0.2 to π + 2.0 radians make the
      // fronds.
      p.fillRect(QRectF(x0, y0 + h * 0.65, w, h * 0.35), QColor(0x20, 0x90, 0xB0));
      p.setBrush(QColor(0xE8, 0xD0, 0x90));
      p.drawEllipse(QPointF(x0 + w * 0.45, y0 + h * 0.7), w * 0.3, h * 0.06);
      p.setPen(QPen(QColor(0x6A, 0x4A, 0x28), u * 2.2));
      p.setBrush(Qt::NoBrush);
      QPainterPath trunk;
      trunk.moveTo(x0 + w * 0.45, y0 + h * 0.68);
      trunk.quadTo(x0 + w * 0.42, y0 + h * 0.5, x0 + w * 0.52, y0 + h * 0.38);
      p.drawPath(trunk);
      p.setPen(Qt::NoPen);
      for (int k = 0; k < 5; ++k)
        p.fillPath(
            Flower(QPointF(x0 + w * 0.52, y0 + h * 0.38), w * 0.18, 1, 0.3, Pi + k * 0.55 - 0.2),
            QColor(0x2A, 0x7A, 0x2A));
      break;
    }
    default:  // moonlit hills
      // Two dark ridges, the second one lower and nearer.
      ridge(0.7, 0.15, 3, 0.8, QColor(0x20, 0x28, 0x50));
      ridge(0.85, 0.1, 5, 2.0, QColor(0x10, 0x14, 0x30));
      break;
  }
}

// 11: other patterns, one of ten.
void Other(QPainter& p, const QRectF& f, const TInk& ink, double u, int picture) {
  const QPointF c = f.center();
  // Picture 10 and any value outside 1..9 take the fish scales of the default case.
  switch (picture) {
    case 1:
      // The three tartans differ only in their colour lists and the matching width lists, all
      // measured in a unit of 1.3u.
      Tartan(p, f,
             {QColor(0x10, 0x30, 0x18), QColor(0x14, 0x20, 0x50), QColor(0x08, 0x08, 0x10),
              QColor(0xC8, 0x20, 0x20), QColor(0xE8, 0xD0, 0x40)},
             {8, 6, 4, 1.5, 1}, u * 1.3);
      break;
    case 2:
      Tartan(p, f,
             {QColor(0xB0, 0x10, 0x18), QColor(0x10, 0x10, 0x14), QColor(0x14, 0x28, 0x60),
              QColor(0xF0, 0xF0, 0xF0)},
             {10, 3, 5, 1}, u * 1.3);
      break;
    case 3:
      Tartan(p, f,
             {QColor(0x2A, 0x50, 0x80), QColor(0xF2, 0xEE, 0xE0), QColor(0x2A, 0x50, 0x80),
              QColor(0xD0, 0x80, 0x20)},
             {6, 6, 2, 1}, u * 1.3);
      break;
    case 4:  // guilloche field
      p.fillRect(f, ink.Ink);
      // Three rosettes sit at 0.2, 0.5 and 0.8 of the height, each with a radius of 0.45 of the
      // width. Only the middle one uses the accent.
      for (int k = 0; k < 3; ++k)
        Guilloche(p, QPointF(c.x(), f.top() + f.height() * (0.2 + 0.3 * k)), f.width() * 0.45,
                  k == 1 ? ink.Accent : ink.Paper, 9, u * 0.35);
      break;
    case 5: {  // concentric circles, op art
      p.fillRect(f, ink.Paper);
      p.setBrush(Qt::NoBrush);
      // Rings are spaced 3.2u apart around a centre up and to the left.
      for (double r = u * 2; r < f.height(); r += u * 3.2) {
        p.setPen(QPen(ink.Ink, u * 1.4));
        p.drawEllipse(QPointF(f.left() + f.width() * 0.3, f.top() + f.height() * 0.35), r, r);
      }
      // The second set, around a centre down and to the right, is drawn in difference mode, so
      // where it crosses the first set the grey changes what lies under it and the two sets
      // interfere.
      p.setCompositionMode(QPainter::CompositionMode_Difference);
      for (double r = u * 2; r < f.height(); r += u * 3.2) {
        p.setPen(QPen(QColor(0x60, 0x60, 0x60), u * 1.4));
        p.drawEllipse(QPointF(f.right() - f.width() * 0.3, f.bottom() - f.height() * 0.35), r, r);
      }
      // Source-over is restored so any later drawing blends normally.
      p.setCompositionMode(QPainter::CompositionMode_SourceOver);
      break;
    }
    case 6: {  // hexagons
      p.fillRect(f, Mix(ink.Ink, Qt::black, 0.3));
      // Hexagons with circumradius s. Vertices at 30° + k × 60° give pointed tops, and such
      // hexagons tile with a horizontal step of s√3 and rows 1.5s apart, with every other row
      // shifted half a step.
      const double s = u * 7;
      p.setPen(QPen(ink.Accent, u * 0.7));
      Tile(f, s * std::sqrt(3.0), s * 1.5, true, [&](QPointF q, int i) {
        QPainterPath hex;
        for (int k = 0; k < 6; ++k) {
          const QPointF v(q.x() + s * std::cos(Pi / 6 + k * Pi / 3),
                          q.y() + s * std::sin(Pi / 6 + k * Pi / 3));
          if (k == 0)
            hex.moveTo(v);
          else
            hex.lineTo(v);
        }
        hex.closeSubpath();
        // Tile's index cycles through four shades from ink towards paper.
        p.setBrush(Mix(ink.Ink, ink.Paper, 0.1 * (i % 4)));
        p.drawPath(hex);
      });
      break;
    }
    case 7: {  // sunburst
      QRadialGradient g(c, f.height() * 0.7);
      g.setColorAt(0, ink.Accent);
      g.setColorAt(1, ink.Ink);
      p.fillRect(f, g);
      p.setPen(Qt::NoPen);
      // Every other slice of 36 gives eighteen 10° wedges, each faintly white. A twelve-pointed
      // star in paper is laid over them.
      for (int k = 0; k < 36; k += 2) {
        QPainterPath ray;
        ray.moveTo(c);
        ray.lineTo(c.x() + f.height() * std::cos(k * Pi / 18),
                   c.y() + f.height() * std::sin(k * Pi / 18));
        ray.lineTo(c.x() + f.height() * std::cos((k + 1) * Pi / 18),
                   c.y() + f.height() * std::sin((k + 1) * Pi / 18));
        ray.closeSubpath();
        p.fillPath(ray, QColor(255, 255, 255, 40));
      }
      p.setBrush(ink.Paper);
      p.drawPath(Star(c, f.width() * 0.2, f.width() * 0.09, 12, 0));
      break;
    }
    case 8:  // stars
      p.fillRect(f, QColor(0x10, 0x18, 0x40));
      p.setPen(Qt::NoPen);
      // When i % 3 is zero the star is large, and when i % 4 is zero it is drawn in paper instead
      // of the accent. Each star is turned 0.3 radians further than the one before.
      Tile(f, u * 14, u * 12, true, [&](QPointF q, int i) {
        p.fillPath(Star(q, u * (i % 3 ? 3.2 : 4.8), u * 1.4, 5, i * 0.3),
                   i % 4 ? ink.Accent : ink.Paper);
      });
      break;
    case 9: {  // spiral
      p.fillRect(f, ink.Paper);
      QPainterPath s;
      s.moveTo(c);
      // An Archimedean spiral: the radius grows by 1.1u per radian. 899 points at steps of 0.05
      // radians reach about 45 radians, a little over seven turns, with a final radius near 49u.
      for (int i = 1; i < 900; ++i) {
        const double a = i * 0.05, r = a * u * 1.1;
        s.lineTo(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
      }
      p.setPen(QPen(ink.Ink, u * 2.4));
      p.setBrush(Qt::NoBrush);
      p.drawPath(s);
      break;
    }
    default: {  // fish scales
      p.fillRect(f, ink.Ink);
      const double s = u * 8;
      // Rows are half a step apart and staggered, so discs of radius 0.55s overlap their
      // neighbours. i % 3 varies how light each disc's centre is.
      Tile(f, s, s * 0.5, true, [&](QPointF q, int i) {
        QRadialGradient g(q, s * 0.6);
        g.setColorAt(0, Mix(ink.Ink, ink.Paper, 0.5 + 0.1 * (i % 3)));
        g.setColorAt(1, ink.Ink);
        p.setBrush(g);
        p.setPen(QPen(ink.Accent, u * 0.5));
        p.drawEllipse(q, s * 0.55, s * 0.55);
      });
      break;
    }
  }
}

// 12: Russian folk painting: a bouquet with curls and berries in one of seven traditions.
void Russian(QPainter& p, const QRectF& f, const TInk&, double u, int picture) {
  struct TFolk {
    QColor Ground, Main, Second, Leaf;
  };
  static const std::array<TFolk, 7> folk = {{
      {QColor(0xF6, 0xF6, 0xFA), QColor(0x1A, 0x3C, 0xA0), QColor(0x5A, 0x7A, 0xD0),
       QColor(0x1A, 0x3C, 0xA0)},  // Gzhel
      {QColor(0x14, 0x10, 0x0C), QColor(0xC8, 0x18, 0x10), QColor(0xE8, 0xB0, 0x30),
       QColor(0xD8, 0xA0, 0x28)},  // Khokhloma
      {QColor(0x0C, 0x0C, 0x0C), QColor(0xE8, 0x50, 0x30), QColor(0xF0, 0xD0, 0x80),
       QColor(0x40, 0x90, 0x50)},  // Zhostovo
      {QColor(0xB8, 0x18, 0x20), QColor(0xF4, 0xE8, 0xC8), QColor(0x20, 0x20, 0x20),
       QColor(0x2E, 0x6A, 0x30)},  // Pavlovo Posad
      {QColor(0xF0, 0xE2, 0xC0), QColor(0xA8, 0x20, 0x18), QColor(0x20, 0x18, 0x10),
       QColor(0x20, 0x18, 0x10)},  // Mezen
      {QColor(0x20, 0x3C, 0x78), QColor(0xF4, 0xF4, 0xF4), QColor(0xC8, 0xD8, 0xF0),
       QColor(0xF4, 0xF4, 0xF4)},  // lace
      {QColor(0x10, 0x10, 0x10), QColor(0xE0, 0xB0, 0x40), QColor(0xC0, 0x30, 0x20),
       QColor(0x50, 0x80, 0x40)},  // Palekh
  }};
  // Pictures 1..7 take the palettes in order, and 8..10 wrap round to the first three. The back's
  // own TInk is unused: the palette alone colours this style.
  const TFolk& k = folk[static_cast<std::size_t>((picture - 1) % 7)];
  p.fillRect(f, k.Ground);
  const QPointF c = f.center();
  const double w = f.width();
  // A border of small berries.
  p.setPen(Qt::NoPen);
  // The top and bottom rows of berries use the main colour, 6u apart. The side columns start 10u
  // down and stop 8u above the bottom, which keeps them clear of the corners.
  for (double x = f.left() + u * 4; x < f.right() - u * 2; x += u * 6) {
    p.setBrush(k.Main);
    p.drawEllipse(QPointF(x, f.top() + u * 4), u * 1.6, u * 1.6);
    p.drawEllipse(QPointF(x, f.bottom() - u * 4), u * 1.6, u * 1.6);
  }
  for (double y = f.top() + u * 10; y < f.bottom() - u * 8; y += u * 6) {
    p.setBrush(k.Second);
    p.drawEllipse(QPointF(f.left() + u * 4, y), u * 1.3, u * 1.3);
    p.drawEllipse(QPointF(f.right() - u * 4, y), u * 1.3, u * 1.3);
  }
  // Curling stems from the centre to the corners.
  p.setBrush(Qt::NoBrush);
  // One stem group for each diagonal: 45°, 135°, 225° and 315°.
  for (int q = 0; q < 4; ++q) {
    const double a = Pi / 4 + q * Pi / 2;
    // Two Curl stems per diagonal, turned 0.35 radians either way, the second one mirrored.
    for (int s = 0; s < 2; ++s) {
      p.setPen(QPen(k.Leaf, u * 1.2, Qt::SolidLine, Qt::RoundCap));
      p.drawPath(Curl(c, w * 0.42, a + (s ? 0.35 : -0.35), s == 1));
    }
    // The tip takes 0.36 of the width across but 0.5 of the width down, so the bouquet stretches
    // to fill the taller field. A five-petal flower with a berry sits there.
    const QPointF tip(c.x() + w * 0.36 * std::cos(a), c.y() + w * 0.5 * std::sin(a));
    p.setPen(Qt::NoPen);
    p.fillPath(Flower(tip, w * 0.09, 5, 0.9, a), k.Second);
    p.setBrush(k.Main);
    p.drawEllipse(tip, w * 0.035, w * 0.035);
    // Leaves along the stem.
    for (int l = 1; l <= 2; ++l) {
      // Leaves sit at one and two steps out along the same diagonal, turned across the stem.
      const QPointF at(c.x() + w * 0.15 * l * std::cos(a), c.y() + w * 0.2 * l * std::sin(a));
      p.fillPath(Flower(at, w * 0.07, 2, 0.45, a + Pi / 2), k.Leaf);
    }
  }
  // The central flower.
  p.fillPath(Flower(c, w * 0.22, 8, 0.9, 0), k.Main);
  // The inner flower is turned π/8, half the spacing of eight petals, so its petals fall between
  // the outer ones.
  p.fillPath(Flower(c, w * 0.14, 8, 0.8, Pi / 8), k.Second);
  p.setBrush(k.Main);
  p.drawEllipse(c, w * 0.05, w * 0.05);
  // Berries around it.
  for (int b = 0; b < 12; ++b) {
    // Twelve berries, every 30° from an offset of 0.2 radians, at 0.3 of the width, alternating
    // the two colours.
    const double a = b * Pi / 6 + 0.2;
    p.setBrush(b % 2 ? k.Main : k.Second);
    p.drawEllipse(QPointF(c.x() + w * 0.3 * std::cos(a), c.y() + w * 0.3 * std::sin(a)), u * 2.2,
                  u * 2.2);
  }
}

}  // namespace dorvessa

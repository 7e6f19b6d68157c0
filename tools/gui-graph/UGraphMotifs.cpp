/*
 * Draws each dialog emblem in a 100x100 unit square. DrawMotif translates and scales the painter
 * onto the requested box, then dispatches on the motif to one private drawer, which receives t in
 * 0..1 as the phase of the loop. The drawers share Gold and Cream, which fill with the gold
 * gradient or Mist and outline in one dark violet. Each drawer paints back to front, so later
 * shapes cover earlier ones.
 */
#include "UGraphMotifs.h"

#include <cmath>
#include <numbers>

#include <QPainterPath>

#include "UGraphKit.h"

namespace dorvessa::graph {

using namespace dorvessa::pictures;

namespace {

constexpr double Pi = std::numbers::pi;
const QColor Outline(0x24, 0x04, 0x40);

// Gold shapes on the 100x100 motif square.
void Gold(QPainter& p, const QPainterPath& path, double outline = 3) {
  p.setPen(QPen(Outline, outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(GoldGradient(path.boundingRect()));
  p.drawPath(path);
}
void Cream(QPainter& p, const QPainterPath& path) {
  p.setPen(QPen(Outline, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Purple::Mist);
  p.drawPath(path);
}
void Line(QPainter& p, const QPointF& a, const QPointF& b, double w, const QColor& c) {
  p.setPen(QPen(c, w, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(a, b);
}

void Account(QPainter& p, double t) {
  QPainterPath bust;
  bust.addEllipse(QPointF(44, 34), 16, 17);
  QPainterPath body;
  body.moveTo(14, 88);
  body.cubicTo(14, 58, 74, 58, 74, 88);
  body.closeSubpath();
  // The head ellipse and body arch are united so that a single outline surrounds both. The key
  // then pivots on the shoulder at (74, 56), swinging ±18 degrees once per loop.
  Gold(p, body.united(bust));
  // A key swinging on the shoulder.
  p.save();
  p.translate(74, 56);
  p.rotate(18 * std::sin(2 * Pi * t));
  QPainterPath key;
  key.addEllipse(QPointF(0, 0), 9, 9);
  key.addRect(QRectF(-2.5, 8, 5, 26));
  key.addRect(QRectF(2, 26, 7, 4));
  key.addRect(QRectF(2, 19, 5, 4));
  // simplified merges the ring, shaft and two bits into one outline. The purple dot drawn next
  // sits at the pivot as the ring's hole.
  Cream(p, key.simplified());
  p.setBrush(Purple::Base);
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(0, 0), 3.5, 3.5);
  p.restore();
}

void Gift(QPainter& p, double t) {
  // Negative halves of the sine are clamped to 0. The lid therefore rises up to 6 units in the
  // first half of the loop, peaking at t = 0.25, and rests in the second half. The lid, its ribbon
  // and the bow all move by this lift.
  const double lift = 6 * std::max(0.0, std::sin(2 * Pi * t));
  QPainterPath box;
  box.addRect(QRectF(20, 48, 60, 40));
  Gold(p, box);
  QPainterPath lid;
  lid.addRect(QRectF(15, 36 - lift, 70, 14));
  Gold(p, lid);
  // The ribbon is filled after the box and lid, so it lies over their gold but not over their
  // outlines' ends.
  p.fillRect(QRectF(45, 48, 10, 40), Purple::Orchid);
  p.fillRect(QRectF(45, 36 - lift, 10, 14), Purple::Orchid);
  QPainterPath bow;
  bow.moveTo(50, 34 - lift);
  bow.cubicTo(30, 10 - lift, 22, 34 - lift, 50, 34 - lift);
  bow.cubicTo(78, 34 - lift, 70, 10 - lift, 50, 34 - lift);
  p.setPen(QPen(Outline, 2.5));
  p.setBrush(Purple::Orchid);
  p.drawPath(bow);
}

void Counter(QPainter& p, double t) {
  const QFont font = SansFont(34);
  for (int drum = 0; drum < 3; ++drum) {
    const QRectF r(8 + drum * 29, 26, 26, 48);
    QPainterPath frame;
    frame.addRoundedRect(r, 4, 4);
    Gold(p, frame, 2.5);
    const QRectF window = r.adjusted(4, 5, -4, -5);
    p.save();
    p.setClipRect(window);
    p.fillRect(window, Purple::Mist);
    // The right drum turns once per loop; the middle one moves on as it passes from 9 to 0,
    // like an odometer's; the left one stays.
    const double turns = drum == 2 ? 10 * t : drum == 1 ? 3 + std::max(0.0, 10 * t - 9) : 1;
    const double base = std::floor(turns), frac = turns - base;
    p.setFont(font);
    p.setPen(Purple::Dark);
    // Two digits, base and base + 1 (mod 10), are stacked one window height apart and shifted up
    // by frac of that height. The clip shows only the rolling band. At frac 0 only the first digit
    // is visible.
    for (int k = 0; k < 2; ++k) {
      const int digit = (static_cast<int>(base) + k) % 10;
      const QRectF cell(window.left(), window.top() - (frac - k) * window.height(), window.width(),
                        window.height());
      p.drawText(cell, Qt::AlignCenter, QString::number(digit));
    }
    // The top and bottom edges are darkened over the digits so the window reads as a curved drum.
    QLinearGradient shade(window.topLeft(), window.bottomLeft());
    shade.setColorAt(0.0, QColor(0x30, 0x00, 0x50, 120));
    shade.setColorAt(0.35, QColor(0, 0, 0, 0));
    shade.setColorAt(0.65, QColor(0, 0, 0, 0));
    shade.setColorAt(1.0, QColor(0x30, 0x00, 0x50, 120));
    p.fillRect(window, shade);
    p.restore();
  }
}

void Chat(QPainter& p, double t) {
  QPainterPath back;
  back.addRoundedRect(QRectF(36, 14, 56, 38), 14, 14);
  back.moveTo(76, 50);
  back.lineTo(84, 64);
  back.lineTo(64, 50);
  // simplified merges the rounded bubble and its triangular tail into one outline. The back bubble
  // is drawn first so the front one overlaps it.
  Cream(p, back.simplified());
  QPainterPath front;
  front.addRoundedRect(QRectF(8, 38, 62, 42), 15, 15);
  front.moveTo(20, 78);
  front.lineTo(14, 94);
  front.lineTo(36, 78);
  Gold(p, front.simplified());
  // Typing dots light up one after another.
  const int lit = static_cast<int>(t * 4) % 4;
  for (int k = 0; k < 3; ++k) {
    p.setPen(Qt::NoPen);
    p.setBrush(k < lit ? Purple::Base : QColor(0x8A, 0x5E, 0x12, 120));
    p.drawEllipse(QPointF(24 + k * 15, 59), 5, 5);
  }
}

void Book(QPainter& p, double t) {
  QPainterPath cover;
  cover.moveTo(50, 30);
  cover.cubicTo(36, 22, 18, 22, 6, 28);
  cover.lineTo(6, 82);
  cover.cubicTo(18, 76, 36, 76, 50, 84);
  cover.cubicTo(64, 76, 82, 76, 94, 82);
  cover.lineTo(94, 28);
  cover.cubicTo(82, 22, 64, 22, 50, 30);
  Gold(p, cover);
  // Three lines are drawn on each page, mirrored about the spine at x = 50. The turning page is
  // drawn afterward and covers them as it passes.
  for (int side = -1; side <= 1; side += 2)
    for (int k = 0; k < 4; ++k)
      Line(p, QPointF(50 + side * 10, 40 + k * 9), QPointF(50 + side * 36, 38 + k * 9), 2,
           QColor(0x5A, 0x2A, 0x10, 160));
  // The turning page: its free edge swings from right to left.
  const double edge = 50 + 40 * std::cos(Pi * t);
  QPainterPath page;
  page.moveTo(50, 30);
  page.cubicTo(50 + (edge - 50) * 0.5, 20, edge, 22, edge, 26);
  page.lineTo(edge, 78);
  page.cubicTo(edge, 74, 50 + (edge - 50) * 0.5, 72, 50, 84);
  page.closeSubpath();
  Cream(p, page);
}

void Gear(QPainter& p, double t) {
  p.save();
  p.translate(50, 50);
  // The rotation is 360 / 8 * t * 2 = 90t degrees, two tooth pitches per loop. Because the eight
  // teeth repeat every 45 degrees, the gear at t = 1 looks the same as at t = 0.
  p.rotate(360.0 / 8 * t * 2);
  QPainterPath gear;
  for (int k = 0; k < 8; ++k) {
    QPainterPath tooth;
    tooth.addRoundedRect(QRectF(-7, -44, 14, 20), 3, 3);
    // Each tooth is rotated by 45k about the centre and united in turn. The disc is added and
    // simplified before the 12-unit hub hole is cut out.
    gear = gear.united(QTransform().rotate(45.0 * k).map(tooth));
  }
  gear.addEllipse(QPointF(0, 0), 32, 32);
  gear = gear.simplified();
  QPainterPath hole;
  hole.addEllipse(QPointF(0, 0), 12, 12);
  Gold(p, gear.subtracted(hole));
  p.restore();
}

void Passport(QPainter& p, double t) {
  QPainterPath book;
  book.addRoundedRect(QRectF(18, 8, 64, 84), 6, 6);
  Gold(p, book);
  const QRectF globe(32, 24, 36, 36);
  p.setPen(QPen(Outline, 2.5));
  p.setBrush(Purple::Mist);
  p.drawEllipse(globe);
  p.save();
  QPainterPath clip;
  clip.addEllipse(globe);
  p.setClipPath(clip);
  p.setPen(QPen(Purple::Base, 2));
  p.setBrush(Qt::NoBrush);
  for (int k = 0; k < 3; ++k) {
    // Three meridians, a third of a loop apart, each have width 36 sin(pi * phase), growing from 0
    // to 36 and back. The clip keeps their strokes inside the globe.
    const double phase = std::fmod(t + k / 3.0, 1.0);
    const double w = 36 * std::sin(Pi * phase);
    p.drawEllipse(QRectF(50 - w / 2, 24, w, 36));
  }
  p.drawLine(QPointF(32, 42), QPointF(68, 42));
  p.restore();
  for (int k = 0; k < 2; ++k) Line(p, QPointF(32, 72 + k * 9), QPointF(68, 72 + k * 9), 3, Outline);
}

void Speed(QPainter& p, double t) {
  // x swings between 2 and 34 once per loop, carrying the card with it. The trailing speed lines
  // get shorter (22, 16, 10) and fainter (alpha 200, 160, 120) down the card.
  const double x = 18 + 16 * std::sin(2 * Pi * t);
  for (int k = 0; k < 3; ++k) {
    const double y = 34 + k * 16;
    Line(p, QPointF(x - 6 - k * 4, y), QPointF(x - 28 + k * 2, y), 4,
         QColor(0xFF, 0xE9, 0xA8, 200 - k * 40));
  }
  p.save();
  p.translate(x + 30, 52);
  p.rotate(12);
  QPainterPath card;
  card.addRoundedRect(QRectF(-20, -30, 40, 58), 5, 5);
  Cream(p, card);
  p.setPen(QPen(Outline, 1.5));
  p.setBrush(QColor(0xC0, 0x10, 0x30));
  p.drawPath(SuitPath(TSuit::Hearts, QRectF(-11, -11, 22, 22)));
  p.restore();
}

void Stats(QPainter& p, double t) {
  Line(p, QPointF(10, 88), QPointF(92, 88), 4, Outline);
  for (int k = 0; k < 4; ++k) {
    // Bar k has a base height of 26 + 18k (26, 44, 62 or 80) and swings ±10. The bars' phases are
    // 0.22 of a loop apart, so they rise one after another rather than together.
    const double h = 26 + 18 * k + 10 * std::sin(2 * Pi * (t + k * 0.22));
    QPainterPath bar;
    bar.addRect(QRectF(14 + k * 20, 86 - h, 14, h));
    Gold(p, bar, 2.5);
  }
}

void Heart(QPainter& p, double t) {
  // sin(4 pi t) peaks twice per loop. The negative halves are clamped to 0 and the positive ones
  // squared. The heart therefore swells up to 12% in short pulses at t = 0.125 and 0.625, and
  // rests at full size 1 in between.
  const double beat = 1 + 0.12 * std::pow(std::max(0.0, std::sin(4 * Pi * t)), 2);
  p.save();
  p.translate(50, 52);
  p.scale(beat, beat);
  QPainterPath heart = SuitPath(TSuit::Hearts, QRectF(-38, -38, 76, 76));
  p.setPen(QPen(Outline, 3));
  QRadialGradient g(QPointF(-12, -14), 60);
  g.setColorAt(0.0, QColor(0xFF, 0xB0, 0xE8));
  g.setColorAt(0.5, Purple::Orchid);
  g.setColorAt(1.0, QColor(0x90, 0x10, 0x70));
  p.setBrush(g);
  p.drawPath(heart);
  p.restore();
}

void Cup(QPainter& p, double t) {
  QPainterPath cup;
  cup.moveTo(26, 12);
  cup.lineTo(74, 12);
  cup.cubicTo(74, 48, 62, 58, 50, 60);
  cup.cubicTo(38, 58, 26, 48, 26, 12);
  cup.addRect(QRectF(45, 58, 10, 16));
  cup.addRoundedRect(QRectF(30, 74, 40, 12), 3, 3);
  QPainterPath handles;
  handles.addEllipse(QRectF(12, 16, 20, 24));
  handles.addEllipse(QRectF(68, 16, 20, 24));
  QPainterPath holes;
  holes.addEllipse(QRectF(17, 21, 10, 14));
  holes.addEllipse(QRectF(73, 21, 10, 14));
  // The handles become rings when the inner ellipses are subtracted. They are then united with the
  // simplified bowl, stem and foot, so one outline covers the whole cup.
  Gold(p, cup.simplified().united(handles.subtracted(holes)));
  const double a = 2 * Pi * t;
  // The glint circles an ellipse of 8 by 4 units around (40, 28) once per loop. Its size pulses
  // between 6 and 10 twice per loop.
  Glint(p, QPointF(40 + 8 * std::cos(a), 28 + 4 * std::sin(a)), 6 + 4 * std::fabs(std::sin(a * 2)));
}

void World(QPainter& p, double t) {
  const QRectF globe(12, 12, 76, 76);
  QRadialGradient sea(QPointF(38, 34), 60);
  sea.setColorAt(0.0, Purple::Mist);
  sea.setColorAt(1.0, Purple::Lilac);
  p.setPen(QPen(Outline, 3));
  p.setBrush(sea);
  p.drawEllipse(globe);
  p.save();
  QPainterPath clip;
  clip.addEllipse(globe);
  p.setClipPath(clip);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Palette::GoldDark, 2.5));
  for (int k = 0; k < 4; ++k) {
    // Four meridians, a quarter of a loop apart, sweep across the clipped globe in the same way as
    // the passport's three.
    const double phase = std::fmod(t + k / 4.0, 1.0);
    const double w = 76 * std::sin(Pi * phase);
    p.drawEllipse(QRectF(50 - w / 2, 12, w, 76));
  }
  for (double y : {31.0, 50.0, 69.0}) {
    // Each parallel is cut to the globe's circle of radius 38 about (50, 50). Its half width is
    // sqrt(38² - (y - 50)²); for y = 31 that is sqrt(1444 - 361) ≈ 32.9.
    const double half = std::sqrt(38 * 38 - (y - 50) * (y - 50));
    p.drawLine(QPointF(50 - half, y), QPointF(50 + half, y));
  }
  p.restore();
}

void Star(QPainter& p, double t) {
  p.setPen(Qt::NoPen);
  p.setBrush(Palette::Gold);
  // Seven leaves per side, rotated from 155 down to 53 degrees in 17-degree steps, sit 40 units
  // out from (50, 52). Mirroring the angle for the second side makes the two halves of the laurel.
  for (int i = 0; i < 7; ++i)
    for (int side = 0; side < 2; ++side) {
      p.save();
      p.translate(50, 52);
      p.rotate((side == 0 ? 1 : -1) * (155 - i * 17.0));
      p.drawEllipse(QPointF(0, 40), 4, 8);
      p.restore();
    }
  p.save();
  p.translate(50, 50);
  // The star turns 72t degrees, so it makes a fifth of a turn over the loop.
  p.rotate(72 * t);
  Gold(p, StarPath(QPointF(0, 0), 30, 13));
  p.restore();
}

void Hourglass(QPainter& p, double t) {
  p.save();
  p.translate(50, 50);
  // The glass turns over in the last tenth of the loop.
  if (t > 0.9) p.rotate(180 * (t - 0.9) / 0.1);
  QPainterPath glass;
  glass.moveTo(-24, -36);
  glass.lineTo(24, -36);
  glass.cubicTo(24, -10, 4, -6, 4, 0);
  glass.cubicTo(4, 6, 24, 10, 24, 36);
  glass.lineTo(-24, 36);
  glass.cubicTo(-24, 10, -4, 6, -4, 0);
  glass.cubicTo(-4, -6, -24, -10, -24, -36);
  Cream(p, glass);
  // fall runs from 0 to 1 over the first 0.9 of the loop. The upper band's top sinks toward the
  // neck while the lower band rises from the base. The thin centre stream shows throughout. The
  // clip to the glass shapes the rectangles into bulbs.
  const double fall = std::min(1.0, t / 0.9);
  p.setClipPath(glass);
  p.setPen(Qt::NoPen);
  p.setBrush(Palette::Gold);
  p.drawRect(QRectF(-26, -36 + 34 * fall, 52, 34 * (1 - fall)));
  p.drawRect(QRectF(-26, 36 - 34 * fall, 52, 34 * fall));
  p.drawRect(QRectF(-1.5, 0, 3, 36));
  // Clipping is switched off so the two gold caps can extend past the glass's sides.
  p.setClipping(false);
  p.setBrush(GoldGradient(QRectF(-32, -44, 64, 88)));
  p.setPen(QPen(Outline, 2.5));
  p.drawRoundedRect(QRectF(-32, -44, 64, 9), 3, 3);
  p.drawRoundedRect(QRectF(-32, 35, 64, 9), 3, 3);
  p.restore();
}

void Radio(QPainter& p, double t) {
  // Waves leave the note one after another.
  p.setBrush(Qt::NoBrush);
  for (int k = 0; k < 3; ++k) {
    const double phase = std::fmod(t + k / 3.0, 1.0);
    const double r = 14 + 30 * phase;
    p.setPen(QPen(QColor(0xFF, 0xE9, 0xA8, static_cast<int>(230 * (1 - phase))), 4, Qt::SolidLine,
                  Qt::RoundCap));
    // Qt arc angles are in sixteenths of a degree. The arc spans 100 degrees centred on the
    // rightward direction from (56, 40). Each wave's radius grows from 14 to 44 while its alpha
    // fades from 230 to 0.
    p.drawArc(QRectF(56 - r, 40 - r, 2 * r, 2 * r), -50 * 16, 100 * 16);
  }
  QPainterPath note;
  note.addEllipse(QRectF(14, 66, 26, 20));
  note.addRect(QRectF(34, 18, 6, 58));
  note.moveTo(34, 18);
  note.cubicTo(50, 22, 58, 34, 52, 48);
  note.cubicTo(52, 38, 46, 32, 40, 32);
  note.lineTo(40, 18);
  Gold(p, note.simplified());
}

}  // namespace

// Maps the 100x100 unit space onto box, so in a 48x48 icon cell each unit is 0.48 px. A box that
// is not square stretches the motif.
void DrawMotif(QPainter& p, TMotif motif, const QRectF& box, double t) {
  p.save();
  p.translate(box.topLeft());
  p.scale(box.width() / 100.0, box.height() / 100.0);
  switch (motif) {
    case TMotif::Account:
      Account(p, t);
      break;
    case TMotif::Adv:
      Gift(p, t);
      break;
    case TMotif::Count:
      Counter(p, t);
      break;
    case TMotif::Chat:
      Chat(p, t);
      break;
    case TMotif::History:
      Book(p, t);
      break;
    case TMotif::Options:
      Gear(p, t);
      break;
    case TMotif::Passport:
      Passport(p, t);
      break;
    case TMotif::Speed:
      Speed(p, t);
      break;
    case TMotif::Stats:
      Stats(p, t);
      break;
    case TMotif::Thanks:
      Heart(p, t);
      break;
    case TMotif::Tourney:
      Cup(p, t);
      break;
    case TMotif::World:
      World(p, t);
      break;
    case TMotif::Star:
      Star(p, t);
      break;
    case TMotif::Hourglass:
      Hourglass(p, t);
      break;
    case TMotif::Radio:
      Radio(p, t);
      break;
  }
  p.restore();
}

}  // namespace dorvessa::graph

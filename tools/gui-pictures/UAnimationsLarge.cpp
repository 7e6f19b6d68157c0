// The larger animations. Results window (200x150): "GEndBest" a trophy rising into fireworks
// and "GEndGood" a medal swinging to rest (both run once and hold a finished picture from
// frame 22 on, since the window stops them on frame 24 or 25), "GEndBads" rain over a lonely
// card (looping). Menu screen (160x200): "GifMenu1" cards dealt from a deck to four seats,
// "GifMenu2" the four suits on a turning carousel.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "UPictureFamilies.h"
#include "UPictureKit.h"

namespace dorvessa::pictures {

namespace {

// AnimationFrames hands these drawings the frame index itself, not a fraction of the loop.
constexpr double Pi = std::numbers::pi;
constexpr int EndW = 200, EndH = 150, MenuW = 160, MenuH = 200;

// The corner radius is 12% of the card's width. A back ignores the suit and shows a translucent
// eight-point star; a face shows the suit at 55% of the width.
void Card(QPainter& p, const QRectF& r, TSuit suit, bool back = false) {
  QPainterPath shape;
  shape.addRoundedRect(r, r.width() * 0.12, r.width() * 0.12);
  SoftShadow(p, shape, QPointF(1.5, 1.5), 1.5, 70);
  p.setPen(QPen(QColor(0x30, 0x28, 0x20), 1));
  p.setBrush(back ? Palette::Wine : Palette::Cream);
  p.drawPath(shape);
  p.setPen(Qt::NoPen);
  if (back) {
    p.setBrush(QColor(0xE8, 0xB8, 0x4A, 160));
    p.drawPath(StarPath(r.center(), r.width() * 0.3, r.width() * 0.12, 8));
    return;
  }
  p.setBrush(SuitColour(suit));
  const double s = r.width() * 0.55;
  p.drawPath(SuitPath(suit, QRectF(r.center().x() - s / 2, r.center().y() - s / 2, s, s)));
}

// There are 12 rays, 30 degrees apart. Each runs from 55% of the radius out to the tip and ends in
// a 2-pixel dot. fade sets the alpha of both.
void Burst(QPainter& p, const QPointF& c, double radius, const QColor& colour, double fade) {
  for (int i = 0; i < 12; ++i) {
    const double a = i * Pi / 6;
    const QPointF tip(c.x() + radius * std::cos(a), c.y() + radius * std::sin(a));
    QColor col = colour;
    col.setAlphaF(static_cast<float>(fade));
    p.setPen(QPen(col, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(c.x() + radius * 0.55 * std::cos(a), c.y() + radius * 0.55 * std::sin(a)),
               tip);
    p.setPen(Qt::NoPen);
    p.setBrush(Lighter(col, 0.5));
    p.drawEllipse(tip, 2, 2);
  }
}

// The drawing lies above the base point: the cup's rim is at −70 and the foot ends at 0. So base
// marks the bottom of the plinth, and scale grows the trophy upward from it.
void Trophy(QPainter& p, const QPointF& base, double scale) {
  p.save();
  p.translate(base);
  p.scale(scale, scale);
  QLinearGradient gold(-22, 0, 22, 0);
  gold.setColorAt(0.0, Palette::GoldDark);
  gold.setColorAt(0.4, Palette::GoldLight);
  gold.setColorAt(1.0, Palette::GoldDark);
  p.setPen(QPen(QColor(0x6A, 0x44, 0x08), 1.2));
  p.setBrush(gold);
  QPainterPath cup;
  cup.moveTo(-22, -70);
  cup.lineTo(22, -70);
  cup.cubicTo(22, -38, 10, -30, 0, -30);
  cup.cubicTo(-10, -30, -22, -38, -22, -70);
  p.drawPath(cup);
  p.drawRect(QRectF(-4, -30, 8, 14));
  p.drawRoundedRect(QRectF(-16, -16, 32, 8), 2, 2);
  p.setBrush(Palette::Wine);
  p.drawRect(QRectF(-13, -8, 26, 8));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Palette::Gold, 4));
  p.drawArc(QRectF(-34, -66, 18, 22), 90 * 16, 180 * 16);
  p.drawArc(QRectF(16, -66, 18, 22), -90 * 16, 180 * 16);
  p.setPen(QPen(Palette::WineDark, 1));
  p.setBrush(SuitColour(TSuit::Hearts));
  p.drawPath(SuitPath(TSuit::Hearts, QRectF(-8, -64, 16, 16)));
  p.restore();
}

// rise reaches 1 at frame 18, and ease-out slows the end. At frame 0 the base is at y = 210 with
// scale 0.7, so the 49-pixel-tall trophy is entirely below the 150-pixel frame. By frame 18 it
// stands at y = 142, scaled 1.15.
void Best(QPainter& p, int frame) {
  const double rise = std::min(1.0, frame / 18.0);
  const double ease = 1 - (1 - rise) * (1 - rise);
  Trophy(p, QPointF(100, 150 - 8 * ease + (1 - ease) * 60), 0.7 + 0.45 * ease);
  if (frame < 16) return;
  const QPointF centres[3] = {{40, 40}, {160, 36}, {100, 22}};
  const QColor colours[3] = {QColor(0xFF, 0x50, 0x50), QColor(0x50, 0xC0, 0xFF),
                             QColor(0xFF, 0xD0, 0x30)};
  for (int i = 0; i < 3; ++i) {
    // The bursts start at frames 16, 18 and 20. Each grows over 5 frames from radius 10 to 26, so
    // the last one is full size at frame 25.
    const int age = frame - 16 - 2 * i;
    if (age < 0) continue;
    const double grow = std::min(1.0, age / 5.0);
    Burst(p, centres[i], 10 + 16 * grow, colours[i], 1.0);
  }
}

void Good(QPainter& p, int frame) {
  // The swing decays as e^(−frame/7): 28 degrees at frame 0, about 10.3 at frame 7. From frame 22
  // the factor is 0, so the medal hangs straight. The ribbon pivots at (100, 6), with the medal's
  // centre 100 pixels below the pivot.
  const double amplitude = 28 * std::exp(-frame / 7.0) * (frame >= 22 ? 0 : 1);
  const double angle = amplitude * std::cos(frame * 0.9);
  p.save();
  p.translate(100, 6);
  p.rotate(angle);
  p.setPen(QPen(Palette::WineDark, 1));
  p.setBrush(Palette::Wine);
  p.drawRect(QRectF(-8, 0, 16, 70));
  p.fillRect(QRectF(-2, 0, 4, 70), Palette::Gold);
  QPainterPath disc;
  disc.addEllipse(QPointF(0, 100), 34, 34);
  SoftShadow(p, disc, QPointF(2, 2), 2, 90);
  GlossBall(p, QRectF(-34, 66, 68, 68), Palette::Gold);
  p.setPen(QPen(Palette::GoldDark, 2));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(0, 100), 26, 26);
  p.setPen(Qt::NoPen);
  p.setBrush(Palette::Wine);
  p.drawPath(StarPath(QPointF(0, 100), 18, 7.5));
  p.restore();
  for (int i = 0; i < 4; ++i) {
    // Each of the four stars twinkles with max(0, sin((frame + 5i)·0.5)), shrinking to nothing
    // while the sine is negative. Their x positions are 30, 77, 124 and 171, and their y
    // alternates between 30 and 110.
    const double s = std::max(0.0, std::sin((frame + i * 5) * 0.5));
    p.setPen(QPen(Palette::GoldDark, 0.8));
    p.setBrush(Palette::Gold);
    p.drawPath(StarPath(QPointF(30 + i * 47, 30 + (i % 2) * 80), 7 * s, 2.6 * s, 4));
  }
}

void Bads(QPainter& p, int frame) {
  Card(p, QRectF(82, 84, 36, 50), TSuit::Spades);
  // The cloud.
  p.setPen(QPen(QColor(0x50, 0x58, 0x68), 1));
  p.setBrush(QColor(0x90, 0x98, 0xA8));
  QPainterPath cloud;
  for (QRectF r : {QRectF(56, 18, 40, 30), QRectF(80, 8, 48, 40), QRectF(112, 20, 36, 28),
                   QRectF(64, 30, 80, 22)})
    cloud.addEllipse(r);
  // simplified() merges the overlapping ellipses into one outline, so the pen draws no seams
  // inside the cloud.
  p.drawPath(cloud.simplified());
  // Drops fall a fixed distance per frame and wrap, so the loop is seamless.
  p.setPen(QPen(QColor(0x40, 0x70, 0xD0), 2, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < 9; ++i) {
    const double x = 66 + i * 9;
    // Each drop moves 8 pixels a frame within a 96-pixel range. Twelve frames make 96 pixels, so
    // frame 12 would equal frame 0. For example, drop 1 at frame 11 is at (8·11 + 29) mod 96 = 21,
    // so y = 73.
    const double y = 52 + std::fmod(frame * 8.0 + i * 29, 96.0);
    p.drawLine(QPointF(x, y), QPointF(x - 2, y + 7));
  }
}

void Deal(QPainter& p, int frame) {
  const QPointF deck(80, 100);
  const QPointF seats[4] = {{30, 40}, {130, 40}, {130, 165}, {30, 165}};
  const TSuit suits[4] = {TSuit::Hearts, TSuit::Clubs, TSuit::Diamonds, TSuit::Spades};
  // The 24 frames are 4 seats of 6 steps each. Seats before the current one already hold their
  // card, and at frame 0 all seats are empty again.
  const int seat = (frame / 6) % 4, step = frame % 6;
  for (int i = 0; i < 4; ++i) {
    const bool dealt = i < seat;
    if (dealt) Card(p, QRectF(seats[i].x() - 15, seats[i].y() - 21, 30, 42), suits[i]);
  }
  // The deck is four backs offset by one pixel each, drawn from k = 3 down so the least-offset
  // back lies on top.
  for (int k = 3; k >= 0; --k)
    Card(p, QRectF(deck.x() - 15 - k, deck.y() - 21 - k, 30, 42), suits[0], true);
  // u runs 1/6 to 1, so the last step lands exactly on the seat. The card lifts 30·sin(πu) along
  // the way, turns once, and shows its back until halfway.
  const double u = (step + 1) / 6.0;
  const QPointF target = seats[seat];
  const QPointF pos = deck + (target - deck) * u - QPointF(0, 30 * std::sin(Pi * u));
  p.save();
  p.translate(pos);
  p.rotate(360 * u);
  Card(p, QRectF(-15, -21, 30, 42), suits[seat], u < 0.5);
  p.restore();
}

void Carousel(QPainter& p, int frame) {
  const TSuit suits[4] = {TSuit::Hearts, TSuit::Clubs, TSuit::Diamonds, TSuit::Spades};
  struct TItem {
    double depth;
    int index;
  };
  std::vector<TItem> items;
  // depth is the sine of each item's angle. Sorting it ascending draws the higher, smaller items
  // first, so the lower, larger ones in front cover them.
  for (int i = 0; i < 4; ++i) items.push_back({std::sin(2 * Pi * (frame / 24.0 + i / 4.0)), i});
  std::sort(items.begin(), items.end(),
            [](const TItem& a, const TItem& b) { return a.depth < b.depth; });
  p.setPen(QPen(Palette::Gold, 2));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(80, 110), 46, 16);
  for (const TItem& item : items) {
    const double a = 2 * Pi * (frame / 24.0 + item.index / 4.0);
    // Depth −1 to 1 maps to sizes 34 to 50 and to y 84 to 116. The symbol's bottom sits on its
    // point. At frame 0, item 1 is at depth 1, full size, at x = 80.
    const double size = 34 + 16 * (item.depth + 1) / 2;
    const QPointF c(80 + 46 * std::cos(a), 100 + 16 * item.depth);
    const QRectF r(c.x() - size / 2, c.y() - size, size, size);
    QPainterPath path = SuitPath(suits[item.index], r);
    SoftShadow(p, path, QPointF(2, 3), 2, 60);
    QLinearGradient g(r.topLeft(), r.bottomRight());
    // Black suits turn silver on the dark ground.
    const bool red = item.index % 2 == 0;
    g.setColorAt(0.0,
                 red ? Lighter(SuitColour(suits[item.index]), 0.45) : QColor(0xE4, 0xE8, 0xF0));
    g.setColorAt(1.0, red ? SuitColour(suits[item.index]) : QColor(0x60, 0x64, 0x70));
    p.setPen(QPen(Palette::GoldDark, 1.2));
    p.setBrush(g);
    p.drawPath(path);
  }
  FancyText(p, QStringLiteral("4"), DecorFont(44), QRectF(50, 130, 60, 60), Palette::GoldLight,
            Palette::Gold, Palette::WineDark, 2);
}

}  // namespace

// The frame counts are 30, 30, 12, 24 and 24. The 12 frames of "GEndBads" match the rain's
// 96-pixel wrap at 8 pixels a frame. The 24 frames of the menu animations match Deal's 4 × 6 steps
// and Carousel's frame / 24 turn.
void DrawLargeAnimations(TPictureSink& sink) {
  const QColor night(0x10, 0x18, 0x40), dusk(0x40, 0x28, 0x60);
  sink.Gif("GEndBest", AnimationFrames(30, EndW, EndH, night, dusk, Best), 90);
  sink.Gif(
      "GEndGood",
      AnimationFrames(30, EndW, EndH, QColor(0xFF, 0xF8, 0xE8), QColor(0xE8, 0xD4, 0xA8), Good),
      90);
  sink.Gif(
      "GEndBads",
      AnimationFrames(12, EndW, EndH, QColor(0xB8, 0xC4, 0xD4), QColor(0x70, 0x80, 0x98), Bads),
      80);
  sink.Gif(
      "GifMenu1",
      AnimationFrames(24, MenuW, MenuH, Lighter(Palette::Cloth, 0.1), Palette::ClothDark, Deal),
      90);
  sink.Gif("GifMenu2",
           AnimationFrames(24, MenuW, MenuH, Palette::Navy, Darker(Palette::Navy, 0.6), Carousel),
           90);
}

}  // namespace dorvessa::pictures

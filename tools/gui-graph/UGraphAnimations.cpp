// The moving pictures: the dialogs' 48x48 icon strips (a purple medallion whose gold emblem
// moves, with a glint running round the rim; see-through round the medallion, as the dialog
// lays its own background under each frame), the firework "GTouch" (a burst of gold, orchid
// and lilac sparks that rises, opens and fades; see-through), the purple mode animations
// "GifA".."GifG" (the motifs of the own "GClub" animations on a purple stage) and the game
// information window's counter "GGenCount".

#include <cmath>
#include <numbers>

#include "UGraphContents.h"
#include "UGraphFamilies.h"
#include "UGraphKit.h"
#include "UGraphMotifs.h"
#include "UPictureFamilies.h"

namespace dorvessa::graph {

using namespace dorvessa::pictures;

namespace {

constexpr double Pi = std::numbers::pi;

QImage IconStrip(TMotif motif) {
  QImage strip = NewCanvas(IconSize * IconFrames, IconSize);
  QPainter p(&strip);
  Prepare(p);
  for (int i = 0; i < IconFrames; ++i) {
    const double t = static_cast<double>(i) / IconFrames;
    p.save();
    p.translate(i * IconSize, 0);
    p.setClipRect(QRectF(0, 0, IconSize, IconSize));
    const QRectF disc(2, 1, 44, 44);
    QPainterPath shape;
    shape.addEllipse(disc);
    SoftShadow(p, shape, QPointF(1, 1.5), 1.5, 90);
    Medallion(p, disc);
    DrawMotif(p, motif, QRectF(9, 8, 30, 30), t);
    const double a = 2 * Pi * t - Pi / 2;
    Glint(p, QPointF(24 + 21 * std::cos(a), 23 + 21 * std::sin(a)), 4.5, 230);
    p.restore();
  }
  return strip;
}

// One spark of the firework: its direction, colour and speed.
struct TSpark {
  double FAngle, FSpeed;
  QColor FColour;
};

QImage Firework() {
  QImage strip = NewCanvas(TouchSize * TouchFrames, TouchSize);
  QPainter p(&strip);
  Prepare(p);
  const QColor colours[] = {Palette::GoldLight, QColor(0xFF, 0x6C, 0xD8), QColor(0xB8, 0x8C, 0xFF),
                            Palette::Gold,      QColor(0xFF, 0xFF, 0xFF), QColor(0x80, 0xE0, 0xFF)};
  // Two rings: fast outer sparks and slower inner ones, each a little off the even spacing
  // (fixed offsets, so the strip is the same on every build).
  std::vector<TSpark> sparks;
  for (int k = 0; k < 36; ++k) {
    const double jitter = std::sin(k * 12.9898) * 0.5 + 0.5;
    const bool inner = k % 3 == 2;
    sparks.push_back(
        {2 * Pi * k / 36 + jitter * 0.12, (inner ? 0.55 : 0.85) + 0.15 * jitter, colours[k % 6]});
  }
  const QPointF c(TouchSize / 2.0, TouchSize / 2.0);
  for (int i = 0; i < TouchFrames; ++i) {
    const double t = static_cast<double>(i) / (TouchFrames - 1);
    p.save();
    p.translate(i * TouchSize, 0);
    p.setClipRect(QRectF(0, 0, TouchSize, TouchSize));
    if (t < 0.14) {
      // The flash: a bright core that swells.
      const double s = 10 + 120 * t;
      Glow(p, QRectF(c.x() - s, c.y() - s, 2 * s, 2 * s), QColor(0xFF, 0xE0, 0xF8, 240), 1.4);
      Glint(p, c, s * 0.9);
    } else {
      const double u = (t - 0.14) / 0.86;  // 0..1 over the burst
      const double reach = 47 * (1 - std::pow(1 - u, 2.4));
      const int alpha = static_cast<int>(255 * std::pow(1 - u, 0.9));
      if (u < 0.35) {
        const double s = 26 * (1 - u / 0.35);
        Glow(p, QRectF(c.x() - s, c.y() - s, 2 * s, 2 * s), QColor(0xFF, 0xD8, 0xF0, 160), 1.0);
      }
      for (const TSpark& spark : sparks) {
        const double r = reach * spark.FSpeed;
        const double drop = 9 * u * u;  // sparks fall a little as they slow down
        const QPointF head(c.x() + r * std::cos(spark.FAngle),
                           c.y() + r * std::sin(spark.FAngle) + drop);
        const double back = 0.35 + 0.4 * u;  // the trail shortens as the spark slows
        const QPointF tail(c.x() + r * back * std::cos(spark.FAngle),
                           c.y() + r * back * std::sin(spark.FAngle) + drop * back);
        QColor faint = spark.FColour, bright = spark.FColour;
        faint.setAlpha(0);
        bright.setAlpha(alpha);
        QLinearGradient trail(tail, head);
        trail.setColorAt(0.0, faint);
        trail.setColorAt(1.0, bright);
        p.setPen(QPen(QBrush(trail), 2.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(tail, head);
        QColor halo = spark.FColour;
        halo.setAlpha(alpha / 3);
        p.setPen(Qt::NoPen);
        p.setBrush(halo);
        p.drawEllipse(head, 4.2, 4.2);
        p.setBrush(QColor(255, 255, 255, alpha));
        p.drawEllipse(head, 1.6, 1.6);
      }
      // Twinkles among the sparks.
      for (int k = 0; k < 6; ++k) {
        const double a = 2 * Pi * k / 6 + 0.5;
        const double twinkle = std::fabs(std::sin(u * 9 + k));
        Glint(p, QPointF(c.x() + reach * 0.7 * std::cos(a), c.y() + reach * 0.7 * std::sin(a)),
              3 + 4 * twinkle, static_cast<int>(alpha * twinkle));
      }
    }
    p.restore();
  }
  return strip;
}

std::vector<QImage> ModeAnimation(char mode, int frames) {
  return AnimationFrames(frames, ModeWidth, ModeHeight, Purple::Mid, Purple::Deep,
                         [mode, frames](QPainter& p, int i) {
                           Glow(p, QRectF(2, 10, 56, 56), QColor(0xE0, 0xC0, 0xFF, 110), 1.0);
                           DrawModeMotif(p, mode, static_cast<double>(i) / frames);
                         });
}

std::vector<QImage> GeneralCounter() {
  constexpr int frames = 30;
  return AnimationFrames(
      frames, CounterSize, CounterSize, Purple::Mid, Purple::Deep, [](QPainter& p, int i) {
        const double t = static_cast<double>(i) / frames;
        Glow(p, QRectF(0, 0, 100, 100), QColor(0xE0, 0xC0, 0xFF, 90), 1.0);
        FancyText(p, QStringLiteral("\u03A3"), SerifFont(26), QRectF(30, 4, 40, 28),
                  Palette::GoldLight, Palette::Gold, QColor(0x24, 0x02, 0x44), 1.5);
        DrawMotif(p, TMotif::Count, QRectF(4, 14, 92, 92), t);
        const double a = 2 * Pi * t;
        Glint(p, QPointF(50 + 40 * std::cos(a), 56 + 36 * std::sin(a)), 5);
      });
}

}  // namespace

void DrawIconStrips(TPictureSink& sink) {
  for (const TIconStrip& strip : IconStrips())
    sink.Png(std::string("GIcon48") + strip.FName, IconStrip(strip.FMotif));
}

void DrawGraphAnimations(TPictureSink& sink) {
  sink.Png("GTouch", Firework());
  const struct {
    char FMode;
    int FFrames, FDelay;
  } modes[] = {{'A', 16, 80}, {'B', 24, 90}, {'C', 20, 80},
               {'E', 18, 90}, {'F', 20, 80}, {'G', 24, 80}};
  for (const auto& mode : modes)
    sink.Gif(std::string("Gif") + mode.FMode, ModeAnimation(mode.FMode, mode.FFrames), mode.FDelay);
  sink.Gif("GGenCount", GeneralCounter(), 90);
}

}  // namespace dorvessa::graph

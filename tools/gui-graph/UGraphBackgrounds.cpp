// The purple grounds: the table background "BGLilu" (calm velvet, a faint rosette in the
// middle and gold scrolls in the corners, so that cards stay readable on it) and the dialog
// backgrounds "GForm" + dialog: velvet in a gold frame, a darker band at the top that carries
// the caption and the icon, and a lighter inset panel where the dialog's controls sit.

#include <cmath>
#include <numbers>

#include "UGraphContents.h"
#include "UGraphFamilies.h"
#include "UGraphKit.h"

namespace dorvessa::graph {

using namespace dorvessa::pictures;

namespace {

constexpr double Pi = std::numbers::pi;

void Rosette(QPainter& p, const QPointF& c, double radius, int alpha) {
  p.save();
  p.setBrush(Qt::NoBrush);
  for (int ring = 0; ring < 3; ++ring) {
    p.setPen(QPen(QColor(0xE8, 0xD0, 0xFF, alpha), 2.0));
    p.drawEllipse(c, radius * (0.45 + ring * 0.27), radius * (0.45 + ring * 0.27));
  }
  p.setPen(QPen(QColor(0xE8, 0xD0, 0xFF, alpha), 1.5));
  p.setBrush(QColor(0xE8, 0xD0, 0xFF, alpha / 3));
  for (int k = 0; k < 12; ++k) {
    const double a = k * Pi / 6;
    QPainterPath petal;
    const QPointF tip(c.x() + radius * std::cos(a), c.y() + radius * std::sin(a));
    const QPointF l(c.x() + radius * 0.55 * std::cos(a - 0.22),
                    c.y() + radius * 0.55 * std::sin(a - 0.22));
    const QPointF r(c.x() + radius * 0.55 * std::cos(a + 0.22),
                    c.y() + radius * 0.55 * std::sin(a + 0.22));
    petal.moveTo(c);
    petal.quadTo(l, tip);
    petal.quadTo(r, c);
    p.drawPath(petal);
  }
  p.restore();
}

QImage TableBackground() {
  QImage image(TableWidth, TableHeight, QImage::Format_RGB32);
  QPainter p(&image);
  Prepare(p);
  const QRectF r(0, 0, TableWidth, TableHeight);
  Velvet(p, r, 3, 0.9, 2.2);
  Rosette(p, r.center(), TableHeight * 0.36, 26);
  GoldFrame(p, r, 14, 150);
  return image;
}

QImage DialogBackground(const TGraphDialog& dialog, int seed) {
  QImage image(dialog.FWidth, dialog.FHeight, QImage::Format_RGB32);
  QPainter p(&image);
  Prepare(p);
  const QRectF r(0, 0, dialog.FWidth, dialog.FHeight);
  Velvet(p, r, seed);
  // The caption band under the caption picture and the icon.
  const double band = CaptionHeight + 20;
  QLinearGradient shade(0, 0, 0, band);
  shade.setColorAt(0.0, QColor(0x10, 0x00, 0x24, 150));
  shade.setColorAt(1.0, QColor(0x10, 0x00, 0x24, 60));
  p.fillRect(QRectF(0, 0, r.width(), band), shade);
  p.setPen(QPen(QBrush(GoldGradient(QRectF(0, band - 2, r.width(), 4))), 2));
  p.drawLine(QPointF(24, band), QPointF(r.width() - 24, band));
  p.setPen(QPen(QColor(0xFF, 0xE9, 0xA8, 90), 1));
  p.drawLine(QPointF(40, band + 4), QPointF(r.width() - 40, band + 4));
  // A gold diamond in the middle of the rule.
  QPainterPath diamond;
  const QPointF m(r.width() / 2, band);
  diamond.moveTo(m.x(), m.y() - 7);
  diamond.lineTo(m.x() + 12, m.y());
  diamond.lineTo(m.x(), m.y() + 7);
  diamond.lineTo(m.x() - 12, m.y());
  diamond.closeSubpath();
  p.setPen(QPen(Palette::GoldDark, 1));
  p.setBrush(GoldGradient(diamond.boundingRect()));
  p.drawPath(diamond);
  // The panel for the controls: lighter, inset, with a thin gold edge.
  const QRectF panel(22, band + 14, r.width() - 44, r.height() - band - 36);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x08, 0x00, 0x18, 90));
  p.drawRoundedRect(panel.translated(2, 3), 10, 10);
  QLinearGradient fill(panel.topLeft(), panel.bottomLeft());
  fill.setColorAt(0.0, QColor(0xE0, 0xC8, 0xFF, 46));
  fill.setColorAt(1.0, QColor(0xE0, 0xC8, 0xFF, 22));
  p.setBrush(fill);
  p.setPen(QPen(QColor(0xFF, 0xE9, 0xA8, 110), 1));
  p.drawRoundedRect(panel, 10, 10);
  GoldFrame(p, r, 5, std::min(64.0, std::min(r.width(), r.height()) * 0.14));
  return image;
}

}  // namespace

void DrawBackgrounds(TPictureSink& sink) {
  sink.Jpeg("BGLilu", TableBackground(), 88);
  int seed = 0;
  for (const TGraphDialog& dialog : GraphDialogs())
    sink.Jpeg(std::string("GForm") + dialog.FName, DialogBackground(dialog, seed++), 90);
}

}  // namespace dorvessa::graph

#include "UDialogHeader.h"

#include <cstdlib>

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace dorvessa {

namespace {

constexpr int HeaderHeight = 56;

// The drawn caption bar: a maroon band with a lighter middle, gold edges and rounded ends.
void PaintDrawnBar(QPainter& p, const QRectF& r) {
  QLinearGradient fill(r.topLeft(), r.bottomLeft());
  fill.setColorAt(0.0, QColor(0x5A, 0x00, 0x10));
  fill.setColorAt(0.45, QColor(0xA8, 0x10, 0x28));
  fill.setColorAt(1.0, QColor(0x48, 0x00, 0x0C));
  QPainterPath band;
  band.addRoundedRect(r, r.height() / 2.5, r.height() / 2.5);
  p.fillPath(band, fill);
  p.setPen(QPen(QColor(0xE8, 0xC0, 0x40), 2.0));
  p.drawPath(band);
  p.setPen(QPen(QColor(0xE8, 0xC0, 0x40, 110), 1.0));
  p.drawRoundedRect(r.adjusted(5, 5, -5, -5), r.height() / 3.5, r.height() / 3.5);
}

}  // namespace

QString CaptionBarName(int width) {
  int best = CaptionBarWidths[0];
  for (int w : CaptionBarWidths)
    if (std::abs(w - width) < std::abs(best - width)) best = w;
  return QStringLiteral("GCap%1").arg(best);
}

void PaintDialogHeader(QPainter& p, const QRect& r, const QString& title,
                       const TDialogContext& context) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const QImage bar = context.Picture(CaptionBarName(r.width()).toStdString());
  const QRectF band = QRectF(r).adjusted(6, 4, -6, -4);
  if (!bar.isNull())
    p.drawImage(band, bar);
  else
    PaintDrawnBar(p, band);

  // Title in capitals, shrunk until it fits the band.
  const QString text = title.toUpper();
  int base = 40;
  QFont font = context.RoleFont(2, base, true);
  while (base > 12) {
    font = context.RoleFont(2, base, true);
    const QFontMetrics m(font);
    if (m.horizontalAdvance(text) <= band.width() - 24 && m.height() <= band.height() + 6) break;
    base -= 2;
  }
  p.setFont(font);
  p.setPen(QColor(0x20, 0x00, 0x00));
  p.drawText(band.translated(2, 2), Qt::AlignCenter, text);
  p.setPen(QColor(0xFF, 0xFF, 0x00));
  p.drawText(band, Qt::AlignCenter, text);
  p.restore();
}

TDialogHeader::TDialogHeader(const TDialogContext& context, QWidget* parent)
    : QWidget(parent), FContext(context) {
  setMinimumHeight(HeaderHeight);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void TDialogHeader::SetTitle(const QString& title) {
  FTitle = title;
  update();
}

QSize TDialogHeader::sizeHint() const {
  return {300, HeaderHeight};
}

void TDialogHeader::paintEvent(QPaintEvent*) {
  QPainter p(this);
  PaintDialogHeader(p, rect(), FTitle, FContext);
}

}  // namespace dorvessa

#include "UDialogHeader.h"

#include <cstdlib>

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace dorvessa {

namespace {

constexpr TRibbon Ribbons[] = {{"GLenta200x100", 200, 100}, {"GLenta280x090", 280, 90},
                               {"GLenta300x100", 300, 100}, {"GLenta360x100", 360, 100},
                               {"GLenta380x120", 380, 120}, {"GLenta590x116", 590, 116}};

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

// The largest font of the role from `base` down that fits the text into the box.
QFont FittedFont(const TDialogContext& context, const QString& text, const QRectF& box, int base) {
  QFont font = context.RoleFont(2, base, true);
  for (; base > 12; base -= 2) {
    font = context.RoleFont(2, base, true);
    const QFontMetrics m(font);
    if (m.horizontalAdvance(text) <= box.width() && m.height() <= box.height() + 6) break;
  }
  return font;
}

// Yellow capitals with a dark shadow, centred in the box.
void PaintShadowedTitle(QPainter& p, const QRectF& box, const QString& title,
                        const TDialogContext& context) {
  const QString text = title.toUpper();
  p.setFont(FittedFont(context, text, box.adjusted(12, 0, -12, 0), 40));
  p.setPen(QColor(0x20, 0x00, 0x00));
  p.drawText(box.translated(2, 2), Qt::AlignCenter, text);
  p.setPen(QColor(0xFF, 0xFF, 0x00));
  p.drawText(box, Qt::AlignCenter, text);
}

void PaintCaptionBar(QPainter& p, const QRect& r, const QString& title,
                     const TDialogContext& context) {
  const QImage bar = context.Picture(CaptionBarName(r.width()).toStdString());
  const QRectF band = QRectF(r).adjusted(6, 4, -6, -4);
  if (!bar.isNull())
    p.drawImage(band, bar);
  else
    PaintDrawnBar(p, band);
  PaintShadowedTitle(p, band, title, context);
}

void PaintRibbon(QPainter& p, const QRect& r, const QString& title, const TDialogContext& context) {
  const TRibbon ribbon = RibbonFor(r.width());
  const QImage picture = context.Picture(ribbon.Name);
  if (picture.isNull()) {
    PaintCaptionBar(p, r, title, context);
    return;
  }
  const QRectF place(r.left() + (r.width() - ribbon.Width) / 2.0, r.top(), ribbon.Width,
                     ribbon.Height);
  p.drawImage(place, picture);
  // The title sits on the ribbon's raised middle: the inner two thirds, upper part.
  const QRectF middle(place.left() + place.width() / 6, place.top() + place.height() * 0.12,
                      place.width() * 2 / 3, place.height() * 0.55);
  PaintShadowedTitle(p, middle, title, context);
}

void PaintConciseTitle(QPainter& p, const QRect& r, const QString& title,
                       const TDialogContext& context) {
  const QRectF box = QRectF(r).adjusted(8, 0, -8, -6);
  p.setFont(FittedFont(context, title, box, 26));
  p.setPen(QColor(0x80, 0x00, 0x00));
  p.drawText(box, Qt::AlignCenter, title);
  p.setPen(QPen(QColor(0xB0, 0x8A, 0x3C), 1.5));
  p.drawLine(QPointF(r.left() + 20, r.bottom() - 2), QPointF(r.right() - 20, r.bottom() - 2));
}

}  // namespace

QString CaptionBarName(int width) {
  int best = CaptionBarWidths[0];
  for (int w : CaptionBarWidths)
    if (std::abs(w - width) < std::abs(best - width)) best = w;
  return QStringLiteral("GCap%1").arg(best);
}

TRibbon RibbonFor(int width) {
  TRibbon best = Ribbons[0];
  for (const TRibbon& ribbon : Ribbons)
    if (ribbon.Width <= width - 12) best = ribbon;
  return best;
}

int HeaderHeight(int auxDesign) {
  switch (auxDesign) {
    case 1:
      return 44;
    case 3:
      return 100;
    default:
      return 56;
  }
}

void PaintDialogHeader(QPainter& p, const QRect& r, const QString& title,
                       const TDialogContext& context) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  switch (context.Look.AuxDesign) {
    case 1:
      PaintConciseTitle(p, r, title, context);
      break;
    case 3:
      PaintRibbon(p, r, title, context);
      break;
    default:
      PaintCaptionBar(p, r, title, context);
      break;
  }
  p.restore();
}

TDialogHeader::TDialogHeader(const TDialogContext& context, QWidget* parent)
    : QWidget(parent), FContext(context) {
  setMinimumHeight(HeaderHeight(context.Look.AuxDesign));
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void TDialogHeader::SetTitle(const QString& title) {
  FTitle = title;
  update();
}

QSize TDialogHeader::sizeHint() const {
  return {300, HeaderHeight(FContext.Look.AuxDesign)};
}

void TDialogHeader::paintEvent(QPaintEvent*) {
  QPainter p(this);
  PaintDialogHeader(p, rect(), FTitle, FContext);
}

}  // namespace dorvessa

/*
 * Builds suit symbols as square images, either by rendering the pip element of a deck's SVG or,
 * when there is none, by filling the outline SuitPath draws in the unit square. SuitSymbol calls
 * SuitPath for that fallback.
 */
#include "USuitSymbols.h"

#include <QPainter>

namespace dorvessa {

QPainterPath SuitPath(int suit) {
  QPainterPath p;
  // Any suit other than 1, 2 or 3 falls to the default branch and gets the spade.
  switch (suit) {
    case 1:  // heart
      p.moveTo(0.5, 0.95);
      p.cubicTo(0.3, 0.72, 0.02, 0.55, 0.04, 0.3);
      p.cubicTo(0.06, 0.08, 0.38, 0.02, 0.5, 0.25);
      p.cubicTo(0.62, 0.02, 0.94, 0.08, 0.96, 0.3);
      p.cubicTo(0.98, 0.55, 0.7, 0.72, 0.5, 0.95);
      break;
    case 2:  // diamond
      p.moveTo(0.5, 0.02);
      p.quadTo(0.68, 0.3, 0.88, 0.5);
      p.quadTo(0.68, 0.7, 0.5, 0.98);
      p.quadTo(0.32, 0.7, 0.12, 0.5);
      p.quadTo(0.32, 0.3, 0.5, 0.02);
      break;
    case 3:  // club: three leaves and a flared stem
      p.addEllipse(QPointF(0.5, 0.27), 0.21, 0.21);
      p.addEllipse(QPointF(0.26, 0.56), 0.21, 0.21);
      p.addEllipse(QPointF(0.74, 0.56), 0.21, 0.21);
      p.addEllipse(QPointF(0.5, 0.5), 0.12, 0.12);
      p.moveTo(0.46, 0.55);
      p.quadTo(0.45, 0.85, 0.3, 0.97);
      p.lineTo(0.7, 0.97);
      p.quadTo(0.55, 0.85, 0.54, 0.55);
      p.closeSubpath();
      break;
    default:  // spade: an upside-down heart with a stem
      p.moveTo(0.5, 0.03);
      p.cubicTo(0.7, 0.28, 0.98, 0.42, 0.96, 0.63);
      p.cubicTo(0.94, 0.83, 0.62, 0.86, 0.53, 0.68);
      p.quadTo(0.55, 0.87, 0.7, 0.97);
      p.lineTo(0.3, 0.97);
      p.quadTo(0.45, 0.87, 0.47, 0.68);
      p.cubicTo(0.38, 0.86, 0.06, 0.83, 0.04, 0.63);
      p.cubicTo(0.02, 0.42, 0.3, 0.28, 0.5, 0.03);
      break;
  }
  // Winding fill makes the overlapping club leaves, hub and stem fill as one solid shape instead
  // of leaving holes where they cross.
  p.setFillRule(Qt::WindingFill);
  return p;
}

QImage SuitSymbol(QSvgRenderer* svg, const std::string& element, int suit, int size,
                  QColor background) {
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(background);
  QPainter p(&image);
  p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  const QString id = QString::fromStdString(element);
  // A null renderer, an empty element name or an element the SVG lacks all fall through to the
  // drawn outline.
  if (svg != nullptr && !element.empty() && svg->elementExists(id)) {
    const QRectF bounds = svg->boundsOnElement(id);
    // Fits the longer side to 90% of the image and centres it. For example, bounds of 40x50 at
    // size 100 give scale 1.8, drawn 72x90 at (14, 5).
    const double scale = size * 0.9 / std::max(bounds.width(), bounds.height());
    const double w = bounds.width() * scale, h = bounds.height() * scale;
    svg->render(&p, id, QRectF((size - w) / 2, (size - h) / 2, w, h));
  } else {
    // Suits 1 and 2 are red, all others black.
    const QColor ink = suit <= 2 ? QColor(0xD0, 0x10, 0x1C) : QColor(0x14, 0x14, 0x18);
    // Scaling maps SuitPath's unit square onto the whole image.
    p.scale(size, size);
    p.fillPath(SuitPath(suit), ink);
  }
  return image;
}

}  // namespace dorvessa

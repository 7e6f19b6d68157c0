#pragma once
// The drawn border ornaments of the composed decks and their small motifs. A border runs in
// a band of `thickness` just inside the rectangle `outer`; `u` is the design unit (a 198th of
// the card's height), so the small and the large faces show the same ornament.

#include <QColor>
#include <QPainter>
#include <QRectF>

#include "UComposedLooks.h"

namespace dorvessa {

void DrawBorderOrnament(QPainter& p, TOrnament ornament, const QRectF& outer, double thickness,
                        double u, const QColor& frame, const QColor& accent, const QColor& paper);

// A three-pointed crown in `box`, filled with `fill` and outlined with `line`.
void DrawCrown(QPainter& p, const QRectF& box, const QColor& fill, const QColor& line, double u);

}  // namespace dorvessa

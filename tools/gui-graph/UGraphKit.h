#pragma once
// The purple look of the dialog graphics library: its palette and the shapes every picture of
// it is built from (velvet grounds with soft light and a faint damask, gold frames with
// corner scrolls, purple medallions). Built on the drawing kit of the own pictures.

#include <QColor>
#include <QPainter>
#include <QRectF>

#include "UPictureKit.h"

namespace dorvessa::graph {

namespace Purple {
inline const QColor Base{0x78, 0x00, 0xC8};  // the menu screen's window colour in purple
inline const QColor Deep{0x1C, 0x03, 0x38};
inline const QColor Dark{0x34, 0x08, 0x66};
inline const QColor Mid{0x58, 0x14, 0xA0};
inline const QColor Lilac{0xC8, 0x9C, 0xFF};
inline const QColor Orchid{0xE8, 0x78, 0xE0};
inline const QColor Mist{0xEE, 0xDD, 0xFF};
}  // namespace Purple

// A velvet ground filling r: a deep violet gradient, two soft lights, a faint damask of small
// lilies and a dark vignette. `seed` shifts the lights so that neighbouring dialogs differ;
// `damask` sets the pattern's strength and `scale` its size (larger for pictures that the game
// shows shrunk).
void Velvet(QPainter& p, const QRectF& r, int seed, double damask = 1.0, double scale = 1.0);
// A double gold line around r (inset by `inset`) with a scroll in each corner.
void GoldFrame(QPainter& p, const QRectF& r, double inset, double scroll);
// One corner scroll of `size` whose corner is at `corner`; (sx, sy) = (+1/-1, +1/-1) points it
// into the picture.
void CornerScroll(QPainter& p, const QPointF& corner, double size, int sx, int sy);
// A gold linear gradient across r, from light at the top to dark at the bottom.
QLinearGradient GoldGradient(const QRectF& r);
// A glossy purple disc with a gold rim in r.
void Medallion(QPainter& p, const QRectF& r);
// A small four-pointed glint of `size` at c.
void Glint(QPainter& p, const QPointF& c, double size, int alpha = 255);

}  // namespace dorvessa::graph

#pragma once
// The emblems of the dialogs, drawn in gold with a dark violet outline so that they read on
// purple: on the animated icons (moving with t in 0..1 over the loop) and, still, on the
// ribbon captions.

#include <QPainter>
#include <QRectF>

#include "UGraphContents.h"

namespace dorvessa::graph {

void DrawMotif(QPainter& p, TMotif motif, const QRectF& box, double t);

}  // namespace dorvessa::graph

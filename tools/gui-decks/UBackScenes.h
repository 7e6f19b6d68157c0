#pragma once
// The picture back styles: places (landscapes under their skies), other patterns (tartans,
// guilloche, op art, hexagons, sunburst, stars, spiral, scales) and Russian folk painting
// (Gzhel, Khokhloma, Zhostovo, Pavlovo Posad, Mezen, lace, Palekh). Each draws picture
// 1..10 of its style into the back's field.

#include <QPainter>
#include <QRectF>

#include "UBackMotifs.h"

namespace dorvessa {

void Places(QPainter& p, const QRectF& f, const TInk& ink, double u, int picture);
void Other(QPainter& p, const QRectF& f, const TInk& ink, double u, int picture);
void Russian(QPainter& p, const QRectF& f, const TInk& ink, double u, int picture);

}  // namespace dorvessa

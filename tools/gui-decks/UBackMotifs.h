#pragma once
// The drawing pieces of the card backs, all in the field's own coordinates: a field is the
// rectangle inside the card's white margin, and every motif scales with its width so the
// small, the wide and the narrow backs show the same design.

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <functional>

namespace dorvessa {

// The colours of one back: ink for the pattern, paper for the ground, an accent for detail.
struct TInk {
  QColor Ink, Paper, Accent;
};

QColor Mix(const QColor& a, const QColor& b, double t);

// Calls motif(centre, index) on a grid of `step` x `rowStep` cells over `field`, every other
// row shifted by half a step when `staggered`; cells just outside the field are included so
// a pattern runs off the edges.
void Tile(const QRectF& field, double step, double rowStep, bool staggered,
          const std::function<void(QPointF, int)>& motif);

// Patterns covering the whole field.
void Lattice(QPainter& p, const QRectF& field, const TInk& ink, double step);
void Guilloche(QPainter& p, QPointF centre, double radius, const QColor& colour, int loops,
               double lineWidth);
void WaveBands(QPainter& p, const QRectF& field, const QColor& colour, double step);
void Tartan(QPainter& p, const QRectF& field, const std::vector<QColor>& sett,
            const std::vector<double>& widths, double unit);
void Argyle(QPainter& p, const QRectF& field, const TInk& ink, int across);
void Checkerboard(QPainter& p, const QRectF& field, const QColor& a, const QColor& b, int across);

// Single motifs in a box of `size` around `centre`.
QPainterPath Flower(QPointF centre, double radius, int petals, double roundness, double turn);
QPainterPath Cross(QPointF centre, double size, int kind);  // 0 Greek, 1 Maltese, 2 Celtic
QPainterPath Star(QPointF centre, double outer, double inner, int points, double turn);
QPainterPath Shield(const QRectF& box);
QPainterPath ChessPiece(const QRectF& box, int piece);  // 0 king .. 5 pawn
QPainterPath Animal(const QRectF& box, int kind);       // 0..9
QPainterPath Curl(QPointF start, double size, double turn, bool mirrored);

}  // namespace dorvessa

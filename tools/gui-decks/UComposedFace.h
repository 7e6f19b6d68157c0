#pragma once
// TComposedDeck draws the faces and suit symbols of a TComposedLook: paper, border ornament,
// index letters, pips laid out by the usual pattern, and the figures cut from an SVG deck.
// Sizes are free: every measure is a share of the picture's height. Large faces come with
// see-through rounded corners, small ones opaque. Not thread-safe: one object per thread.

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <map>
#include <memory>
#include <tuple>

#include "UComposedLooks.h"

namespace dorvessa {

class TComposedDeck {
 public:
  // `decks` is the folder of the SVG decks. Valid() is false when an SVG deck it needs is
  // missing or unreadable.
  TComposedDeck(const TComposedLook& look, const std::string& decks);
  bool Valid() const { return FValid; }

  // The face of `rank` (2..14) of `suit` (1..4).
  QImage Face(int suit, int rank, QSize size);
  // A suit symbol of `px` pixels on `background` (transparent, or an opaque key colour
  // drawn with hard edges).
  QImage Suit(int suit, int px, QColor background);

 private:
  void DrawPaper(QPainter& p, QSizeF size, bool small) const;
  void DrawOrnament(QPainter& p, QSizeF size, double u) const;
  void DrawIndex(QPainter& p, int suit, int rank, QSizeF size, double u, bool small);
  void DrawPips(QPainter& p, int suit, int rank, const QRectF& field);
  void DrawAce(QPainter& p, int suit, const QRectF& field, double u);
  void DrawFigure(QPainter& p, int suit, int rank, const QRectF& panel, double u);
  // A pip of suit `suit` filling `box` (keeping its proportions), upside down or not.
  void DrawPip(QPainter& p, int suit, const QRectF& box, bool upsideDown, bool hard = false);
  const QImage& SvgPip(int suit, int px);

  TComposedLook FLook;
  std::unique_ptr<QSvgRenderer> FFigures, FPips;
  std::map<std::tuple<int, int>, QImage> FPipCache;
  bool FValid = true;
};

}  // namespace dorvessa

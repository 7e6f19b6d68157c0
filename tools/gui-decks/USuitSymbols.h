#pragma once
// Suit symbols: taken from a deck's own pip element where it has one, otherwise drawn here
// (heart, diamond, club, spade as smooth outlines in the deck's red and black).

#include <QImage>
#include <QPainterPath>
#include <QSvgRenderer>
#include <string>

namespace dorvessa {

// The outline of suit 1..4 (hearts, diamonds, clubs, spades) in the unit square.
QPainterPath SuitPath(int suit);

// A `size` x `size` symbol on `background` (transparent or silver). With an `element` of
// `svg` the pip is rendered keeping its proportions, else SuitPath is filled.
QImage SuitSymbol(QSvgRenderer* svg, const std::string& element, int suit, int size,
                  QColor background);

}  // namespace dorvessa

#pragma once
// The decks that this program composes itself: a paper, a drawn border ornament, index
// letters in a chosen lettering, pips of a chosen shape and colours laid out by the usual
// pattern, and the jacks, queens and kings of one of the SVG decks, cut to their picture and
// tinted to the deck's look. One TComposedLook per deck slot that no SVG deck fills whole.

#include <QColor>
#include <array>
#include <string>
#include <vector>

namespace dorvessa {

enum class TOrnament {
  Line,     // one fine line inside the edge
  Double,   // two lines
  Braid,    // a two-strand interlaced band (knotwork)
  Meander,  // a step-fret key band
  Vine,     // a wavy stem with leaves and berries
  Roses,    // a wavy stem with small roses
  Gilt,     // a gold band with corner brackets
  Stars,    // a red band with a star in each corner
  Zigzag,   // a band of triangles in two colours
  Beads,    // a row of dots
  Deco,     // fans of gold rays in the corners
  Thick,    // one broad band in the frame colour
};

enum class TTint {
  None,
  Sepia,    // old brown print
  Duotone,  // dark parts in the tint colour, light parts in the paper
  Vivid,    // silhouettes filled with the suit's ink
};

enum class TPipStyle {
  Solid,
  Shaded,   // a sheen from light to the ink
  Outline,  // hollow, only the outline in ink
};

enum class TAceStyle {
  Large,      // one large pip
  Medallion,  // a large pip in a ring of the frame colour
  Crowned,    // a large pip under a drawn crown
};

struct TComposedLook {
  int CardSet = 0;
  // Jacks, queens and kings: the SVG deck whose figures are cut out, and how they are tinted.
  std::string FigureFolder, FigureFile;
  TTint Tint = TTint::None;
  QColor TintColour;
  // Shares of the SVG card's width and height cut away on each side, so that its own corner
  // indexes fall outside the picture.
  double CropX = 0.15, CropY = 0.095;
  // Pips: the SVG deck whose pip elements give their shape (empty = the drawn shapes).
  std::string PipFolder, PipFile;
  std::array<std::string, 4> PipElements;
  TPipStyle PipStyle = TPipStyle::Solid;
  // Inks of hearts, diamonds, clubs, spades.
  std::array<QColor, 4> Ink;
  QColor Paper, PaperEdge;  // PaperEdge: a second paper colour towards the edges
  QColor Frame, Accent;
  TOrnament Ornament = TOrnament::Line;
  // Index: the font, bold or not, its size against the usual, and the letters of the jack,
  // queen, king and ace.
  std::string Font;
  bool Bold = false;
  double IndexScale = 1.0;
  std::array<std::string, 4> Letters = {"J", "Q", "K", "A"};
  bool ChineseNumbers = false;  // number cards indexed with Chinese numerals
  TAceStyle Ace = TAceStyle::Large;
};

// Every composed deck, by slot.
const std::vector<TComposedLook>& ComposedLooks();

}  // namespace dorvessa

#pragma once
// Card faces rendered from an SVG deck with Qt Svg, at the sizes the libraries store: every
// face is drawn to fill its picture (narrow artwork in a wide slot is widened) on white.

#include <QImage>
#include <QSize>
#include <QSvgRenderer>

#include "UDeckTable.h"

namespace dorvessa {

inline constexpr QSize SmallCardSize{69, 94};
inline constexpr QSize WideCardSize{146, 198};
inline constexpr QSize NarrowCardSize{126, 198};

// The face of `rank` (2..14) of `suit` (1..4) from `svg`, in the look of `source`. Small
// faces are opaque on white; large ones have see-through rounded corners (RoundCorners).
QImage RenderFace(QSvgRenderer& svg, const TDeckSource& source, int suit, int rank, QSize size);

// The radius of a large card picture's rounded corners, in its own pixels.
double CardCornerRadius(QSize size);
// The picture cut to a rounded card: outside the rounded outline fully transparent, inside
// as it was, with places the artwork left see-through away from the corners laid on white.
QImage RoundCorners(const QImage& picture);

// The four-colour skat look: red diamonds turn yellow, black spades green. Figures keep
// their dress and change only their corner indexes.
void TournamentColours(QImage& face, int suit, bool figure);

}  // namespace dorvessa

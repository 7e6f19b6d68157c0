#pragma once
// Recolouring of the red pictures: the skinned button's eight colour schemes with their
// lightening and gradient tables, and the seven caption colours of the menu screen's title
// pictures. All pictures are stored in red; these rules derive the other colours from it.
// Alpha is never changed.

#include <cstdint>
#include <span>

#include "UPicture.h"

namespace dorvessa {

enum class TColorSB : uint8_t { DRed, DGreen, DBlue, DNavy, DYellow, DViolet, DOrang, DCards };

// One colour through a scheme, then lightened towards white by `klight` percent. `nata`
// selects the rule of the new-look pictures: lightening and the DCards change then touch only
// pixels nearer than 180 to pure red, and DCards becomes (0.6 R, 0.7 G, R).
TRgba RecolourButtonColour(TRgba colour, TColorSB scheme, int klight, bool nata);
// Every pixel of a button picture; nothing happens for DRed without lightening.
void RecolourButtonPicture(TPicture& picture, TColorSB scheme, int klight, bool nata);

// The button's height class: 1 for 30, 2 for 45, 3 for 60, 0 for any other height.
int ButtonHeightClass(int height);
// The picture set of a height: its names' stem ("R29", "Q44", ...), cap width c and
// reference height H; the scaled cap width is round(c * height / H).
struct TButtonSkin {
  const char* FStem;
  int FCapWidth;
  int FReferenceHeight;
  int FScaledCap;
};
TButtonSkin ButtonSkin(int height, bool nata);
// The middle's gradient of height class 1..3 as written, one #RRGGBB per line from the top
// (empty for other classes).
std::span<const uint32_t> ButtonGradient(int heightClass);
// Line `line` (1-based) of the gradient through the scheme and the lightening.
TRgba ButtonGradientColour(int heightClass, int line, TColorSB scheme, int klight);

// The caption colour 1..7 (1 red as stored, 2 orange, 3 yellow, 4 green, 5 aqua, 6 blue,
// 7 violet); any other value leaves the picture red.
TRgba RecolourCaptionColour(TRgba colour, int captionColour);
void RecolourCaption(TPicture& picture, int captionColour);

}  // namespace dorvessa

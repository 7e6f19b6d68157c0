#pragma once
// The moving parts of the title screen, in the fixed pixels of its off-screen picture: where
// each letter of the title word stands, the ring of letter colours that turns every tenth
// tick, and the four small pictures that chase each other round a rectangle.

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "UScaling.h"

namespace dorvessa {

inline constexpr int TitleLetterY = 175;
inline constexpr int TitleMaxLetters = 10;

// The x of each letter (at most the first ten): start + 26 (k - 1) with start = 368 -
// 13 (length - 1), moved by the shapes of the letters before it: after W, M, М, Ж, Ю the
// following letters move 8 right and the start 5 left; after Q 6 right and 4 left; after I,
// Í and '-' the following letters move 12 (10 for '-') left, the start 6 right and the
// letter itself 3 right.
std::vector<int> TitleLetterX(std::u32string_view word);

// The ring of ten colours (0xRRGGBB). Letters 1..9 take ring places 9..1, letter 10 place 10.
class TTitleRing {
 public:
  uint32_t LetterColour(int letter) const;
  uint32_t Place(int place) const { return FColours[static_cast<std::size_t>(place - 1)]; }
  // One timer tick; every tenth turns the ring by one place (each place takes the colour of
  // the next, the last the first).
  void Tick();

 private:
  std::array<uint32_t, 10> FColours = {0x800000, 0x0000FF, 0xFFFF00, 0x008000, 0xFF0000,
                                       0x000080, 0xFF8040, 0x00FFFF, 0x800080, 0x00FF00};
  int FTicks = 0;
};

// The still parts of the title picture that the texts must keep clear of: the outer silver
// panel from (130, 50) to (630, 450) and the two logos, 64 x 64 at (250, 270) and (445, 270).
// The chasers are TitleChaserSide pixels square; each tick lays the panel's silver down two
// pixels round them.
inline constexpr TRect TitleOuterPanel{130, 50, 500, 400};
inline constexpr TRect TitleLogos[2] = {{250, 270, 64, 64}, {445, 270, 64, 64}};
inline constexpr int TitleChaserSide = 24;

// The top-left of the release-date line for a text of this size. Right under the credits
// line it would run across the logos; it stands instead centred between the outer panel's
// sides, in the band between the chasers' bottom track and the panel's sunken bevel, where
// neither the logos nor the chasers reach.
TPoint TitleReleaseLineAt(int textWidth, int textHeight);

// Picture 1..4 after `ticks` ticks: they start at the corners (155, 68), (550, 68),
// (155, 362), (550, 362) and move one pixel a tick clockwise along the rectangle's edges.
TPoint TitleChaserPosition(int picture, int ticks);

}  // namespace dorvessa

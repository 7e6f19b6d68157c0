/*
 * Computes the title screen's moving parts in fixed picture pixels: letter x positions shaped by
 * the letters, a ten-colour ring turned by a tick count, the release line's place below the
 * chasers' track, and each chaser's point on a rectangle walked clockwise. Only TTitleRing keeps
 * state; the other functions depend only on their arguments.
 */
#include "UTitleScreen.h"

#include <algorithm>

namespace dorvessa {

namespace {

constexpr TPoint ChaseTopLeft{155, 68};
constexpr TPoint ChaseBottomRight{550, 362};
constexpr int ChaseWidth = ChaseBottomRight.X - ChaseTopLeft.X;
constexpr int ChaseHeight = ChaseBottomRight.Y - ChaseTopLeft.Y;
// A perimeter of 1378 pixels, from a width of 395 and a height of 294, each counted twice.
constexpr int ChasePerimeter = 2 * (ChaseWidth + ChaseHeight);

}  // namespace

std::vector<int> TitleLetterX(std::u32string_view word) {
  const int n = std::min(static_cast<int>(word.size()), TitleMaxLetters);
  std::vector<int> x(static_cast<std::size_t>(n));
  int start = 368 - 13 * (n - 1);
  int following = 0;  // shift of the letters after those seen so far
  for (int k = 0; k < n; ++k) {
    const char32_t c = word[static_cast<std::size_t>(k)];
    int own = 0;
    int next = 0;
    switch (c) {
      case U'W':
      case U'M':
      case U'\u041C':  // М
      case U'\u0416':  // Ж
      case U'\u042E':  // Ю
        next = 8;
        start -= 5;
        break;
      case U'Q':
        next = 6;
        start -= 4;
        break;
      case U'I':
      case U'\u00CD':  // Í
        next = -12;
        start += 6;
        own = 3;
        break;
      case U'-':
        next = -10;
        start += 6;
        own = 3;
        break;
      default:
        break;
    }
    // The start shifts of all letters are summed and added to every x at the end, so a wide or
    // narrow letter moves the whole word, even the letters before it. For "WI": start 355 becomes
    // 350, then 356; x = 356 and 356 + 26 + 8 + 3 = 393.
    x[static_cast<std::size_t>(k)] = 26 * k + following + own;
    following += next;
  }
  for (int& v : x) v += start;
  return x;
}

uint32_t TTitleRing::LetterColour(int letter) const {
  // Letter 3 takes place 7; 0, 10 and any other number take place 10.
  if (letter >= 1 && letter <= 9) return Place(10 - letter);
  return Place(10);
}

void TTitleRing::Tick() {
  if (++FTicks % 10 == 0) std::rotate(FColours.begin(), FColours.begin() + 1, FColours.end());
}

TPoint TitleReleaseLineAt(int textWidth, int textHeight) {
  const int bandTop = ChaseBottomRight.Y + TitleChaserSide + 2;
  const int bandBottom = TitleOuterPanel.Bottom() - 5;  // the sunken bevel's line
  return {TitleOuterPanel.Left + (TitleOuterPanel.Width - textWidth) / 2,
          bandTop + std::max(0, (bandBottom - bandTop - textHeight) / 2)};
}

TPoint TitleChaserPosition(int picture, int ticks) {
  // Distance along the edges, clockwise from the top-left corner, of each picture's start.
  constexpr int Starts[4] = {0, ChaseWidth, 2 * ChaseWidth + ChaseHeight, ChaseWidth + ChaseHeight};
  const int first = Starts[std::clamp(picture, 1, 4) - 1];
  // Adding the perimeter again keeps d in range for negative ticks. For picture 2 after 300 ticks,
  // d = 695 passes the top edge (300 left) and the right side (6 left), so the picture stands at
  // (544, 362).
  int d = (first + ticks % ChasePerimeter + ChasePerimeter) % ChasePerimeter;
  if (d < ChaseWidth) return {ChaseTopLeft.X + d, ChaseTopLeft.Y};
  d -= ChaseWidth;
  if (d < ChaseHeight) return {ChaseBottomRight.X, ChaseTopLeft.Y + d};
  d -= ChaseHeight;
  if (d < ChaseWidth) return {ChaseBottomRight.X - d, ChaseBottomRight.Y};
  d -= ChaseWidth;
  return {ChaseTopLeft.X, ChaseBottomRight.Y - d};
}

}  // namespace dorvessa

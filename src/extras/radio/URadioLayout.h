#pragma once
// Where the radio switch and the music player's buttons stand on the menu screen, in window
// pixels. The radio picture (220 x 125) shows only at a scale factor of 1.6 or more, centred
// horizontally between the right edge of the left GIF picture and the left edge of "New
// Player", and vertically between the bottom of member button 5 and the bottom of the client
// area. The player's three 61 x 61 buttons show at a scale factor of 1.5 or more, at x 10, 75
// and 140, their tops 70 pixels above the bottom of the client area.

#include <array>
#include <optional>

namespace dorvessa {

struct TRadioRect {
  int Left = 0, Top = 0, Width = 0, Height = 0;
  bool operator==(const TRadioRect&) const = default;
};

inline constexpr int RadioPictureWidth = 220, RadioPictureHeight = 125;
inline constexpr int PlayerButtonSize = 61;

std::optional<TRadioRect> RadioPictureRect(double scale, int gifRight, int newPlayerLeft,
                                           int member5Bottom, int clientHeight);
std::optional<std::array<TRadioRect, 3>> PlayerButtonRects(double scale, int clientHeight);

}  // namespace dorvessa

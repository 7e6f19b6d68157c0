/*
 * Computes where the radio picture and the player buttons go, or nothing below their scale
 * thresholds.
 */
#include "URadioLayout.h"

namespace dorvessa {

std::optional<TRadioRect> RadioPictureRect(double scale, int gifRight, int newPlayerLeft,
                                           int member5Bottom, int clientHeight) {
  if (scale < 1.6) return std::nullopt;
  // For example, gifRight 100 and newPlayerLeft 500 give a left edge of 100 + (500 - 100 - 220) /
  // 2 = 190. Integer division drops half pixels.
  return TRadioRect{gifRight + (newPlayerLeft - gifRight - RadioPictureWidth) / 2,
                    member5Bottom + (clientHeight - member5Bottom - RadioPictureHeight) / 2,
                    RadioPictureWidth, RadioPictureHeight};
}

std::optional<std::array<TRadioRect, 3>> PlayerButtonRects(double scale, int clientHeight) {
  if (scale < 1.5) return std::nullopt;
  std::array<TRadioRect, 3> rects;
  const int lefts[3] = {10, 75, 140};
  for (std::size_t i = 0; i < 3; ++i)
    rects[i] = {lefts[i], clientHeight - 70, PlayerButtonSize, PlayerButtonSize};
  return rects;
}

}  // namespace dorvessa

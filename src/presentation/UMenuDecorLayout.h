#pragma once
// Where the menu screen's decorations go at one window size: the two animated GIF pictures,
// the candelabra with their six flames, the clock and the information display under them,
// and the two columns of 48x48 side icons; the flames' frame for each phase. Pure geometry in
// window pixels; the window places its picture elements by it and UMenuDecor draws them.

#include <array>
#include <string_view>
#include <vector>

#include "UScaling.h"

namespace dorvessa {

// A picture that keeps its size (w x h) and stays centred in the place the window's stretch
// gives its design place (x, y, w, h): left = round(ScaleX x) + round((ScaleX - 1) w / 2),
// top likewise with ScaleY.
TRect FixedSizePlace(const TScale& s, int x, int y, int w, int h);

// The side icons: left column at x 5, right column at client width - 53, rows 5, 58, 111, 164,
// 217.
enum class TSideIcon {
  GiftRed,
  Android,
  Help,
  Tourney,
  GooglePlay,
  GiftGreen,
  Earth,
  Stats,
  Account
};
struct TSideIconPlace {
  TSideIcon Icon;
  std::string_view Picture;  // the own PNG; empty for the window's own pictures and the lamp
  TRect Rect;
};

struct TMenuDecorLayout {
  std::array<TRect, 2> GifPicture;   // "GifMenu1" left, "GifMenu2" right, 160 x 200
  std::array<TRect, 2> Candelabrum;  // 100 x 200
  std::array<TRect, 6> Flame;        // 20 x 30; flames 1..3 left, 4..6 right, left to right
  bool ClockShown = false;
  TRect Clock;  // 115 x 64, under the left candelabrum
  TRect Info;   // 115 x 64, under the right one
  std::vector<TSideIconPlace> SideIcons;
};

// The layout of a window size. `calendarShown` moves the candelabra 20 design pixels out;
// `storeKnown` (a store address came from the service) lets "GooglePlay" show from Scale 1.3.
TMenuDecorLayout LayoutMenuDecor(const TScale& s, bool calendarShown, bool storeKnown);

// The clock and the information display show in average window 2, the large window, and in
// full screen with a client area wider than 1290 and taller than 850.
bool MenuClockShown(const TScale& s);

inline constexpr int FlamePhases = 6;
// The frame 0..5 that flame 1..6 shows at phase 0..5.
int FlameFrame(int phase, int flame);

}  // namespace dorvessa

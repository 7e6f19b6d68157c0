/*
 * Works out the menu decorations' rectangles in window pixels from the window's scale, and which
 * frame each flame shows at each phase. Candelabra and animated pictures keep their pixel size and
 * only move with the scale. Flame places follow from the candelabra. The clock and information
 * places follow from the candelabra and the buttons below them.
 */
#include "UMenuDecorLayout.h"

namespace dorvessa {

namespace {

// round(factor x v) and round((factor - 1) x w / 2).
int ScaledBy(TRatio factor, int v) {
  return RoundToInt(TRatio{v, 1} * factor);
}
int CentringShift(TRatio factor, int w) {
  return RoundToInt((factor - TRatio{1, 1}) * TRatio{w, 2});
}

}  // namespace

TRect FixedSizePlace(const TScale& s, int x, int y, int w, int h) {
  // Example: ScaleX 3/2, x 60 and w 100 give 90 + round(1/2 x 50) = 115, centring the fixed 100 in
  // the 150 the stretch would give.
  return {ScaledBy(s.ScaleX, x) + CentringShift(s.ScaleX, w),
          ScaledBy(s.ScaleY, y) + CentringShift(s.ScaleY, h), w, h};
}

bool MenuClockShown(const TScale& s) {
  if (s.WindowSize == AverageWindow2 || s.WindowSize == LargeWindow) return true;
  return s.WindowSize == FullScreen && s.TableWidth > 1290 && s.TableHeight > 850;
}

TMenuDecorLayout LayoutMenuDecor(const TScale& s, bool calendarShown, bool storeKnown) {
  TMenuDecorLayout l;
  l.GifPicture = {FixedSizePlace(s, 7, 290, 160, 200), FixedSizePlace(s, 592, 290, 160, 200)};
  const int d = calendarShown ? 20 : 0;
  l.Candelabrum = {FixedSizePlace(s, 60 - d, 30, 100, 200),
                   FixedSizePlace(s, 600 + d, 30, 100, 200)};
  static constexpr std::array<TPoint, 3> FlameAt = {{{16, 15}, {41, 1}, {66, 15}}};
  for (std::size_t c = 0; c < 2; ++c) {
    for (std::size_t k = 0; k < 3; ++k) {
      // The offsets are the frame's top-left corner inside the candelabrum image, placing each
      // flame's wick point just over a candle.
      l.Flame[c * 3 + k] = {l.Candelabrum[c].Left + FlameAt[k].X,
                            l.Candelabrum[c].Top + FlameAt[k].Y, 20, 30};
    }
  }
  l.ClockShown = MenuClockShown(s);
  // The buttons "Top Ten" and "Options" below the candelabra both stand at design y 225.
  const int buttonTop = ScaledBy(s.ScaleY, 225);
  const auto under = [buttonTop](const TRect& candelabrum) {
    const int b = candelabrum.Top + 200;
    // Half the gap between the candelabrum's bottom and the buttons' top is added, less 36. The
    // left edge moves 7 left, so 115 spans the candelabrum's 100 with about 7 to spare on each
    // side.
    return TRect{candelabrum.Left - 7, b + static_cast<int>(RoundHalfEven(buttonTop - b, 2)) - 36,
                 115, 64};
  };
  l.Clock = under(l.Candelabrum[0]);
  l.Info = under(l.Candelabrum[1]);

  const int right = s.TableWidth - 53;
  const auto icon = [](int x, int y) { return TRect{x, y, 48, 48}; };
  l.SideIcons = {
      {TSideIcon::GiftRed, "AdvGiftR", icon(5, 5)},
      {TSideIcon::Android, "Android", icon(5, 58)},
      {TSideIcon::Help, "", icon(5, 111)},
      {TSideIcon::Tourney, "", icon(5, 164)},
      {TSideIcon::GiftGreen, "AdvGiftG", icon(right, 5)},
      {TSideIcon::Earth, "Earth48", icon(right, 58)},
      {TSideIcon::Stats, "Stats", icon(right, 111)},
      {TSideIcon::Account, "", icon(right, 164)},
  };
  if (storeKnown && TRatio{13, 10} <= s.Scale) {
    l.SideIcons.push_back({TSideIcon::GooglePlay, "GooglePlay", icon(5, 217)});
  }
  return l;
}

int FlameFrame(int phase, int flame) {
  // Each column is an arrangement of 0..5, so over six phases every flame shows each frame once,
  // each flame in its own order.
  static constexpr int Table[FlamePhases][6] = {
      {0, 1, 2, 2, 0, 3}, {1, 2, 3, 1, 5, 0}, {2, 3, 4, 0, 1, 4},
      {3, 4, 5, 5, 4, 1}, {4, 5, 0, 4, 2, 5}, {5, 0, 1, 3, 3, 2},
  };
  // Negative phases wrap: -1 gives ((-1 % 6) + 6) % 6 = 5. A flame outside 1..6 is read as flame
  // 1.
  const int p = ((phase % FlamePhases) + FlamePhases) % FlamePhases;
  const int f = (flame >= 1 && flame <= 6) ? flame : 1;
  return Table[p][f - 1];
}

}  // namespace dorvessa

// The places of the menu screen's decorations at the window sizes, and the flames' phases.
#include <gtest/gtest.h>

#include <set>

#include "UMenuDecorLayout.h"

namespace dorvessa {
namespace {

// Fixed window sizes pass a zero client area, which only full screen reads. The three full-screen
// rows show that the clock choice there depends on the client size: 1920 by 1080 keeps the clock,
// and both smaller areas lose it.
TEST(MenuDecor, ClockShowsOnlyInTheLargerWindows) {
  struct TCase {
    int Size, W, H;
    bool Shown;
  };
  for (const TCase& c : std::vector<TCase>{{SmallWindow, 0, 0, false},
                                           {AverageWindow1, 0, 0, false},
                                           {AverageWindow2, 0, 0, true},
                                           {LargeWindow, 0, 0, true},
                                           {FullScreen, 1920, 1080, true},
                                           {FullScreen, 1290, 1000, false},
                                           {FullScreen, 1400, 850, false}}) {
    const TScale s = ScaleForWindow(c.Size, c.W, c.H);
    // The second and third arguments are the calendar and store-icon flags, both off here. The
    // size and width are streamed so that a failing row can be told apart.
    EXPECT_EQ(LayoutMenuDecor(s, false, false).ClockShown, c.Shown) << c.Size << " " << c.W;
  }
}

TEST(MenuDecor, AverageWindowTwoPlacesCandelabraClockAndInfo) {
  const TMenuDecorLayout l = LayoutMenuDecor(ScaleForWindow(AverageWindow2, 0, 0), false, false);
  // round(1.7 x 60) + round(0.7 x 50), round(1.7 x 30) + round(0.7 x 100)
  EXPECT_EQ(l.Candelabrum[0], (TRect{137, 121, 100, 200}));
  // The right candelabrum sits at 1.7 x 600 = 1020 from its small-window place, plus the same
  // round(0.7 x 50) = 35 as the left one.
  EXPECT_EQ(l.Candelabrum[1], (TRect{1020 + 35, 121, 100, 200}));
  // b = 321, t = round(1.7 x 225) = 382 (382.5 to even), top = 321 + round(30.5) - 36
  EXPECT_EQ(l.Clock, (TRect{130, 315, 115, 64}));
  // The info box shares the clock's top and size; only its left edge differs.
  EXPECT_EQ(l.Info, (TRect{1048, 315, 115, 64}));
  // Flames follow their candelabrum. Flame[0] is 16 right of and 15 below the left candelabrum's
  // corner at (137, 121), and Flame[5] is 66 right of the right candelabrum.
  EXPECT_EQ(l.Flame[0], (TRect{153, 136, 20, 30}));
  EXPECT_EQ(l.Flame[1], (TRect{178, 122, 20, 30}));
  EXPECT_EQ(l.Flame[5], (TRect{1055 + 66, 136, 20, 30}));
}

TEST(MenuDecor, FullScreenKeepsGifPicturesAtTheirSizeInTheMiddleOfTheirPlace) {
  const TScale s = ScaleForWindow(FullScreen, 1920, 1080);
  const TMenuDecorLayout l = LayoutMenuDecor(s, false, false);
  // Full screen stretches the 760 by 500 layout by different factors across and down. So only the
  // centre of each unscaled picture is compared, within one pixel of rounding.
  const double sx = 1920.0 / 760, sy = 1080.0 / 500;
  const std::array<int, 2> designX = {7, 592};
  for (std::size_t k = 0; k < 2; ++k) {
    const TRect r = l.GifPicture[k];
    EXPECT_EQ(r.Width, 160);
    EXPECT_EQ(r.Height, 200);
    // For the left picture the centre lands near 2.526 x 87 = 219.8, so Left comes out at about
    // 140.
    EXPECT_NEAR(r.Left + 80, sx * (designX[k] + 80), 1.0);
    EXPECT_NEAR(r.Top + 100, sy * (290 + 100), 1.0);
  }
}

// At the small window's scale of 1, the calendar pushes each candelabrum 20 pixels outwards.
// Flame[3] at 636 keeps its 16-pixel offset from the moved right candelabrum at 620.
TEST(MenuDecor, CalendarMovesTheCandelabraOutwards) {
  const TScale s = ScaleForWindow(SmallWindow, 0, 0);
  const TMenuDecorLayout plain = LayoutMenuDecor(s, false, false);
  const TMenuDecorLayout calendar = LayoutMenuDecor(s, true, false);
  EXPECT_EQ(plain.Candelabrum[0].Left, 60);
  EXPECT_EQ(calendar.Candelabrum[0].Left, 40);
  EXPECT_EQ(plain.Candelabrum[1].Left, 600);
  EXPECT_EQ(calendar.Candelabrum[1].Left, 620);
  EXPECT_EQ(calendar.Flame[3].Left, 636);
}

TEST(MenuDecor, SideIconsHugTheEdgesAndTheStoreIconNeedsRoomAndAnAddress) {
  struct TCase {
    int Size;
    bool Store, GooglePlay;
  };
  for (const TCase& c : std::vector<TCase>{{SmallWindow, true, false},
                                           {AverageWindow1, true, true},
                                           {AverageWindow1, false, false},
                                           {LargeWindow, true, true}}) {
    const TScale s = ScaleForWindow(c.Size, 0, 0);
    const TMenuDecorLayout l = LayoutMenuDecor(s, false, c.Store);
    bool store = false;
    for (const TSideIconPlace& p : l.SideIcons) {
      // Side icons are not scaled. Each is 48 wide with a 5-pixel margin, so the right column
      // starts at TableWidth - 53, which is 707 in the small window.
      EXPECT_TRUE(p.Rect.Left == 5 || p.Rect.Left == s.TableWidth - 53);
      EXPECT_EQ(p.Rect.Width, 48);
      if (p.Icon == TSideIcon::GooglePlay) {
        store = true;
        EXPECT_EQ(p.Rect, (TRect{5, 217, 48, 48}));
      }
      if (p.Icon == TSideIcon::Account) {
        EXPECT_EQ(p.Rect.TopLeft(), (TPoint{s.TableWidth - 53, 164}));
      }
    }
    // The store icon appears only when the flag is on and the window is larger than the small one,
    // as the first three rows show.
    EXPECT_EQ(store, c.GooglePlay) << c.Size;
  }
}

TEST(MenuDecor, FlamePhasesFollowTheTableAndEveryFlameShowsAllFrames) {
  // FlameFrame takes a phase and a flame numbered 1 to 6. For flame 6, phase 6 repeats phase 0,
  // and over FlamePhases phases each flame must pass through exactly six distinct frames.
  EXPECT_EQ(FlameFrame(0, 1), 0);
  EXPECT_EQ(FlameFrame(0, 6), 3);
  EXPECT_EQ(FlameFrame(3, 4), 5);
  EXPECT_EQ(FlameFrame(5, 5), 3);
  EXPECT_EQ(FlameFrame(6, 6), FlameFrame(0, 6));
  for (int flame = 1; flame <= 6; ++flame) {
    std::set<int> frames;
    for (int p = 0; p < FlamePhases; ++p) frames.insert(FlameFrame(p, flame));
    EXPECT_EQ(frames.size(), 6u) << flame;
  }
}

}  // namespace
}  // namespace dorvessa

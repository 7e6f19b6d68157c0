#pragma once
// The geometry of a hint balloon, without any window: the layout of a text balloon's content
// (icon, bold title, wrapped text and the panel around them), the choice of the side the
// balloon stands on with its cyclic fall-back, the window rectangle with its arrow, and the
// part of the window uncovered at each moment of the appearing animation.
//
// Contract: all sizes are pixels; rectangles are right and bottom exclusive (TRect). Text is
// measured by the caller (a TTextHeight gives the height of the wrapped text at a width), so
// everything here is a pure function of its arguments.

#include <array>
#include <functional>

#include "UScaling.h"

namespace dorvessa {

// Where the balloon stands relative to the point it refers to (0..3).
enum class TALHintBalloonArrowPosition { bapTopLeft, bapTopRight, bapBottomLeft, bapBottomRight };

enum class TALHintBalloonAnimationType {
  batNone,
  batBlend,
  batCenter,
  batSlideLeftToRight,
  batSlideRightToLeft,
  batSlideTopToBottom,
  batSlideBottomToTop,
  batWipeLeftToRight,
  batWipeRightToLeft,
  batWipeTopToBottom,
  batWipeBottomToTop
};

inline constexpr int BalloonArrowHeight = 20;
inline constexpr int BalloonArrowWidth = 20;
inline constexpr int BalloonArrowDistance = 20;  // from the balloon's side
inline constexpr int BalloonScreenMargin = 10;
inline constexpr int BalloonScrollBar = 20;  // room added for a scroll bar

struct TSize {
  int Width = 0;
  int Height = 0;
  bool operator==(const TSize&) const = default;
};

// The height of the text wrapped to `width` pixels.
using TTextHeight = std::function<int(int width)>;

// What a text balloon holds: the icon's and the (bold, one-line) title's own sizes, zero
// when absent, and the wished and greatest panel sizes.
struct TBalloonTextInput {
  TSize Icon;
  TSize Title;
  int BestWidth = 300;
  int MaxWidth = 0;
  int MaxHeight = 0;
};

// The laid-out content. Icon, Title and Text are placed inside the content area, which is
// ContentWidth x ContentHeight; the panel shows PanelWidth x PanelHeight of it, with scroll
// bars when Scroll is set.
struct TBalloonTextLayout {
  TRect Icon;
  TRect Title;
  TRect Text;
  int ContentWidth = 0;
  int ContentHeight = 0;
  int PanelWidth = 0;
  int PanelHeight = 0;
  bool Scroll = false;
};

TBalloonTextLayout LayOutBalloonText(const TBalloonTextInput& in, const TTextHeight& textHeight);

// A picture shown at its size, scaled proportionally down to the greatest height and then to
// the greatest width.
TSize FitBalloonPicture(TSize picture, int maxWidth, int maxHeight);

// The room for a balloon on each side of the reference rectangle (a control on the screen,
// or a point as an empty rectangle), one width and height per arrow position, and the
// greatest of the four by area.
struct TBalloonRoom {
  std::array<TSize, 4> Quadrant;  // indexed by TALHintBalloonArrowPosition
  TALHintBalloonArrowPosition Largest = TALHintBalloonArrowPosition::bapTopLeft;
  TSize Max;
};
TBalloonRoom BalloonRoom(TRect reference, TRect screen);

// The first position, from the requested one on in the cyclic order TopLeft, TopRight,
// BottomLeft, BottomRight, whose room holds the panel; the largest room's position if none.
TALHintBalloonArrowPosition ChooseBalloonPosition(const TBalloonRoom& room, TSize panel,
                                                  TALHintBalloonArrowPosition requested);

// The balloon window for a panel of that size at that position: the window on the screen, the
// panel inside it, the rounded body and the arrow triangle (window coordinates, the arrow's
// tip touching the reference rectangle).
struct TBalloonWindow {
  TRect Window;
  TRect Panel;
  TRect Body;
  std::array<TPoint, 3> Arrow;
};
TBalloonWindow PlaceBalloon(TRect reference, TSize panel, TALHintBalloonArrowPosition position);

inline constexpr int BalloonCornerSize = 7;  // the body's corner ellipses are 7 x 7

// The part of a w x h window that the appearing animation shows after `progress` (0..1) of
// its length, and where the content is drawn (a slide moves it in, the others keep it still).
// Blend shows everything (it fades instead).
struct TBalloonReveal {
  TRect Visible;
  TPoint Offset;
};
TBalloonReveal BalloonReveal(TALHintBalloonAnimationType type, double progress, TSize window);

}  // namespace dorvessa

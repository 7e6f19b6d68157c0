/*
 * Pure geometry for hint balloons. LayOutBalloonText places the icon, title and wrapped text,
 * narrowing the text 10 px at a time until the panel fits the greatest size, and falls back to
 * scrolling. FitBalloonPicture scales a picture down instead. BalloonRoom measures the free space
 * in the four quadrants around the reference rectangle. ChooseBalloonPosition uses that room and
 * the panel size to pick a side. PlaceBalloon then builds the window, body and arrow, and
 * BalloonReveal gives the part uncovered at each animation step.
 */
#include "UHintBalloonGeometry.h"

#include <algorithm>
#include <cmath>

namespace dorvessa {

namespace {

constexpr int Margin = 10;  // between the panel's edge and its content
constexpr int Gap = 8;      // between icon, title and text
constexpr int TitleTop = 12;
// The text area is never narrowed below this, even when the panel then stays too large.
constexpr int MinTextWidth = 10;
constexpr int Step = 10;  // the text is narrowed this much at a time

// Positions 0 and 1 put the balloon above the reference, with the arrow at its bottom.
bool IsTop(TALHintBalloonArrowPosition p) {
  return p == TALHintBalloonArrowPosition::bapTopLeft ||
         p == TALHintBalloonArrowPosition::bapTopRight;
}

// Right-hand positions make the balloon extend to the right, with the arrow near its left side.
bool IsRightHand(TALHintBalloonArrowPosition p) {
  return p == TALHintBalloonArrowPosition::bapTopRight ||
         p == TALHintBalloonArrowPosition::bapBottomRight;
}

// Rounds to the nearest pixel with halves away from zero, e.g. 33 × 0.5 = 16.5 gives 17.
int Scaled(int size, double factor) {
  return static_cast<int>(std::lround(static_cast<double>(size) * factor));
}

}  // namespace

TBalloonTextLayout LayOutBalloonText(const TBalloonTextInput& in, const TTextHeight& textHeight) {
  TBalloonTextLayout out;
  // A zero or negative width or height means the part is absent, so it takes no room and adds no
  // gap.
  const bool icon = in.Icon.Width > 0 && in.Icon.Height > 0;
  const bool title = in.Title.Width > 0 && in.Title.Height > 0;
  int below = 0;
  if (icon) {
    out.Icon = {Margin, Margin, in.Icon.Width, in.Icon.Height};
    below = out.Icon.Bottom();
  }
  if (title) {
    // With a 32 × 32 icon the title starts at x = 10 + 32 + 8 = 50; its top is fixed at 12 whether
    // or not there is an icon.
    out.Title = {icon ? out.Icon.Right() + Gap : Margin, TitleTop, in.Title.Width, in.Title.Height};
    below = std::max(below, out.Title.Bottom());
  }
  // The text starts Gap below the lower of icon and title; an icon at 10..42 puts it at y 50.
  const int textTop = icon || title ? below + Gap : Margin;
  const auto panelFor = [&](int width) {
    // Panel size for a text width: margins on both sides, and textTop plus the measured height
    // (negative clamped to 0) plus the bottom margin.
    return TSize{Margin + width + Margin, textTop + std::max(0, textHeight(width)) + Margin};
  };

  // The wished panel width less both margins, e.g. BestWidth 300 gives a 280 px text width.
  int width = std::max(MinTextWidth, in.BestWidth - 2 * Margin);
  TSize panel = panelFor(width);
  if (panel.Height > in.MaxHeight) {
    // Wider text means fewer lines: start at the widest and give back what is not needed.
    width = std::max(MinTextWidth, in.MaxWidth - 2 * Margin);
    // Gives back 10 px at a time only while the narrower panel still fits the greatest height.
    while (width > in.BestWidth && width - Step >= MinTextWidth &&
           panelFor(width - Step).Height <= in.MaxHeight)
      width -= Step;
    panel = panelFor(width);
  }
  // Too wide: narrows in 10 px steps but stops at the first step whose extra lines would break the
  // greatest height.
  while (panel.Width > in.MaxWidth && width - Step >= MinTextWidth) {
    const TSize narrower = panelFor(width - Step);
    if (narrower.Height > in.MaxHeight) break;
    width -= Step;
    panel = narrower;
  }

  const auto finish = [&] {
    // The text rectangle fills the panel between textTop and the bottom margin.
    out.Text = {Margin, textTop, width, panel.Height - textTop - Margin};
    out.ContentWidth = panel.Width;
    // A long title can be wider than the text panel, so the content widens to hold it plus the
    // right margin.
    if (title) out.ContentWidth = std::max(out.ContentWidth, out.Title.Right() + Margin);
    out.ContentHeight = panel.Height;
  };
  finish();
  out.PanelWidth = out.ContentWidth;
  out.PanelHeight = out.ContentHeight;
  // Still too large: scroll bars. The panel gains 20 px for a bar and is clipped to the greatest
  // size; if clipping ate that room, the text is narrowed by 20 and laid out again. E.g. content
  // 300 with MaxWidth 310 gives a 310 panel and 260 px of text.
  if (out.PanelWidth > in.MaxWidth || out.PanelHeight > in.MaxHeight) {
    out.Scroll = true;
    const int wider = out.PanelWidth + BalloonScrollBar;
    out.PanelWidth = std::min(wider, std::max(in.MaxWidth, 0));
    out.PanelHeight = std::min(out.PanelHeight, std::max(in.MaxHeight, 0));
    if (out.PanelWidth < wider && width - BalloonScrollBar >= MinTextWidth) {
      width -= BalloonScrollBar;
      panel = panelFor(width);
      finish();
    }
  }
  return out;
}

TSize FitBalloonPicture(TSize picture, int maxWidth, int maxHeight) {
  TSize s = picture;
  // An empty or negative picture gives a zero size.
  if (s.Width <= 0 || s.Height <= 0) return {};
  // A greatest size of 0 or less means no limit on that side. Height is fitted first, e.g. 400×200
  // with limits 300×150 gives 300×150; 800×100 with limits 200×300 gives 200×25.
  if (maxHeight > 0 && s.Height > maxHeight) {
    s.Width = std::max(1, Scaled(s.Width, static_cast<double>(maxHeight) / s.Height));
    s.Height = maxHeight;
  }
  if (maxWidth > 0 && s.Width > maxWidth) {
    s.Height = std::max(1, Scaled(s.Height, static_cast<double>(maxWidth) / s.Width));
    s.Width = maxWidth;
  }
  return s;
}

TBalloonRoom BalloonRoom(TRect reference, TRect screen) {
  // The balloon may overhang the reference by the arrow's 20 px distance from its side, less the
  // 10 px screen margin, e.g. a reference at x 100 on a screen at 0 has 110 px on its left.
  const int left = reference.Left - screen.Left + BalloonArrowDistance - BalloonScreenMargin;
  const int above = reference.Top - screen.Top - BalloonArrowHeight - BalloonScreenMargin;
  const int right = screen.Right() - reference.Right() + BalloonArrowDistance - BalloonScreenMargin;
  const int below = screen.Bottom() - reference.Bottom() - BalloonArrowHeight - BalloonScreenMargin;
  const auto room = [](int w, int h) { return TSize{std::max(w, 0), std::max(h, 0)}; };
  TBalloonRoom r;
  // The order matches the enum: (left, above), (right, above), (left, below), (right, below);
  // negative room counts as 0.
  r.Quadrant = {room(left, above), room(right, above), room(left, below), room(right, below)};
  // Areas are 64-bit so large screens cannot overflow. The strict comparison keeps the earlier
  // position on a tie, and starting at -1 picks TopLeft when all rooms are empty.
  int64_t best = -1;
  for (std::size_t i = 0; i < r.Quadrant.size(); ++i) {
    const int64_t area = int64_t{r.Quadrant[i].Width} * r.Quadrant[i].Height;
    if (area > best) {
      best = area;
      r.Largest = static_cast<TALHintBalloonArrowPosition>(i);
    }
  }
  r.Max = r.Quadrant[static_cast<std::size_t>(r.Largest)];
  return r;
}

TALHintBalloonArrowPosition ChooseBalloonPosition(const TBalloonRoom& room, TSize panel,
                                                  TALHintBalloonArrowPosition requested) {
  for (int step = 0; step < 4; ++step) {
    // Cycles from the requested position, e.g. BottomLeft tries 2, 3, 0, 1.
    const auto i = static_cast<std::size_t>((static_cast<int>(requested) + step) % 4);
    if (panel.Width <= room.Quadrant[i].Width && panel.Height <= room.Quadrant[i].Height)
      return static_cast<TALHintBalloonArrowPosition>(i);
  }
  return room.Largest;
}

TBalloonWindow PlaceBalloon(TRect reference, TSize panel, TALHintBalloonArrowPosition position) {
  const bool top = IsTop(position);
  // One pixel wider than the panel and at least 41, so the 20 px arrow always fits 20 px from a
  // side.
  const int w = std::max(panel.Width + 1, 41);
  // Above: the panel plus the arrow height less one. Below: a 22 px arrow band, the panel and one
  // pixel. E.g. a 200×100 panel below gives a 201×123 window with the panel at y 22.
  const int h = std::max(top ? panel.Height + BalloonArrowHeight - 1 : 22 + panel.Height + 1, 22);
  TBalloonWindow b;
  b.Window.Width = w;
  b.Window.Height = h;
  // The arrow sits 20 px from the window's near side, so its tip lands on the reference's right
  // edge, or after mirroring on its left edge.
  b.Window.Left = IsRightHand(position) ? reference.Right() - BalloonArrowDistance
                                        : reference.Left - (w - BalloonArrowDistance);
  // Above, the window's bottom (the arrow tip) meets the reference's top; below, the tip at y 2
  // meets the reference's bottom.
  b.Window.Top = top ? reference.Top - h : reference.Bottom() - 2;
  b.Panel = {0, top ? 0 : 22, panel.Width, panel.Height};
  b.Body = top ? TRect{0, 0, w, h - 18} : TRect{0, 22, w, h - 22};
  const int x0 = BalloonArrowDistance, x1 = BalloonArrowDistance + BalloonArrowWidth;
  b.Arrow = top ? std::array<TPoint, 3>{TPoint{x0, h - 20}, TPoint{x0, h}, TPoint{x1, h - 20}}
                : std::array<TPoint, 3>{TPoint{x0, 2}, TPoint{x0, 22}, TPoint{x1, 22}};
  if (!IsRightHand(position))
    for (TPoint& p : b.Arrow) p.X = w - p.X;
  return b;
}

TBalloonReveal BalloonReveal(TALHintBalloonAnimationType type, double progress, TSize window) {
  using A = TALHintBalloonAnimationType;
  // Progress is clamped to 0..1; sw and sh are the rounded shown width and height.
  const double t = std::clamp(progress, 0.0, 1.0);
  const int w = window.Width, h = window.Height;
  const int sw = Scaled(w, t), sh = Scaled(h, t);
  TBalloonReveal r{{0, 0, w, h}, {0, 0}};
  switch (type) {
    case A::batNone:
    case A::batBlend:
      break;
    case A::batCenter:
      // Grows from the middle, e.g. 200×100 at t 0.5 shows 100×50 at (50, 25).
      r.Visible = {(w - sw) / 2, (h - sh) / 2, sw, sh};
      break;
    case A::batSlideLeftToRight:
      // A slide shows the same strip as the wipe but shifts the content from outside: w 200 at t
      // 0.25 gives sw 50, offset -150, so the content's rightmost 50 px show at the left.
      r.Offset.X = sw - w;
      [[fallthrough]];
    case A::batWipeLeftToRight:
      r.Visible = {0, 0, sw, h};
      break;
    case A::batSlideRightToLeft:
      r.Offset.X = w - sw;
      [[fallthrough]];
    case A::batWipeRightToLeft:
      r.Visible = {w - sw, 0, sw, h};
      break;
    case A::batSlideTopToBottom:
      r.Offset.Y = sh - h;
      [[fallthrough]];
    case A::batWipeTopToBottom:
      r.Visible = {0, 0, w, sh};
      break;
    case A::batSlideBottomToTop:
      r.Offset.Y = h - sh;
      [[fallthrough]];
    case A::batWipeBottomToTop:
      r.Visible = {0, h - sh, w, sh};
      break;
  }
  return r;
}

}  // namespace dorvessa

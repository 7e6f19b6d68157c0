/*
 * Turns the table's design coordinates into window pixels for one window size. LayoutTable fills a
 * TTableLayout through PlaceX, PlaceY and Scaled, taking the card slot from CardSlotFor first
 * because the hands' height depends on it. The other functions read only that layout: they place
 * card slots and glows inside the table element, the deck pile and number inside the deck element,
 * pick text sizes and fonts, and fan each hand's cards. None of them keep state.
 */
#include "UTableLayout.h"

#include "UDorvInt.h"

namespace dorvessa {

namespace {

// A rectangle in design pixels before scaling; the hands leave H at 0 because their height comes
// from the card slot.
struct TDesignRect {
  int X, Y, W, H;
};

constexpr TDesignRect HandDesign[4] = {{30, 10, 190, 0}, {285, 10, 190, 0}, {540, 10, 190, 0},
                                       {250, 395, 260, 0}};
constexpr TDesignRect PlateDesign[4] = {{45, 110, 160, 20}, {300, 110, 160, 20},
                                        {555, 110, 160, 20}, {300, 372, 160, 20}};
constexpr TPoint PointerDesign[4] = {{15, 107}, {270, 107}, {530, 107}, {270, 362}};
// Card slots inside the table element, in design pixels; entry 9 is the centre.
constexpr TPoint SlotDesign[9] = {{20, 9},   {109, 9},   {287, 9},   {376, 9},  {20, 116},
                                  {109, 116}, {287, 116}, {376, 116}, {198, 65}};

// PlaceX and PlaceY get the design size with the position, and width and height go through Scaled.
TRect Placed(const TScale& s, TDesignRect d) {
  return {PlaceX(s, d.X, d.W), PlaceY(s, d.Y, d.H), Scaled(s, d.W), Scaled(s, d.H)};
}

// Scales by one axis factor only, unlike Scaled.
int ScaledBy(TRatio factor, int v) { return RoundToInt(TRatio{v, 1} * factor); }

}  // namespace

TTableLayout LayoutTable(const TScale& scale, bool wideDeck) {
  TTableLayout l;
  l.Scale = scale;
  l.Card = CardSlotFor(scale, wideDeck);
  const int cardH = l.Card.CardH;
  for (int seat = 1; seat <= 4; ++seat) {
    const TDesignRect& h = HandDesign[seat - 1];
    // The hand's height is the card slot, already in pixels; it still places the hand.
    l.Hand[seat] = {PlaceX(scale, h.X, h.W), PlaceY(scale, h.Y, cardH), Scaled(scale, h.W), cardH};
    l.Plate[seat] = Placed(scale, PlateDesign[seat - 1]);
    // Turn pointers are 20x30 design pixels at every seat.
    const int w = Scaled(scale, 20);
    const int ht = Scaled(scale, 30);
    const TPoint p = PointerDesign[seat - 1];
    l.Pointer[seat] = {PlaceX(scale, p.X, w), PlaceY(scale, p.Y, ht), w, ht};
  }
  l.Table = Placed(scale, {149, 140, 462, 220});
  l.Deck = Placed(scale, {614, 180, 150, 150});
  l.DealCounter = Placed(scale, {10, 220, 130, 60});
  l.Memo = Placed(scale, {10, 373, 130, 90});
  // X, Y and width follow the per-axis factors while the height uses Scaled. The exit button
  // copies it and moves its top to design 390, just below the next button's design height of 30.
  l.NextGameButton = {ScaledBy(scale.ScaleX, 615), ScaledBy(scale.ScaleY, 360),
                      ScaledBy(scale.ScaleX, 140), Scaled(scale, 30)};
  l.ExitButton = l.NextGameButton;
  l.ExitButton.Top = ScaledBy(scale.ScaleY, 360 + 30);
  l.HandRaise = Scaled(scale, 10);
  return l;
}

TRect HandPictureRect(const TTableLayout& l, int seat) {
  TRect r = l.Hand[seat];
  // Only the local seat grows: Top moves up by HandRaise and Height grows by the same amount, so
  // the bottom edge stays put.
  if (seat == LocalSeat) {
    r.Top -= l.HandRaise;
    r.Height += l.HandRaise;
  }
  return r;
}

TPoint SlotPosition(const TTableLayout& l, int slot) {
  // Slots outside 1..9 give a default-constructed TPoint.
  if (slot < 1 || slot > 9) return {};
  const TPoint d = SlotDesign[slot - 1];
  // SlotShift is added in design pixels, before scaling, so it scales with the slot.
  return {Scaled(l.Scale, d.X + l.Card.SlotShift), Scaled(l.Scale, d.Y)};
}

TRect SlotRect(const TTableLayout& l, int slot) {
  const TPoint p = SlotPosition(l, slot);
  return {p.X, p.Y, l.Card.CardW, l.Card.CardH};
}

TRect GlowRect(const TTableLayout& l, int slot) {
  const TPoint p = SlotPosition(l, slot);
  // The glow reaches 11 design pixels left of the card and 10 on each other side.
  const int left = p.X - Scaled(l.Scale, 11);
  const int top = p.Y - Scaled(l.Scale, 10);
  const int right = p.X + l.Card.CardW + Scaled(l.Scale, 10);
  const int bottom = p.Y + l.Card.CardH + Scaled(l.Scale, 10);
  return {left, top, right - left, bottom - top};
}

TPoint SlotWindowPosition(const TTableLayout& l, int slot) {
  const TPoint p = SlotPosition(l, slot);
  return {l.Table.Left + p.X, l.Table.Top + p.Y};
}

int PileHeight(int i) {
  // Backs 1..6 sit at 48, 7..12 at 46, and 25 or more at 40; a smaller y is higher, so the pile
  // rises two design pixels every six backs. An i of 0 or below also gives 48.
  if (i <= 6) return 48;
  if (i <= 12) return 46;
  if (i <= 18) return 44;
  if (i <= 24) return 42;
  return 40;
}

TPoint PileBackPosition(const TTableLayout& l, int i) {
  return {Scaled(l.Scale, 36), Scaled(l.Scale, PileHeight(i))};
}

TRect DeckPictureRect(const TTableLayout& l) {
  return {Scaled(l.Scale, 42), Scaled(l.Scale, 1), Scaled(l.Scale, 58), Scaled(l.Scale, 25)};
}

int DeckNumberLeft(const TTableLayout& l) { return Scaled(l.Scale, 42); }
int DeckNumberRight(const TTableLayout& l) { return Scaled(l.Scale, 101); }

int DeckNumberTop(const TTableLayout& l, int textHeight) {
  // The small window uses a fixed top whatever the text's height; larger windows centre the text
  // in the band of height Scaled(25) that starts at Scaled(1).
  if (l.Scale.IsSmallWindow()) return Scaled(l.Scale, 4);
  return Scaled(l.Scale, 1) + (Scaled(l.Scale, 25) - textHeight) / 2;
}

int CentredTextX(int left, int right, int textWidth) {
  // Integer division truncates toward zero: (0, 100, 31) gives 34, and (0, 100, 120) gives -10.
  return left + (right - left - textWidth) / 2;
}

int PlateTextBase(const TTableLayout& l, const std::function<int(int base)>& textWidth) {
  // Tries 18 and then 16 against the measured width; 14 is returned without measuring.
  const int limit = Scaled(l.Scale, 150);
  for (const int size : {18, 16}) {
    const int base = Scaled(l.Scale, size);
    if (textWidth(base) <= limit) return base;
  }
  return Scaled(l.Scale, 14);
}

int DealCounterTextBase(const TTableLayout& l) { return Scaled(l.Scale, 26); }
int DealCounterTextTop(const TTableLayout& l) { return Scaled(l.Scale, 15); }

int ButtonFontPixels(const TTableLayout& l, int decorPercentage) {
  // Larger windows take nine tenths of the scaled size; the small window keeps it whole.
  const TRatio k = l.Scale.IsSmallWindow() ? TRatio{1, 1} : TRatio{9, 10};
  return RoundToInt(TRatio{FontPixelSize(20, decorPercentage), 1} * l.Scale.Scale * k);
}

TPanelFont PanelFont(const TTableLayout& l) {
  // The small window keeps base 11 unscaled and not bold; larger windows use role 4, bold, at 16
  // times Scale.Scale.
  if (l.Scale.IsSmallWindow()) return {3, 11, false};
  return {4, ScaledBy(l.Scale.Scale, 16), true};
}

std::vector<int> SpreadHand(int width, int n, int cardW) {
  std::vector<int> x;
  if (n <= 0) return x;
  x.reserve(static_cast<std::size_t>(n));
  const int step = cardW + 3;
  // Example of the centred case: width 200, two cards 50 wide, step 53. The row needs 106 pixels,
  // m is 100, and the cards land at 47 and 100, with the row's middle at 100.
  if (width >= n * step) {  // width / n >= step: a centred row without overlap
    const int m = RoundToInt(TRatio{width, 2});
    for (int i = 1; i <= n; ++i) {
      x.push_back(RoundToInt(TRatio{2 * m - n * step + 2 * (i - 1) * step, 2}));
    }
    return x;
  }
  // trunc(width / n - (step - width / n) / (n - 1)) is exactly trunc((width - step) / (n - 1)).
  // A hand too narrow for even one card stacks its cards at the left edge instead of dividing
  // by zero (one card) or fanning them backwards.
  const int t = n > 1 && width > step ? (width - step) / (n - 1) : 0;
  for (int i = 1; i <= n; ++i) x.push_back((i - 1) * t);
  return x;
}

std::vector<TPoint> HandCardPositions(const TTableLayout& l, int seat, int count, int picked) {
  std::vector<TPoint> cards;
  // Seats outside 1..4 give no cards, so the caller's index into l.Hand stays in range.
  if (seat < 1 || seat > 4) return cards;
  const std::vector<int> x = SpreadHand(l.Hand[seat].Width, count, l.Card.CardW);
  for (int i = 1; i <= count; ++i) {
    const bool raised = seat == LocalSeat && i == picked;
    // Only the local seat's picked card gets a negative y; picked 0 raises nothing.
    cards.push_back({x[static_cast<std::size_t>(i - 1)], raised ? -l.HandRaise : 0});
  }
  return cards;
}

}  // namespace dorvessa

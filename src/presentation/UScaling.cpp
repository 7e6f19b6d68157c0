/*
 * Implements exact fraction arithmetic and the table geometry built on it. After each operation a
 * fraction is reduced and given a positive denominator, and every conversion to pixels goes
 * through RoundHalfEven. ScaleForWindow sets the factors; Scaled, PlaceX, PlaceY and CardSlotFor
 * only read them.
 */
#include "UScaling.h"

#include <algorithm>
#include <numeric>

namespace dorvessa {

namespace {

// Moves the sign to the numerator and divides by the gcd; a zero numerator gives gcd = den, so 0/5
// becomes 0/1.
TRatio Reduced(int64_t num, int64_t den) {
  if (den < 0) {
    num = -num;
    den = -den;
  }
  const int64_t g = std::gcd(num, den);
  return g > 1 ? TRatio{num / g, den / g} : TRatio{num, den};
}

}  // namespace

bool operator<(TRatio a, TRatio b) { return a.Num * b.Den < b.Num * a.Den; }
bool operator==(TRatio a, TRatio b) { return a.Num * b.Den == b.Num * a.Den; }
TRatio operator-(TRatio a, TRatio b) {
  return Reduced(a.Num * b.Den - b.Num * a.Den, a.Den * b.Den);
}
TRatio operator*(TRatio a, TRatio b) { return Reduced(a.Num * b.Num, a.Den * b.Den); }

int64_t RoundHalfEven(int64_t num, int64_t den) {
  if (den < 0) {
    num = -num;
    den = -den;
  }
  int64_t q = num / den;
  int64_t r = num % den;
  // Integer division truncates towards zero, so -7 / 2 gives q -3, r -1; the correction makes it q
  // -4, r 1, and the tie then stays at the even -4.
  if (r < 0) {  // make q the floor and 0 <= r < den
    --q;
    r += den;
  }
  if (2 * r > den || (2 * r == den && q % 2 != 0)) ++q;
  return q;
}

int RoundToInt(TRatio r) { return static_cast<int>(RoundHalfEven(r)); }
int TruncToInt(TRatio r) { return static_cast<int>(r.Num / r.Den); }

TScale ScaleForWindow(int windowSize, int clientWidth, int clientHeight) {
  TScale s;
  switch (windowSize) {
    case FullScreen: {
      s.WindowSize = FullScreen;
      s.TableWidth = std::max(clientWidth, 0);
      s.TableHeight = std::max(clientHeight, 0);
      // A 1520 x 900 client area gives ScaleX 2 and ScaleY 9/5, and Scale takes the smaller, 9/5,
      // so elements fit both ways.
      s.ScaleX = Reduced(s.TableWidth, DesignWidth);
      s.ScaleY = Reduced(s.TableHeight, DesignHeight);
      s.Scale = s.ScaleY < s.ScaleX ? s.ScaleY : s.ScaleX;
      return s;
    }
    case AverageWindow1:
      s.ScaleX = {13, 10};
      s.TableWidth = 990;
      s.TableHeight = 650;
      break;
    case AverageWindow2:
      s.ScaleX = {17, 10};
      s.TableWidth = 1290;
      s.TableHeight = 850;
      break;
    case LargeWindow:
      s.ScaleX = {2, 1};
      s.TableWidth = 1520;
      s.TableHeight = 1000;
      break;
    default:
      windowSize = SmallWindow;
      s.ScaleX = {1, 1};
      break;
  }
  s.WindowSize = windowSize;
  s.ScaleY = s.ScaleX;
  s.Scale = s.ScaleX;
  return s;
}

int Scaled(const TScale& s, int v) { return RoundToInt(TRatio{v, 1} * s.Scale); }

int PlaceX(const TScale& s, int x, int w) {
  // With ScaleX 2, Scale 9/5, x 100 and w 50: 200 + round(1/5 x 25) = 205, half the gap between
  // the stretched width 100 and the scaled width 90.
  return RoundToInt(TRatio{x, 1} * s.ScaleX) + RoundToInt((s.ScaleX - s.Scale) * TRatio{w, 2});
}

int PlaceY(const TScale& s, int y, int h) {
  return RoundToInt(TRatio{y, 1} * s.ScaleY) + RoundToInt((s.ScaleY - s.Scale) * TRatio{h, 2});
}

TCardSlot CardSlotFor(const TScale& s, bool wideDeck) {
  TCardSlot c;
  c.SlotShift = wideDeck || s.IsSmallWindow() ? 0 : 5;
  if (s.Scale < TRatio{13, 10}) {
    c.CardW = 71;
    c.CardH = 96;
    c.CardMode = 1;
  } else if (s.Scale < TRatio{2, 1}) {
    // At Scale 17/10 a narrow card is round(103.7) = 104 by round(163.2) = 163 pixels.
    c.CardW = Scaled(s, wideDeck ? 71 : 61);
    c.CardH = Scaled(s, 96);
    c.CardMode = 0;
  } else {
    c.CardW = wideDeck ? 146 : 126;
    c.CardH = 198;
    c.CardMode = 2;
  }
  return c;
}

// A tie rounds to even: base 11 at 50 percent is 5.5 and gives 6.
int FontPixelSize(int base, int percentage) { return RoundToInt(TRatio{base * percentage, 100}); }

}  // namespace dorvessa

#pragma once
// The mapping of the table's design coordinates (760 x 500) onto the window, and the card
// slot that goes with a window size. Scale factors are exact fractions, so every rounding
// (to the nearest integer, ties to even) gives the same result on every machine and compiler.
//
// Contract: TScale is made only by ScaleForWindow; every later position of the table is a
// function of it and of the WideDeck setting (TCardSlot).

#include <cstdint>

namespace dorvessa {

inline constexpr int DesignWidth = 760;
inline constexpr int DesignHeight = 500;

// A point and a rectangle in pixels (right and bottom exclusive).
struct TPoint {
  int X = 0;
  int Y = 0;
  bool operator==(const TPoint&) const = default;
};

struct TRect {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;

  int Right() const { return Left + Width; }
  int Bottom() const { return Top + Height; }
  TPoint TopLeft() const { return {Left, Top}; }
  bool operator==(const TRect&) const = default;
};

// WindowSize settings in their stored numbering.
enum TWindowSize : int {
  SmallWindow = 1,
  FullScreen = 2,
  AverageWindow1 = 3,
  AverageWindow2 = 4,
  LargeWindow = 5,
};

// An exact fraction Num / Den with Den > 0.
struct TRatio {
  int64_t Num = 1;
  int64_t Den = 1;

  double AsDouble() const { return static_cast<double>(Num) / static_cast<double>(Den); }
};

bool operator<(TRatio a, TRatio b);
bool operator==(TRatio a, TRatio b);
inline bool operator<=(TRatio a, TRatio b) { return !(b < a); }
TRatio operator-(TRatio a, TRatio b);
TRatio operator*(TRatio a, TRatio b);

// num / den rounded to the nearest integer, ties to even (den != 0).
int64_t RoundHalfEven(int64_t num, int64_t den);
inline int64_t RoundHalfEven(TRatio r) { return RoundHalfEven(r.Num, r.Den); }
int RoundToInt(TRatio r);
// num / den with the fraction dropped (towards zero).
int TruncToInt(TRatio r);

struct TScale {
  int WindowSize = SmallWindow;
  int TableWidth = DesignWidth;
  int TableHeight = DesignHeight;
  TRatio ScaleX;
  TRatio ScaleY;
  TRatio Scale;  // the uniform factor: sizes and positions inside an element

  bool IsSmallWindow() const { return WindowSize == SmallWindow; }
};

// The factors of a WindowSize setting; clientWidth/clientHeight matter only for full screen
// (the maximised window's client area). A setting outside 1..5 is taken as the small window.
TScale ScaleForWindow(int windowSize, int clientWidth, int clientHeight);

// round(v x Scale).
int Scaled(const TScale& s, int v);
// round(ScaleX x x) + round((ScaleX - Scale) x w / 2): an element keeps its proportions and
// stays centred in the place the window's aspect stretches for it.
int PlaceX(const TScale& s, int x, int w);
int PlaceY(const TScale& s, int y, int h);

// The card slot of a window size: CardW x CardH pixels; CardMode 1 small bitmaps, 0 large
// pictures scaled, 2 large pictures at their stored size; SlotShift design pixels added to
// every table slot's x so that narrow cards sit centred.
struct TCardSlot {
  int CardW = 71;
  int CardH = 96;
  int CardMode = 1;
  int SlotShift = 0;
};

TCardSlot CardSlotFor(const TScale& s, bool wideDeck);

// Pixel height of a text of a font role: round(base x percentage / 100).
int FontPixelSize(int base, int percentage);

}  // namespace dorvessa

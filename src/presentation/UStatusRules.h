#pragma once
// The rules of the status displays, without drawing: the window's base colour, which digit
// pictures the clock and the information display draw where, the value texts and hints of the
// information display's seven modes and its once-a-minute switch, the account lamp, the
// tournament move timer, the four lines of the network message panel, and where the recorded
// games are written. The painters of UStatusDecor draw exactly what these functions list.
//
// Positions are in the pixels of the element (the 115x64 clock panel, the memo panel ...).

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "UScaling.h"
#include "UWords.h"

namespace dorvessa {

// The window's own colour (0xRRGGBB) where no picture covers it: by BackgroundColour 0..6
// (#008000, #800000, #804000, #808000, #008080, #000080, #800080); #008000 when no background
// is loaded (background 0) or the colour is out of range; #7800C8 with the purple menu design.
uint32_t WindowBaseColour(int backgroundColour, int background, bool purpleMenuDesign);

// One picture of the own archive drawn at (X, Y); W and H 0 draw it as stored, otherwise
// resized to W x H.
struct TPictureDraw {
  std::string Name;
  int X = 0;
  int Y = 0;
  int W = 0;
  int H = 0;
  bool operator==(const TPictureDraw&) const = default;
};

inline constexpr int ClockPanelWidth = 115;
inline constexpr int ClockPanelHeight = 64;

// The clock over "GClockBG": HH:MM in "GBClock" digits, no leading hour zero, the colon point
// only in the second half of each second (millisecond > 500).
std::vector<TPictureDraw> ClockDraws(int hour, int minute, int millisecond);

// The information display's modes 1..7.
struct TInfoMode {
  const char* DigitSet;  // "GRClock" ...
  const char* Label;     // "IQ", "D" or ""
  uint32_t LabelColour;  // 0xRRGGBB
  const char* Icon;      // 48x48 picture drawn at 16x16
  TWordRow Hint;         // the hint's row
  bool HintTakesName;    // the best player's name follows the hint
};
// Mode 1..7 (anything else is taken as 1).
const TInfoMode& InfoMode(int mode);
// The mode shown during a minute: minute mod 7 + 1.
int InfoModeForMinute(int minute);

// What the service told us for a mode: the value (a count or result as a decimal text; mode 1
// from DynamicIqText) and, for modes 3..5, the player's name. Connected false: nothing came
// (mode 6 also while the account is not logged in).
struct TInfoValue {
  bool Connected = false;
  std::string Value;
  std::string Name;
};
// The value of mode 1 from the statistics counters: round(100 b / (a + b)), "0" when both are
// 0 (negative counters count as 0; any size is safe).
std::string DynamicIqText(int64_t a, int64_t b);
// Mode 2's shortening: up to 999 as is, then thousands "K", millions "M", milliards "G"
// (truncated); the letter is empty for the unshortened counts.
struct TShortCount {
  std::string Digits;
  std::string Letter;
};
TShortCount ShortenCount(int64_t count);

// What a mode shows: the digit text ("00" without connection), mode 2's letter and the hint
// in `language` (": NO CONNECT" appended without connection).
struct TInfoFace {
  std::string Digits;
  std::string Letter;
  std::string Hint;
};
TInfoFace InfoFace(int mode, const TInfoValue& value, int language);
// The digit pictures of a value text in a digit set over the panel: by the number of
// characters, as stored at 1..3 characters, resized to 15, 12 or 9 wide at 4, 5, 6 or more
// (at most six are drawn); '-' is the set's "M", a character that is neither a digit nor '-'
// is skipped in its place.
std::vector<TPictureDraw> InfoDigitDraws(std::string_view digits, std::string_view digitSet);

// Switches the information display at second 01 of every minute, once.
class TInfoSwitch {
 public:
  // The mode to show now, or 0 when nothing changes.
  int Tick(int minute, int second);

 private:
  bool FSwitched = false;
};

// The account lamp of kind 1 red (not logged in), 2 yellow (logged in), 3 green (a rated game
// runs); any other kind is 1.
struct TLampFace {
  const char* Lamp;
  TWordRow Hint;
};
TLampFace AccountLampFace(int kind);

// A tournament move timer: the square right of the name plate (`gap` = Scaled(10) pixels
// away); the dial picture and the number's colour (8 or more: "GTimerY", red; below 8:
// "GTimerR", yellow).
struct TMoveTimerFace {
  const char* Dial;
  uint32_t TextColour;
};
TMoveTimerFace MoveTimerFace(int units);
TRect MoveTimerRect(const TRect& plate, int gap);

// The four lines of the network message panel. Add drops the text's first character (the
// message marker), fills the first free line or moves the lines up and takes the fourth, and
// shortens a text that `fits` does not accept: characters come off its end until the rest with
// "..." appended fits (just "..." when nothing does). A text that fits stays whole. Texts are
// UTF-8; a character is a whole code point.
class TMemoLines {
 public:
  struct TLine {
    int Kind = 0;
    std::string Text;
  };
  static constexpr int LineCount = 4;

  void Add(int kind, std::string_view text, const std::function<bool(std::string_view)>& fits);
  const std::vector<TLine>& Lines() const { return FLines; }
  void Clear() { FLines.clear(); }

 private:
  std::vector<TLine> FLines;
};
// A line's colour by kind: 1 #800000, 2 #000080, 3 #008000, 4 #808000 (others #000000).
uint32_t MemoLineColour(int kind);

// Game recording runs only in the small window with the setting on.
bool GifRecordingAllowed(int windowSize, bool saveGamesAsGif);

// The banners in the middle of a client area: "Please, wait..." 350x80 at
// (round(w/2 - 175), round(h/2 - 40)); "Creating a GIF..." 175x40 centred.
TRect WaitBannerRect(int clientWidth, int clientHeight);
TRect GifBannerRect(int clientWidth, int clientHeight);

}  // namespace dorvessa

/*
 * Works out the status displays' rules without drawing anything: the window's base colour, the
 * lists of digit pictures for the clock and the information display, the texts and hints of the
 * seven information modes, the account lamp, the move timer, the memo panel's lines and the banner
 * rectangles. For the information display, InfoModeForMinute or TInfoSwitch::Tick picks a mode.
 * InfoFace then turns the service's TInfoValue into digits, a letter and a hint, and
 * InfoDigitDraws turns those digits into placed pictures. The only state is TInfoSwitch's
 * once-per-second flag and TMemoLines' list.
 */
#include "UStatusRules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "UWordsRows.h"

namespace dorvessa {

// The purple menu design wins over any colour choice, and a missing background falls back to green
// before the index is looked at; e.g. (3, 1, false) gives Colours[3], 0x808000.
uint32_t WindowBaseColour(int backgroundColour, int background, bool purpleMenuDesign) {
  static constexpr std::array<uint32_t, 7> Colours = {0x008000, 0x800000, 0x804000, 0x808000,
                                                      0x008080, 0x000080, 0x800080};
  if (purpleMenuDesign) return 0x7800C8;
  if (background == 0 || backgroundColour < 0 || backgroundColour > 6) return 0x008000;
  return Colours[static_cast<std::size_t>(backgroundColour)];
}

// W and H of 0 draw each picture at its stored size. Example: 9:05 at 700 ms gives GClockBG, then
// GBClock9 at 34, GBClock0 at 61, GBClock5 at 81 and GBClockP; no tens picture is drawn because 9
// / 10 is 0. At hour 0 only the units 0 appears.
std::vector<TPictureDraw> ClockDraws(int hour, int minute, int millisecond) {
  const auto digit = [](int d) { return "GBClock" + std::to_string(d); };
  std::vector<TPictureDraw> draws{{"GClockBG", 0, 0, 0, 0}};
  if (hour / 10 != 0) draws.push_back({digit(hour / 10), 14, 15, 0, 0});
  draws.push_back({digit(hour % 10), 34, 15, 0, 0});
  draws.push_back({digit(minute / 10), 61, 15, 0, 0});
  draws.push_back({digit(minute % 10), 81, 15, 0, 0});
  if (millisecond > 500) draws.push_back({"GBClockP", 55, 24, 0, 0});
  return draws;
}

namespace {

// Indexed by mode - 1; only entries 3..5 append the player's name to the hint.
const std::array<TInfoMode, 7> InfoModes = {{
    {"GRClock", "IQ", 0xFF0000, "Windows", Words::HintDynamicIq, false},
    {"GAClock", "D", 0x00FFFF, "Windows", Words::GamesPlayedWithPc, false},
    {"GGClock", "", 0, "Windows", Words::HintBestWindowsPlayer, true},
    {"GYClock", "", 0, "Android", Words::HintBestAndroidPlayer, true},
    {"GVClock", "", 0, "Account48", Words::HintBestAccountPlayer, true},
    {"GLClock", "", 0, "GQels128", Words::Qels, false},
    {"GNClock", "", 0, "Account48", Words::HintClubMembers, false},
}};

// Byte length of the UTF-8 sequence that starts with `lead`.
std::size_t SequenceLength(unsigned char lead) {
  // Continuation bytes (0x80..0xBF) also count as 1, as ASCII does, so a stray one drops just
  // itself.
  if (lead < 0xC0) return 1;
  if (lead < 0xE0) return 2;
  if (lead < 0xF0) return 3;
  return 4;
}

// `text` without its last code point.
void DropLastCharacter(std::string& text) {
  if (text.empty()) return;
  // Walks back over continuation bytes (10xxxxxx) to the last lead byte and cuts there; e.g. "aé"
  // (61 C3 A9) starts at index 2, stops at 1 and leaves "a". If every byte is a continuation, end
  // stops at 0 and the text empties.
  std::size_t end = text.size() - 1;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  text.erase(end);
}

}  // namespace

const TInfoMode& InfoMode(int mode) {
  // 0, 8 or a negative mode all fall back to mode 1.
  const int m = (mode >= 1 && mode <= 7) ? mode : 1;
  return InfoModes[static_cast<std::size_t>(m - 1)];
}

int InfoModeForMinute(int minute) {
  // Minute 0 gives 1, 6 gives 7 and 7 gives 1 again, so the seven modes cycle every seven minutes.
  return minute % 7 + 1;
}

std::string DynamicIqText(int64_t a, int64_t b) {
  a = std::max<int64_t>(a, 0);
  b = std::max<int64_t>(b, 0);
  if (a == 0 && b == 0) return "0";
  constexpr int64_t Max = std::numeric_limits<int64_t>::max();
  // The guard keeps 100 * b and a + b inside int64_t; e.g. a = 3, b = 1 gives 100 / 4 = "25".
  // Beyond it, long double and llround (half away from zero) take over.
  if (b <= Max / 100 && a <= Max - b) return std::to_string(RoundHalfEven(100 * b, a + b));
  // Counters this large come only from a broken answer; they must not overflow.
  const long double share = 100.0L * static_cast<long double>(b) /
                            (static_cast<long double>(a) + static_cast<long double>(b));
  return std::to_string(std::llround(share));
}

TShortCount ShortenCount(int64_t count) {
  // Every branch divides with truncation: 1500 gives "1" and "K", 999999 gives "999" and "K".
  // Negative counts take the first branch unchanged, e.g. -5 gives "-5".
  if (count <= 999) return {std::to_string(count), ""};
  if (count <= 999'999) return {std::to_string(count / 1000), "K"};
  if (count <= 999'999'999) return {std::to_string(count / 1'000'000), "M"};
  return {std::to_string(count / 1'000'000'000), "G"};
}

TInfoFace InfoFace(int mode, const TInfoValue& value, int language) {
  const TInfoMode& info = InfoMode(mode);
  TInfoFace face;
  face.Hint = Text(info.Hint, language);
  // Without a connection every mode shows "00", and no name or value is added to the hint.
  if (!value.Connected) {
    face.Digits = "00";
    face.Hint += Text(Words::HintNoConnect, language);
    return face;
  }
  face.Digits = value.Value;
  if (mode == 2) {
    // A count that does not read as a number is shown as it came.
    char* end = nullptr;
    const long long count = std::strtoll(value.Value.c_str(), &end, 10);
    // Only a non-empty text that strtoll reads to its very end is shortened; "12ab" is shown as it
    // came.
    if (!value.Value.empty() && end != nullptr && *end == '\0') {
      const TShortCount shortCount = ShortenCount(count);
      face.Digits = shortCount.Digits;
      face.Letter = shortCount.Letter;
    }
  }
  if (info.HintTakesName) face.Hint += value.Name;
  // Mode 7 repeats its value in the hint after the word row.
  if (mode == 7) face.Hint += value.Value;
  return face;
}

std::vector<TPictureDraw> InfoDigitDraws(std::string_view digits, std::string_view digitSet) {
  struct TPlacement {
    int Width;  // 0: as stored
    std::array<int, 6> X;
  };
  // Chosen by the number of characters drawn; unused X entries are zero. Width 0 keeps the stored
  // size (H 0); otherwise each digit is Width x 40. Example: "1234" gives four 15x40 pictures at x
  // 27, 42, 57, 72, y 15.
  static constexpr std::array<TPlacement, 6> Placements = {{
      {0, {50}},
      {0, {38, 58}},
      {0, {29, 49, 69}},
      {15, {27, 42, 57, 72}},
      {12, {28, 40, 52, 64, 76}},
      {9, {15, 24, 33, 42, 51, 60}},
  }};
  std::vector<TPictureDraw> draws;
  // An empty text returns at once, which also keeps count - 1 from indexing before the table.
  if (digits.empty()) return draws;
  const std::size_t count = std::min<std::size_t>(digits.size(), 6);
  const TPlacement& place = Placements[count - 1];
  for (std::size_t i = 0; i < count; ++i) {
    const char c = digits[i];
    std::string name(digitSet);
    if (c >= '0' && c <= '9') {
      name += c;
    } else if (c == '-') {
      name += 'M';
    } else {
      // A skipped character still holds its X slot, so it leaves a gap in the row.
      continue;
    }
    draws.push_back({name, place.X[i], 15, place.Width, place.Width == 0 ? 0 : 40});
  }
  return draws;
}

int TInfoSwitch::Tick(int minute, int second) {
  // Example: calls at (4, 1), (4, 1), (4, 2) return 5, 0, 0. Any second other than 1 rearms the
  // flag for the next minute.
  if (second != 1) {
    FSwitched = false;
    return 0;
  }
  if (FSwitched) return 0;
  FSwitched = true;
  return InfoModeForMinute(minute);
}

TLampFace AccountLampFace(int kind) {
  switch (kind) {
    case 2:
      return {"LampY24", Words::LoggedIn};
    case 3:
      return {"LampG24", Words::RatedGameRunning};
    default:
      return {"LampR24", Words::NotLoggedIn};
  }
}

TMoveTimerFace MoveTimerFace(int units) {
  // The dial and text colour swap at 8. Anything below 8, including negative units, gets GTimerR
  // with yellow text.
  return units >= 8 ? TMoveTimerFace{"GTimerY", 0xFF0000} : TMoveTimerFace{"GTimerR", 0xFFFF00};
}

TRect MoveTimerRect(const TRect& plate, int gap) {
  // A square whose side is the plate's height, placed gap pixels right of the plate at the plate's
  // top.
  return {plate.Right() + gap, plate.Top, plate.Height, plate.Height};
}

void TMemoLines::Add(int kind, std::string_view text,
                     const std::function<bool(std::string_view)>& fits) {
  // A marker byte that claims more bytes than the text has (a broken message) takes it all.
  const std::size_t marker =
      text.empty() ? 0 : SequenceLength(static_cast<unsigned char>(text.front()));
  // The min covers a lead byte that claims more bytes than the text has; the line then starts
  // empty.
  std::string line(text.substr(std::min(marker, text.size())));
  if (!fits(line)) {
    // Characters come off the end until the shortened text with its dots fits; with nothing
    // left the dots stand alone. No cap on how many go: a cut of at most a dozen characters
    // would leave a long chat line running over the panel's frame, and a cut that stopped
    // short of the dots' width would push them out of the panel.
    do {
      // The do-while drops at least one character before the first test with "...", because the
      // whole line has already failed fits.
      DropLastCharacter(line);
    } while (!line.empty() && !fits(line + "..."));
    line += "...";
  }
  // Once four lines are held, the oldest (front) goes. Lines keep arrival order, with the newest
  // last.
  if (static_cast<int>(FLines.size()) == LineCount) FLines.erase(FLines.begin());
  FLines.push_back({kind, std::move(line)});
}

uint32_t MemoLineColour(int kind) {
  switch (kind) {
    case 1:
      return 0x800000;
    case 2:
      return 0x000080;
    case 3:
      return 0x008000;
    case 4:
      return 0x808000;
    default:
      return 0x000000;
  }
}

bool GifRecordingAllowed(int windowSize, bool saveGamesAsGif) {
  return saveGamesAsGif && windowSize == SmallWindow;
}

TRect WaitBannerRect(int clientWidth, int clientHeight) {
  // Each offset is half the spare width or height; e.g. an 800x600 client gives (225, 260). A
  // client smaller than the banner gives negative offsets.
  return {static_cast<int>(RoundHalfEven(clientWidth - 350, 2)),
          static_cast<int>(RoundHalfEven(clientHeight - 80, 2)), 350, 80};
}

TRect GifBannerRect(int clientWidth, int clientHeight) {
  return {static_cast<int>(RoundHalfEven(clientWidth - 175, 2)),
          static_cast<int>(RoundHalfEven(clientHeight - 40, 2)), 175, 40};
}

}  // namespace dorvessa

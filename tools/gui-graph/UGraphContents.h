#pragma once
// What the dialog graphics library "QelCGraph1.dll" holds, in one place for the generator and
// its tests:
// - "BGLilu": the purple table background, JPEG 1920x922 (the largest table, stretched down);
// - per dialog: its background "GForm" + name (JPEG, the dialog's client size), its caption
//   "GForm" + name + picture suffix (PNG with the dialog's title in that language) and, for the
//   dialogs that carry one, the language-free ribbon caption "GForm" + name + "L" (PNG at the
//   size of the ribbon it lies on);
// - the animated 48x48 icons "GIcon48" + strip name: 20 frames side by side (PNG 960x48);
// - "GTouch": the firework, 30 frames of 100x100 side by side (PNG 3000x100);
// - "GifA".."GifG" (without D): the purple mode animations (GIF 60x75), and "GGenCount" (GIF
//   100x100), the game information window's counter.
// The dialogs' sizes are this library's choice: each dialog lays itself out on its background,
// which leaves a band of CaptionHeight + 20 at the top for the caption (centred, 10 from the
// top: it leaves 75 pixels free at either side) and the 48x48 icon (at 16, 18), and a lighter
// panel for the controls below.

#include <span>
#include <string>
#include <vector>

#include <QString>

#include "UCaptionPictures.h"
#include "UWords.h"

namespace dorvessa::graph {

inline constexpr std::string_view GraphLibrary = "QelCGraph1.dll";

inline constexpr int TableWidth = 1920, TableHeight = 922;
inline constexpr int IconSize = 48, IconFrames = 20;
inline constexpr int TouchSize = 100, TouchFrames = 30;
inline constexpr int ModeWidth = 60, ModeHeight = 75;
inline constexpr int CounterSize = 100;
inline constexpr int CaptionHeight = 64;

// The motifs of the animated icons and the ribbon captions.
enum class TMotif {
  Account,    // a player's bust with a key
  Adv,        // a gift box
  Count,      // a counter's rolling digits
  Chat,       // two speech bubbles
  History,    // an open book
  Options,    // a turning gear
  Passport,   // a passport with a globe
  Speed,      // a card flying with speed lines
  Stats,      // a bar chart
  Thanks,     // a beating heart
  Tourney,    // a cup
  World,      // a turning globe
  Star,       // a star in a laurel (dialogs without an icon strip)
  Hourglass,  // waiting
  Radio       // a note with sound waves
};

struct TGraphDialog {
  const char* FName;     // "Opt": pictures "GFormOpt", "GFormOptEng", "GFormOptL"
  int FWidth, FHeight;   // the background, the dialog's client area
  int FCaptionWidth;     // the caption picture (CaptionHeight high)
  TWordRow FTitle;       // the title written on the caption
  TMotif FMotif;         // the ribbon caption's emblem
  int FRibbonWidth = 0;  // the ribbon "GLenta<w>x<h>" under the ribbon caption; 0: none
  int FRibbonHeight = 0;
};

struct TIconStrip {
  const char* FName;  // "Opt": the strip "GIcon48Opt"
  TMotif FMotif;
};

std::span<const TGraphDialog> GraphDialogs();
std::span<const TIconStrip> IconStrips();

// The caption of one dialog in one language, laid out as the own caption pictures are: the
// text area leaves room for an ornament at each end.
dorvessa::pictures::TCaptionLayout DialogCaptionLayout(const TGraphDialog& dialog, int language);
// The picture suffixes in use ("Eng", "Rus", ...), each once (Japanese and Korean share
// English), with a language that writes each.
struct TPictureLanguage {
  std::string FSuffix;
  int FLanguage;
};
std::vector<TPictureLanguage> PictureLanguages();

}  // namespace dorvessa::graph

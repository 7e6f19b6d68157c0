#pragma once
// The club table of the main menu built from a club file: the header row for the chosen
// column, the captions of the five member buttons and of the three best-cycle panels. The
// captions are fitted to a pixel width through a measuring callback, since only the window
// knows its font.

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "UClubFile.h"

namespace dorvessa {

inline constexpr int ClubColumnScore = 1;
inline constexpr int ClubColumnRating = 2;
inline constexpr int MemberCaptionWidth = 361;  // pixels that a member caption must stay below
inline constexpr int PanelCaptionWidth = 251;

// Width in pixels of a caption in the main window's table font.
using TMeasureText = std::function<int(std::string_view)>;

struct TClubTable {
  TRecordsWord Header = TRecordsWord::ClubHeaderScore;
  std::array<std::string, 5> MemberCaptions;
  std::array<std::string, 3> PanelCaptions;
};

// Caption of member row `row` for the column (ClubColumnScore or ClubColumnRating).
std::string MemberCaption(std::string_view row, int column);
// Caption of the online account shown on button 5 in place of row 5.
std::string AccountCaption(std::string_view nick, int column, int dealsInCycle,
                           int64_t lifetimeDeals, int64_t cycleScore, double rating);
// Removes characters from position 20 backwards until `measure` gives less than `limit`;
// when a removed character was neither a space nor "#", the three characters before the cut
// become "...".
std::string FitCaption(std::string caption, int limit, const TMeasureText& measure);

// Captions from lines 1-8 of the club lines (missing lines give empty-row captions).
TClubTable BuildClubTable(const TClubLines& lines, int column, const TMeasureText& measure);
// One of the ten best cycles (lines 6-15) as the champions window shows it.
struct TChampionRow {
  int Place = 0;
  std::string Name;   // columns 1-20
  std::string Score;  // columns 21-26
};
std::vector<TChampionRow> ReadChampions(const TClubLines& lines);

// Reads the club file at `path` and builds the table from it.
TClubTable LoadClubTable(int column, const std::string& path, const TMeasureText& measure);

}  // namespace dorvessa

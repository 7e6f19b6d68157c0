/*
 * Turns club-file lines into the captions of the main menu's club table. Each member row is
 * formatted for the chosen column. FitCaption then shortens the caption's name part until the
 * measuring callback gives less than the pixel limit. Missing lines and an unreadable file are
 * treated as empty rows, so a table is built in every case.
 */
#include "UClubTable.h"

#include <cmath>

#include "UClubRows.h"
#include "URating.h"
#include "URecordFiles.h"
#include "URecordText.h"

namespace dorvessa {

std::string MemberCaption(std::string_view row, int column) {
  const bool empty = IsEmptyMemberRow(row);
  const std::string name = PadRight(Columns(row, 1, 20), NameLength);
  // The rating column shows the name, the deal columns as stored and the rating with two decimals
  // in six characters; an empty row shows "######".
  if (column == ClubColumnRating) {
    const std::string rating = empty ? "######" : FormatRating2(6, MemberRating(row));
    return name + "  " + PadRight(Columns(row, 31, 37), 7) + "  " + rating;
  }
  // The score column shows the deal count modulo 20 (47 deals show as " 7") and the stored
  // cycle-score text.
  const std::string deals = empty ? "###" : RightAligned(MemberDeals(row) % 20, 3);
  return name + "    " + deals + "    " + PadRight(Columns(row, 39, 44), 6);
}

std::string AccountCaption(std::string_view nick, int column, int dealsInCycle,
                           int64_t lifetimeDeals, int64_t cycleScore, double rating) {
  const std::string name = PadRight(nick, NameLength);
  if (column == ClubColumnRating) {
    // The rating is rounded to a whole number and held to ±1e9 before the integer cast, so the
    // cast stays defined; a non-finite rating shows 0.
    const double whole = std::isfinite(rating) ? std::nearbyint(rating) : 0.0;
    return name + "  " + RightAligned(lifetimeDeals, 7) + "  " +
           RightAligned(static_cast<int64_t>(std::fmax(-1e9, std::fmin(1e9, whole))), 6);
  }
  return name + "    " + RightAligned(dealsInCycle, 3) + "    " + RightAligned(cycleScore, 6);
}

std::string FitCaption(std::string caption, int limit, const TMeasureText& measure) {
  // Only the first 20 characters, the name, are ever removed, working backwards from its end.
  std::size_t cut = std::min<std::size_t>(NameLength, caption.size());
  bool lostText = false;
  while (cut > 0 && measure(caption) >= limit) {
    const char removed = caption[cut - 1];
    // Trailing spaces and "#" fill carry no text, so removing only those adds no dots.
    lostText = lostText || (removed != ' ' && removed != '#');
    caption.erase(cut - 1, 1);
    --cut;
  }
  if (lostText) {
    // If a caption is cut back to 12 name characters, characters 10-12 become "...", so the length
    // stays the same; when fewer than three characters are left, all of them become dots.
    const std::size_t from = cut >= 3 ? cut - 3 : 0;
    caption.replace(from, cut - from, std::string(cut - from, '.'));
  }
  return caption;
}

TClubTable BuildClubTable(const TClubLines& lines, int column, const TMeasureText& measure) {
  TClubTable table;
  table.Header =
      column == ClubColumnRating ? TRecordsWord::ClubHeaderRating : TRecordsWord::ClubHeaderScore;
  auto line = [&](std::size_t i) -> std::string_view {
    // Missing member lines are read as the empty row, which gives "#" captions.
    return i < lines.size() ? std::string_view(lines[i]) : std::string_view(EmptyMemberRow);
  };
  for (std::size_t i = 0; i < 5; ++i) {
    table.MemberCaptions[i] =
        FitCaption(MemberCaption(line(i), column), MemberCaptionWidth, measure);
  }
  for (std::size_t i = 0; i < 3; ++i) {
    // A missing best-cycle line is read as an empty row, so the panel shows a blank, padded name.
    const std::string_view row = i + 5 < lines.size() ? std::string_view(lines[i + 5]) : "";
    table.PanelCaptions[i] = FitCaption(
        PadRight(Columns(row, 1, 20), NameLength) + "  " + std::string(Columns(row, 21, 26)),
        PanelCaptionWidth, measure);
  }
  return table;
}

std::vector<TChampionRow> ReadChampions(const TClubLines& lines) {
  std::vector<TChampionRow> rows;
  for (std::size_t i = 5; i < 15 && i < lines.size(); ++i) {
    rows.push_back({static_cast<int>(i - 4), std::string(Columns(lines[i], 1, 20)),
                    std::string(Columns(lines[i], 21, 26))});
  }
  return rows;
}

TClubTable LoadClubTable(int column, const std::string& path, const TMeasureText& measure) {
  const auto content = ReadFileBytes(path);
  // An unreadable file gives an empty line list, and BuildClubTable fills it with empty rows.
  return BuildClubTable(content ? SplitRecordLines(*content) : TClubLines{}, column, measure);
}

}  // namespace dorvessa

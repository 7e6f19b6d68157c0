/*
 * Reads and writes the fixed columns of club-file rows and codes the password column. Numbers are
 * parsed from their column ranges, and 0 is returned for unreadable text. The builders clamp
 * numbers so that rows keep their fixed lengths.
 */
#include "UClubRows.h"

#include <algorithm>

#include "URating.h"
#include "URecordText.h"

namespace dorvessa {

bool IsEmptyMemberRow(std::string_view row) {
  // Index 36 is column 37; a row too short to have that column also counts as empty.
  return row.size() < 37 || row[36] == '#';
}

double MemberRating(std::string_view row) {
  return ReadRating(Columns(row, 21, 30)).value_or(0.0);
}

int64_t MemberDeals(std::string_view row) {
  return ParseDecimal(Columns(row, 31, 37)).value_or(0);
}

int64_t MemberCycleScore(std::string_view row) {
  return ParseDecimal(Columns(row, 39, 44)).value_or(0);
}

int64_t BestCycleScore(std::string_view row) {
  return ParseDecimal(Columns(row, 21, 26)).value_or(0);
}

std::string EncodePassword(std::string_view text) {
  std::string out;
  for (const char c : PadRight(text, PasswordLength)) {
    // Each character's byte code plus 317 becomes three digits: a space, 32, becomes "349", and
    // bytes 0..255 give 317..572.
    out += std::to_string(static_cast<unsigned char>(c) + PasswordOffset);
  }
  return out;
}

std::optional<std::string> DecodePasswordColumn(std::string_view column) {
  if (column.size() != PasswordLength * 3) return std::nullopt;
  std::string out;
  for (std::size_t i = 0; i < column.size(); i += 3) {
    const auto v = ParseDigits(column.substr(i, 3));
    // One group that is not three digits, or that falls outside 317..572, makes the whole column
    // unreadable.
    if (!v || *v < PasswordOffset || *v > PasswordOffset + 255) return std::nullopt;
    out += static_cast<char>(static_cast<unsigned char>(*v - PasswordOffset));
  }
  return out;
}

bool PasswordMatches(std::string_view typed, std::string_view column) {
  const auto stored = DecodePasswordColumn(column);
  // A typed password longer than five characters never matches; it is not cut.
  return stored && typed.size() <= PasswordLength && PadRight(typed, PasswordLength) == *stored;
}

namespace {

int64_t Held(int64_t value, int64_t low, int64_t high) {
  return std::clamp(value, low, high);
}

}  // namespace

std::string BuildMemberRow(std::string_view name, double rating, int64_t dealNo, int64_t cycleScore,
                           std::string_view password15) {
  return PadRight(name, NameLength) + FormatRating6(rating) +
         RightAligned(Held(dealNo, -999999, 9999999), 7) + " " +
         RightAligned(Held(cycleScore, -99999, 999999), 6) + PadRight(password15, 15);
}

std::string BuildCycleRow(std::string_view name, int64_t score) {
  return PadRight(name, NameLength) + RightAligned(Held(score, -99999, 999999), 6);
}

}  // namespace dorvessa

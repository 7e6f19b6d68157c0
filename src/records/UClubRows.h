#pragma once
// The rows of a club file. A member row is 59 characters: name (1-20), rating as
// FormatRating6 (21-30), lifetime deal count (31-37), a space, the current cycle's score
// (39-44) and the coded password (45-59). A best-cycle row is 26 characters: name (1-20) and
// score (21-26). The password column writes each of five characters as three digits: its
// code plus PasswordOffset, which keeps every byte 0..255 at exactly three digits.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dorvessa {

inline constexpr std::size_t MemberRowLength = 59;
inline constexpr std::size_t CycleRowLength = 26;
inline constexpr std::size_t NameLength = 20;
inline constexpr std::size_t PasswordLength = 5;
inline constexpr int PasswordOffset = 317;
inline constexpr std::string_view EmptyMemberRow =
    "##################################### #####################";

// A row counts as empty when its column 37 is "#".
bool IsEmptyMemberRow(std::string_view row);
// The rating in columns 21-30; 0 when they hold no number.
double MemberRating(std::string_view row);
// The deal count in columns 31-37; 0 when they hold no number.
int64_t MemberDeals(std::string_view row);
// The cycle score in columns 39-44 (member row) or 21-26 (best-cycle row); 0 when no number.
int64_t MemberCycleScore(std::string_view row);
int64_t BestCycleScore(std::string_view row);

// The 15 digits of a password padded with spaces (or cut) to five characters.
std::string EncodePassword(std::string_view text);
// The five characters of a 15-digit password column; nothing when a group is no code.
std::optional<std::string> DecodePasswordColumn(std::string_view column);

// Does the typed password, padded with spaces to five characters, equal the stored one?
bool PasswordMatches(std::string_view typed, std::string_view column);

// name (20) + FormatRating6(rating) + dealNo (7) + " " + cycle score (6) + password (15).
// Numbers that do not fit their columns are held to the widest value that does.
std::string BuildMemberRow(std::string_view name, double rating, int64_t dealNo, int64_t cycleScore,
                           std::string_view password15);
// name (20) + score (6)
std::string BuildCycleRow(std::string_view name, int64_t score);

}  // namespace dorvessa

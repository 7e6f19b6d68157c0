#pragma once
// Text helpers shared by the record files: cp1251 bytes held in std::string, lines split at
// CR LF (a lone CR or LF also ends a line, as text readers of the files always allowed),
// fixed-width columns counted from 1, decimal fields, and the three byte sums that guard the
// club and history files. Every function accepts any bytes and never reads out of range.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dorvessa {

std::vector<std::string> SplitRecordLines(std::string_view text);
// Every line followed by CR LF.
std::string JoinLines(const std::vector<std::string>& lines);

// Columns first..last (1-based, inclusive) of a line, clipped to its length.
std::string_view Columns(std::string_view line, std::size_t first, std::size_t last);
// Padded with spaces on the right, or cut, to exactly `width` characters.
std::string PadRight(std::string_view text, std::size_t width);
// Padded with spaces on the left to at least `width` characters.
std::string PadLeft(std::string_view text, std::size_t width);
std::string RightAligned(int64_t value, std::size_t width);
std::string ZeroPadded(int64_t value, std::size_t width);

// A decimal integer with optional leading spaces and sign and nothing after its digits; at
// most 18 digits so that the value always fits.
std::optional<int64_t> ParseDecimal(std::string_view text);
// Same, but only digits: the fixed-width zero-padded fields of the check sums.
std::optional<int64_t> ParseDigits(std::string_view text);

// S1 the sum of all bytes, S2 of the bytes at even positions, S3 of the bytes at positions
// divisible by 3 (positions counted from 1).
struct TByteSums {
  int64_t S1 = 0;
  int64_t S2 = 0;
  int64_t S3 = 0;
  bool operator==(const TByteSums&) const = default;
};
TByteSums ByteSums(std::string_view text);

}  // namespace dorvessa

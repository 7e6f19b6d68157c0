/*
 * Gives the record files their shared byte-level helpers: line splitting and joining, 1-based
 * column slices, padding, strict decimal parsing and the position-based byte sums. Each helper
 * takes a string_view and returns a new string, a view or an optional.
 */
#include "URecordText.h"

namespace dorvessa {

std::vector<std::string> SplitRecordLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    // A CR LF pair ends one line, not two. Example: "a\r\n\nb" gives "a", "" and "b".
    if (c == '\r' || c == '\n') {
      lines.emplace_back(text.substr(start, i - start));
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      start = i + 1;
    }
    ++i;
  }
  // A last line without a terminator is kept, but a terminator at the very end adds no empty line.
  if (start < text.size()) lines.emplace_back(text.substr(start));
  return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& line : lines) {
    out += line;
    // The last line is terminated too, so splitting the result gives back the same lines when none
    // holds CR or LF.
    out += "\r\n";
  }
  return out;
}

std::string_view Columns(std::string_view line, std::size_t first, std::size_t last) {
  // Example: Columns("abcdef", 3, 10) gives "cdef", while a start past the end gives an empty
  // view.
  if (first < 1 || first > line.size() || last < first) return {};
  return line.substr(first - 1, last - first + 1);
}

std::string PadRight(std::string_view text, std::size_t width) {
  // Longer text is cut to width, and shorter text is filled with spaces.
  std::string out(text.substr(0, width));
  out.resize(width, ' ');
  return out;
}

std::string PadLeft(std::string_view text, std::size_t width) {
  if (text.size() >= width) return std::string(text);
  return std::string(width - text.size(), ' ') + std::string(text);
}

std::string RightAligned(int64_t value, std::size_t width) {
  return PadLeft(std::to_string(value), width);
}

std::string ZeroPadded(int64_t value, std::size_t width) {
  std::string digits = std::to_string(value < 0 ? -value : value);
  if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
  // The sign stands outside the width: ZeroPadded(-7, 3) gives "-007".
  return value < 0 ? "-" + digits : digits;
}

std::optional<int64_t> ParseDecimal(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  // A "+" is accepted and dropped. An empty rest such as "  -", or any trailing space, is refused
  // by ParseDigits.
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    negative = text[i] == '-';
    ++i;
  }
  const auto value = ParseDigits(text.substr(i));
  if (!value) return std::nullopt;
  return negative ? -*value : *value;
}

std::optional<int64_t> ParseDigits(std::string_view text) {
  // Eighteen digits stay below 10^18, under the int64_t limit, so the loop cannot overflow.
  if (text.empty() || text.size() > 18) return std::nullopt;
  int64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

TByteSums ByteSums(std::string_view text) {
  TByteSums sums;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto b = static_cast<unsigned char>(text[i]);
    const std::size_t position = i + 1;
    sums.S1 += b;
    // A byte at position 6 counts in all three sums.
    if (position % 2 == 0) sums.S2 += b;
    if (position % 3 == 0) sums.S3 += b;
  }
  return sums;
}

}  // namespace dorvessa

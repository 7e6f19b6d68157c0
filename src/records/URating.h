#pragma once
// The rating and its stored number formats. A rating is the mean score per deal over a
// profile's whole life, kept to six decimals and bounded by +-99.99. Every stored rating uses
// "," as its decimal separator whatever the locale.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dorvessa {

inline constexpr double RatingBound = 99.99;

// Two decimals, "-" in front when x < 0, padded on the left with spaces to `width`.
std::string FormatRating2(int width, double x);
// Six decimals, right-aligned in exactly 10 characters ("  0,000000", "-12,345678").
std::string FormatRating6(double x);
// Reads a stored rating: leading spaces, an optional "-", digits, then any one separator
// character and the decimals. Nothing when the text is not such a number.
std::optional<double> ReadRating(std::string_view text);

// (startDealNo * startRating + gameScore) / dealNo, rounded to six decimals (ties to even) and
// bounded by +-99.99. dealNo counts the start deals and the session's deals together.
double RatingAfter(int32_t dealNo, int32_t gameScore, double startRating, int64_t startDealNo);

}  // namespace dorvessa

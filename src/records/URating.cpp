#include "URating.h"

#include <cmath>

#include "URecordText.h"

namespace dorvessa {

namespace {

// round(x * scale) as an integer, ties to even; out-of-range or non-finite values are held
// to a bound so that the conversion is always defined.
int64_t Scaled(double x, double scale) {
  if (!std::isfinite(x)) return 0;
  const double v = std::nearbyint(x * scale);
  constexpr double Limit = 1e15;
  if (v > Limit) return static_cast<int64_t>(Limit);
  if (v < -Limit) return -static_cast<int64_t>(Limit);
  return static_cast<int64_t>(v);
}

std::string WithDecimals(int64_t n, std::size_t decimals) {
  std::string digits = std::to_string(n < 0 ? -n : n);
  if (digits.size() <= decimals) digits.insert(0, decimals + 1 - digits.size(), '0');
  digits.insert(digits.size() - decimals, ",");
  return digits;
}

}  // namespace

std::string FormatRating2(int width, double x) {
  std::string text = WithDecimals(Scaled(x, 100.0), 2);
  if (x < 0) text.insert(0, "-");
  return PadLeft(text, width < 0 ? 0 : static_cast<std::size_t>(width));
}

std::string FormatRating6(double x) {
  // Ten characters hold any rating of the bounded range; wider values are held to the
  // widest that still fits, so a member row never changes its length.
  constexpr double Widest = 99.999999;
  if (x > Widest) x = Widest;
  if (x < -Widest) x = -Widest;
  std::string text = WithDecimals(Scaled(x, 1e6), 6);
  if (x < 0) text.insert(0, "-");
  return PadLeft(text, 10);
}

std::optional<double> ReadRating(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && text[i] == '-') {
    negative = true;
    ++i;
  }
  double value = 0;
  std::size_t digits = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++digits) {
    value = value * 10 + (text[i] - '0');
  }
  if (i < text.size() && text[i] != ' ' && text[i] != '-') {
    ++i;  // the separator: any other character
    double unit = 0.1;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++digits) {
      value += (text[i] - '0') * unit;
      unit /= 10;
    }
  }
  if (digits == 0 || i != text.size() || digits > 30) return std::nullopt;
  return negative ? -value : value;
}

double RatingAfter(int32_t dealNo, int32_t gameScore, double startRating, int64_t startDealNo) {
  // Without a deal played the mean is undefined; the profile keeps its start rating rather
  // than the bound that a division by zero would turn into.
  double r = startRating;
  if (dealNo > 0) {
    r = (static_cast<double>(startDealNo) * startRating + gameScore) / dealNo;
  }
  if (std::isfinite(r)) r = std::nearbyint(r * 1e6) / 1e6;
  if (!(r <= RatingBound)) r = RatingBound;
  if (r < -RatingBound) r = -RatingBound;
  return r;
}

}  // namespace dorvessa

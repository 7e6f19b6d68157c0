/*
 * Splits and converts the service's answer texts without trusting their shape. Marker tests,
 * number answers, single records and record lists each locate their text by "$", "*" and the
 * answer's last character. TFields cuts that text at one separator character. ReadServiceInt and
 * ReadServiceReal then convert fields strictly, giving nothing rather than a partial value. Every
 * function only reads its input and returns views into it, so the answer text must outlive the
 * views.
 */
#include "UAnswers.h"

#include <charconv>
#include <string>

namespace dorvessa {

bool HasMarker(std::string_view answer, std::string_view marker) {
  return !marker.empty() && answer.find(marker) != std::string_view::npos;
}

bool HasMarkerOutsideRecord(std::string_view answer, std::string_view marker) {
  const auto open = answer.find('$');
  // Example: for "$Nord$ok", "before" is empty and "after" is "ok". The marker is found, while
  // "no" inside "Nord" is not.
  if (open == std::string_view::npos) return HasMarker(answer, marker);
  const auto close = answer.find('$', open + 1);
  const std::string_view before = answer.substr(0, open);
  const std::string_view after =
      close == std::string_view::npos ? std::string_view() : answer.substr(close + 1);
  return HasMarker(before, marker) || HasMarker(after, marker);
}

std::optional<int32_t> ReadNumberAnswer(std::string_view answer) {
  if (answer.size() < 2) return std::nullopt;
  // Example: "x$123\n" finds "$" at 1 and stops at the last character, giving 123. For "$12", the
  // "2" is the last character and is dropped, giving 1.
  const auto dollar = answer.substr(0, answer.size() - 1).rfind('$');
  if (dollar == std::string_view::npos) return std::nullopt;
  const std::size_t last = answer.size() - 1;  // never part of the number
  std::size_t end = dollar + 1;
  while (end < last && answer[end] >= '0' && answer[end] <= '9') ++end;
  return ReadServiceInt(answer.substr(dollar + 1, end - dollar - 1));
}

std::optional<std::string_view> SingleRecordText(std::string_view answer) {
  const auto open = answer.find('$');
  if (open == std::string_view::npos) return std::nullopt;
  const auto close = answer.find('$', open + 1);
  if (close != std::string_view::npos) return answer.substr(open + 1, close - open - 1);
  // Without its closing "$" the record loses the answer's last character.
  const std::size_t end = answer.size() - 1;
  // Example: "$abc" gives "ab", and "$x" gives an empty record.
  return end > open + 1 ? answer.substr(open + 1, end - open - 1) : std::string_view();
}

std::vector<std::string_view> RecordListTexts(std::string_view answer) {
  std::vector<std::string_view> records;
  // "i + 1 < size" keeps a "$" in the last position from opening a record. Example: "$a*$b*\n"
  // gives "a" and "b".
  for (std::size_t i = 0; i + 1 < answer.size() && records.size() < 10; ++i) {
    if (answer[i] != '$') continue;
    const auto star = answer.find('*', i + 1);
    const std::size_t end = star != std::string_view::npos ? star : answer.size() - 1;
    records.push_back(answer.substr(i + 1, end > i + 1 ? end - i - 1 : 0));
  }
  return records;
}

TFields::TFields(std::string_view record, char separator) {
  std::size_t start = 0;
  for (;;) {
    const auto at = record.find(separator, start);
    if (at == std::string_view::npos) {
      // The text after the last separator is always pushed. An empty record therefore gives one
      // empty field, and "a  b" gives "a", "", "b".
      FFields.push_back(record.substr(start));
      return;
    }
    FFields.push_back(record.substr(start, at - start));
    start = at + 1;
  }
}

std::string_view TFields::Field(int n) const {
  if (n < 1 || static_cast<std::size_t>(n) > FFields.size()) return {};
  return FFields[static_cast<std::size_t>(n - 1)];
}

std::optional<int32_t> ReadServiceInt(std::string_view field) {
  std::size_t start = 0;
  if (!field.empty() && (field[0] == '-' || field[0] == '+')) start = 1;
  const std::string_view digits = field.substr(start);
  // At most ten digits keep the value inside int64 before the range check. "-2147483648" passes;
  // "+2147483648" is refused.
  if (digits.empty() || digits.size() > 10) return std::nullopt;
  for (const char c : digits)
    if (c < '0' || c > '9') return std::nullopt;
  int64_t value = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // "field" is non-empty here because "digits" is.
  if (field[0] == '-') value = -value;
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(value);
}

std::optional<double> ReadServiceReal(std::string_view field) {
  std::string text;
  for (const char c : field)
    text += (c >= '0' && c <= '9') || c == ' ' || c == '-' ? c : '.';
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(' ') - first + 1);
  // An optional "-", digits, at most one separator, at least one digit.
  std::size_t i = text[0] == '-' ? 1 : 0;
  int digits = 0, separators = 0;
  for (; i < text.size(); ++i) {
    if (text[i] >= '0' && text[i] <= '9')
      ++digits;
    else if (text[i] == '.')
      ++separators;
    else
      return std::nullopt;
  }
  if (digits == 0 || separators > 1) return std::nullopt;
  double value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  // The pre-scan leaves from_chars only plain decimals; a lone "." was already refused for having
  // no digit.
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

bool StatSaveAccepted(std::string_view answer) {
  const auto dollar = answer.rfind('$');
  if (dollar == std::string_view::npos) return false;
  std::string_view text = answer.substr(dollar + 1);
  text = text.substr(0, text.find('#'));
  // Example: "$ ok#x" gives " ok", whose second and third characters are "ok", so it is accepted.
  // A bare "$ok" is too short.
  return text.size() >= 3 && text.substr(1, 2) == "ok";
}

int32_t NewsNumberOf(std::string_view page) {
  static constexpr std::string_view Key = "QelNews";
  const auto at = page.find(Key);
  if (at == std::string_view::npos) return 0;
  // Fewer than five characters may remain. An empty rest reads as nothing and gives 0.
  // "QelNews00042" gives 42.
  const std::string_view digits = page.substr(at + Key.size(), 5);
  for (const char c : digits)
    if (c < '0' || c > '9') return 0;
  return ReadServiceInt(digits).value_or(0);
}

}  // namespace dorvessa

/*
 * Parses and writes the radio's seven-line state text, and computes the volume step and the volume
 * picture name. ReadRadioState splits the text with Lines and lays each present line over
 * DefaultRadioState, converting the two numbers through Number. WriteRadioState emits the same
 * seven lines in the same order, so a written text reads back to the values that were written.
 */
#include "URadioState.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <vector>

namespace dorvessa {

namespace {

// Splits on LF and drops one CR before it, so CR LF and LF files read alike. A final line ending
// adds no empty line ("a\r\n" gives one line), while an empty line in the middle is kept and
// counts as a line.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

// Accepts only the whole string as a decimal int in low..high: "50" gives 50, while "", " 50",
// "50%" and, for 0..100, "120" give nothing.
std::optional<int> Number(std::string_view s, int low, int high) {
  int value = 0;
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (s.empty() || error != std::errc() || end != s.data() + s.size()) return std::nullopt;
  if (value < low || value > high) return std::nullopt;
  return value;
}

}  // namespace

TRadioState DefaultRadioState() {
  TRadioState s;
  s.StationName = "Qel Waltz Radio";
  s.StationUrl = "http://127.0.0.1:25680/radio/waltz.mp3";
  s.StationCountry = "Russian Federation";
  s.StationLogo = "RRADIO_LOGO_AVTORADIO";
  return s;
}

TRadioState ReadRadioState(std::string_view text) {
  TRadioState s = DefaultRadioState();
  const auto lines = Lines(text);
  const auto has = [&](std::size_t i) { return i < lines.size(); };
  if (has(0)) s.StationName = std::string(lines[0]);
  if (has(1)) s.StationUrl = std::string(lines[1]);
  if (has(2)) s.StationCountry = std::string(lines[2]);
  if (has(3)) s.StationLogo = std::string(lines[3]);
  // Anything but exactly "1", such as "true" or " 1", reads as off.
  if (has(4)) s.RadioOn = lines[4] == "1";
  if (has(5)) s.RadioVolume = Number(lines[5], 0, 100).value_or(s.RadioVolume);
  if (has(6)) s.RadioCountry = Number(lines[6], 0, 27).value_or(s.RadioCountry);
  return s;
}

std::string WriteRadioState(const TRadioState& state) {
  const bool missing = state.StationName.empty() || state.StationUrl.empty() ||
                       state.StationCountry.empty() || state.StationLogo.empty();
  // The fallback replaces all seven values, not only the empty text, so RadioOn, the volume and
  // the country go back to their defaults as well.
  const TRadioState& s = missing ? DefaultRadioState() : state;
  std::string text;
  for (const std::string& line :
       {s.StationName, s.StationUrl, s.StationCountry, s.StationLogo,
        std::string(s.RadioOn ? "1" : "0"), std::to_string(s.RadioVolume),
        std::to_string(s.RadioCountry)})
    text += line + "\r\n";
  return text;
}

int StepRadioVolume(int volume, int step) {
  return std::clamp(volume + step, 0, 100);
}

std::string RadioVolumePicture(int volume) {
  const int v = std::clamp(volume, 0, 100);
  // For example, 35 gives n = 4 and the suffix "04"; 100 gives n = 10 and "10".
  const int n = (v + 9) / 10;  // 0 -> 0, 1..10 -> 1, 11..20 -> 2, ...
  return std::string("RRADIO_VOLUME") + static_cast<char>('0' + n / 10) +
         static_cast<char>('0' + n % 10);
}

}  // namespace dorvessa

/*
 * Parses station-list text into stations plus per-line problems, and looks stations up by country
 * and by id. A line is "CCC#IIIIIII#name#country#url", optionally ending "#logo". The three-letter
 * code must be in RadioCountryCodes and the id has seven characters. Blank lines and lines
 * starting with "#" are skipped. A bad line is reported with its 1-based number and left out.
 */
#include "URadioList.h"

namespace dorvessa {

// A code's position in this array is the country index stored in RadioCountry and
// TStation::Country.
const std::array<std::string_view, RadioCountryCount> RadioCountryCodes = {
    "RUS", "UA0", "BEL", "MOL", "EST", "LAT", "LIT", "ARM", "GEO", "AZE",
    "KZ0", "UZ0", "USA", "CAN", "UK0", "AUS", "DE0", "FRA", "ITA", "NED",
    "SWE", "CZ0", "ESP", "BRA", "IND", "CHI", "JAP", "SK0"};

namespace {

// Every separator splits and empty parts are kept, so an empty line yields one empty part.
std::vector<std::string_view> Split(std::string_view line, char separator) {
  std::vector<std::string_view> parts;
  std::size_t from = 0;
  for (;;) {
    const std::size_t at = line.find(separator, from);
    parts.push_back(line.substr(from, at == std::string_view::npos ? line.size() - from : at - from));
    if (at == std::string_view::npos) return parts;
    from = at + 1;
  }
}

std::optional<std::string> LineProblem(std::string_view line, TStation& station) {
  // With a three-character code and a seven-character id, the "#" signs must sit at offsets 3 and
  // 11.
  if (line.size() < 12 || line[3] != '#' || line[11] != '#')
    return "not \"CCC#IIIIIII#...\"";
  const auto country = RadioCountryIndex(line.substr(0, 3));
  if (!country) return "unknown country code \"" + std::string(line.substr(0, 3)) + "\"";
  const auto fields = Split(line.substr(12), '#');
  if (fields.size() < 3) return "fewer than name, country and stream address";
  if (fields.size() > 4) return "more fields than name, country, stream address and logo";
  if (fields[0].empty()) return "no station name";
  if (!IsStreamUrl(fields[2])) return "the stream address is not an http or https address";
  station.Country = *country;
  station.Id = std::string(line.substr(4, 7));
  station.Name = std::string(fields[0]);
  station.CountryName = std::string(fields[1]);
  station.Url = std::string(fields[2]);
  // A missing or empty logo field falls back to NoLogoName.
  station.Logo = fields.size() == 4 && !fields[3].empty() ? std::string(fields[3])
                                                          : std::string(NoLogoName);
  return std::nullopt;
}

}  // namespace

std::optional<int> RadioCountryIndex(std::string_view code) {
  for (int i = 0; i < RadioCountryCount; ++i)
    if (RadioCountryCodes[static_cast<std::size_t>(i)] == code) return i;
  return std::nullopt;
}

bool IsStreamUrl(std::string_view url) {
  std::size_t host = 0;
  if (url.starts_with("http://")) host = 7;
  else if (url.starts_with("https://")) host = 8;
  else return false;
  if (url.size() <= host || url[host] == '/' || url[host] == ':') return false;
  for (const char c : url) {
    const auto b = static_cast<unsigned char>(c);
    // A single non-ASCII byte, blank, quote or backslash anywhere rejects the whole address.
    if (b <= 0x20 || b == 0x7F || b >= 0x80 || c == '"' || c == '\\') return false;
  }
  return true;
}

TStationList ReadStationList(std::string_view text) {
  TStationList list;
  int number = 0;
  for (std::string_view line : Split(text, '\n')) {
    // Every line is counted, blank and comment lines included, so reported numbers match the text.
    ++number;
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.empty() || line.starts_with('#')) continue;
    TStation station;
    if (auto why = LineProblem(line, station)) {
      list.Problems.push_back("line " + std::to_string(number) + ": " + *why);
      continue;
    }
    list.Stations.push_back(std::move(station));
  }
  return list;
}

// Holds pointers into list.Stations, which stay valid only while that list is neither changed nor
// replaced.
std::vector<const TStation*> StationsOf(const TStationList& list, int country) {
  std::vector<const TStation*> found;
  for (const TStation& s : list.Stations)
    if (s.Country == country) found.push_back(&s);
  return found;
}

const TStation* FindStationById(const TStationList& list, std::string_view id) {
  for (const TStation& s : list.Stations)
    if (s.Id == id) return &s;
  return nullptr;
}

}  // namespace dorvessa

#pragma once
// The radio's station list ("QelRadio.rad" on disk, "QelRadio.ser" as last fetched), one
// station a line: "CCC#IIIIIII#name#country#stream address#logo", a three-character country
// code, a seven-character station id (characters 5-11 of the line) and four texts. Lines
// starting with "#" are comments. Texts stay the bytes of the file (Windows-1251).
//
// ReadStationList never fails: a line that breaks the form is left out and named in Problems.
// A stream address must be an http or https address without blanks or control characters, so
// a list from outside can never hand the player a local file or another kind of address. A
// line without a logo field gets NoLogoName.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dorvessa {

inline constexpr int RadioCountryCount = 28;
// The country codes in the order of the dialog's country list (RadioCountry 0..27).
extern const std::array<std::string_view, RadioCountryCount> RadioCountryCodes;
inline constexpr std::string_view NoLogoName = "RRADIO_LOGO_RADIOUN";

struct TStation {
  int Country = 0;  // index into RadioCountryCodes
  std::string Id;   // seven characters
  std::string Name;
  std::string CountryName;
  std::string Url;
  std::string Logo;
  bool operator==(const TStation&) const = default;
};

struct TStationList {
  std::vector<TStation> Stations;
  std::vector<std::string> Problems;  // "line N: why"
};

// The index of a country code, or nothing.
std::optional<int> RadioCountryIndex(std::string_view code);
// Is `url` an http:// or https:// address with a host, without blanks or control characters?
bool IsStreamUrl(std::string_view url);
TStationList ReadStationList(std::string_view text);
// The stations of one country, in the list's order.
std::vector<const TStation*> StationsOf(const TStationList& list, int country);
const TStation* FindStationById(const TStationList& list, std::string_view id);

}  // namespace dorvessa

#pragma once
// UCountries: the country tables of the place of residence. Six continents in code order
// (1 Europe, 2 Asia, 3 North America, 4 South America, 5 Oceania, 6 Africa), each a table
// indexed from 1; index 0 of every continent is "Unknown". A country is named by the code
// "c-nnn": continent digit, "-", three-digit index. Each entry has an English and a Russian
// name and the short name sent to the online service (never holding a blank).

#include <string>
#include <string_view>

#include "UWords.h"

namespace dorvessa {

inline constexpr int ContinentCount = 6;

struct TCountry {
  int FContinent;          // 1..6
  int FIndex;              // 1.. within the continent (0: unknown)
  const char* FShortName;  // "Czech_Republic"
  const char* FEnglishName;
  const char* FRussianName;
};

// The number of countries of a continent 1..6 (0 for any other number).
int CountryCount(int continent);
// The country at continent 1..6, index 0..CountryCount; index 0 is "Unknown" of that
// continent. Nullptr outside those ranges.
const TCountry* CountryAt(int continent, int index);
// The country of a code "c-nnn"; nullptr when the code is malformed or names no entry.
const TCountry* CountryOfCode(std::string_view code);
// "c-nnn" for a continent and an index (both assumed in range).
std::string CountryCode(int continent, int index);
// The name shown in the interface: Russian in the Russian interface, English otherwise.
std::string_view CountryName(const TCountry& country, int language);
// The word-table row with the continent's name (1..6; other numbers give "Unknown").
TWordRow ContinentRow(int continent);

}  // namespace dorvessa

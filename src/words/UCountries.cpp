/*
 * Answers country lookups over the generated CountryEntries array, which holds only real
 * countries, sorted by continent and then index. Every lookup finds a continent's block by
 * scanning to its first entry, then counts or offsets within that block. Index 0 is answered from
 * the local Unknown table rather than the array. Codes "c-nnn" are parsed into, and built from,
 * that continent and index pair.
 */
#include "UCountries.h"

#include <array>

#include "UWordsData.h"
#include "UWordsRows.h"

namespace dorvessa {

namespace {

// "Unknown" at index 0 of each continent.
constexpr std::array<TCountry, ContinentCount> Unknown{
    {{1, 0, "Unknown", "Unknown", "Неизвестно"},
     {2, 0, "Unknown", "Unknown", "Неизвестно"},
     {3, 0, "Unknown", "Unknown", "Неизвестно"},
     {4, 0, "Unknown", "Unknown", "Неизвестно"},
     {5, 0, "Unknown", "Unknown", "Неизвестно"},
     {6, 0, "Unknown", "Unknown", "Неизвестно"}}};

// The position of a continent's first entry in CountryEntries (entries are ordered by
// continent and index, indexes running 1, 2, ... as the generator checks).
size_t FirstOf(int continent) {
  // Stops at the first entry whose continent is not below the one asked. A continent with no
  // entries therefore yields the next continent's start, or CountryEntryCount.
  size_t i = 0;
  while (i < CountryEntryCount && CountryEntries[i].FContinent < continent) ++i;
  return i;
}

}  // namespace

// Counting runs only while entries keep this continent, so the sort order is what bounds the
// count.
int CountryCount(int continent) {
  if (continent < 1 || continent > ContinentCount) return 0;
  int count = 0;
  for (size_t i = FirstOf(continent);
       i < CountryEntryCount && CountryEntries[i].FContinent == continent; ++i)
    ++count;
  return count;
}

const TCountry* CountryAt(int continent, int index) {
  if (continent < 1 || continent > ContinentCount || index < 0) return nullptr;
  // The Unknown entry lives outside CountryEntries, so index 0 works even for a continent that has
  // no entries.
  if (index == 0) return &Unknown[static_cast<size_t>(continent - 1)];
  if (index > CountryCount(continent)) return nullptr;
  // Example: continent 2, index 3 gives FirstOf(2) + 2, the third entry of Asia's block.
  return &CountryEntries[FirstOf(continent) + static_cast<size_t>(index - 1)];
}

const TCountry* CountryOfCode(std::string_view code) {
  if (code.size() != 5 || code[1] != '-') return nullptr;
  for (const size_t i : {size_t{0}, size_t{2}, size_t{3}, size_t{4}})
    if (code[i] < '0' || code[i] > '9') return nullptr;
  // Example: "2-014" gives index 14, then CountryAt(2, 14). "0-000" fails there because continent
  // 0 is out of range.
  const int index = (code[2] - '0') * 100 + (code[3] - '0') * 10 + (code[4] - '0');
  return CountryAt(code[0] - '0', index);
}

std::string CountryCode(int continent, int index) {
  std::string code = "0-000";
  // Each part is reduced to its last digits, so continent 1 and index 7 give "1-007".
  code[0] = static_cast<char>('0' + continent % 10);
  code[2] = static_cast<char>('0' + index / 100 % 10);
  code[3] = static_cast<char>('0' + index / 10 % 10);
  code[4] = static_cast<char>('0' + index % 10);
  return code;
}

std::string_view CountryName(const TCountry& country, int language) {
  // Any language other than Russian, including out-of-range numbers, gets the English name.
  return language == LanguageRussian ? country.FRussianName : country.FEnglishName;
}

TWordRow ContinentRow(int continent) {
  static constexpr std::array<TWordRow, ContinentCount> Rows{
      Words::ContinentEurope,       Words::ContinentAsia,    Words::ContinentNorthAmerica,
      Words::ContinentSouthAmerica, Words::ContinentOceania, Words::ContinentAfrica};
  if (continent < 1 || continent > ContinentCount) return Words::CountryUnknown;
  return Rows[static_cast<size_t>(continent - 1)];
}

}  // namespace dorvessa

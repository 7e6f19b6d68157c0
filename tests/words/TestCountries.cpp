// The country tables: look-up by code, the short names sent to the service, and the names.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "UCountries.h"
#include "UWords.h"

namespace dorvessa {
namespace {

// Continents are numbered 1..ContinentCount, and sizes[c-1] holds continent c's country count.
// Continents 0 and 7 lie outside that range and report zero countries.
TEST(Countries, ContinentSizes) {
  const std::vector<int> sizes{48, 51, 35, 14, 23, 54};
  for (int continent = 1; continent <= ContinentCount; ++continent)
    EXPECT_EQ(CountryCount(continent), sizes[static_cast<size_t>(continent - 1)]);
  EXPECT_EQ(CountryCount(0), 0);
  EXPECT_EQ(CountryCount(7), 0);
}

TEST(Countries, LookUpByCode) {
  struct TCase {
    const char* FCode;
    const char* FShort;  // nullptr: no country
  };
  // Index 000 on each continent is the Unknown entry. A code must be one digit, a dash and exactly
  // three digits. Too short, too long, a wrong separator, letters, an unknown continent or an
  // index above the continent's count all give nullptr; for example 1-049 fails because continent
  // 1 has 48 countries.
  const std::vector<TCase> cases{{"1-001", "Russia"},     {"1-048", "United_Kingdom"},
                                 {"2-048", "UAE"},        {"3-034", "USA"},
                                 {"4-014", "Venezuela"},  {"5-023", "Wallis-Futuna"},
                                 {"6-012", "Congo_Rep."}, {"6-054", "Zimbabwe"},
                                 {"1-000", "Unknown"},    {"6-000", "Unknown"},
                                 {"1-049", nullptr},      {"7-001", nullptr},
                                 {"0-001", nullptr},      {"", nullptr},
                                 {"1-01", nullptr},       {"1-0010", nullptr},
                                 {"1_001", nullptr},      {"a-001", nullptr},
                                 {"1-0a1", nullptr},      {"1--01", nullptr},
                                 {"1-999", nullptr}};
  for (const TCase& c : cases) {
    const TCountry* country = CountryOfCode(c.FCode);
    if (c.FShort == nullptr) {
      EXPECT_EQ(country, nullptr) << c.FCode;
    } else {
      ASSERT_NE(country, nullptr) << c.FCode;
      EXPECT_STREQ(country->FShortName, c.FShort) << c.FCode;
    }
  }
}

// The index starts at 0 so the Unknown entry is checked too. CountryCode pads the index to three
// digits: continent 6, index 54 gives 6-054, and looking that code up must return the same
// continent and index.
TEST(Countries, EveryCodeRoundTrips) {
  for (int continent = 1; continent <= ContinentCount; ++continent)
    for (int index = 0; index <= CountryCount(continent); ++index) {
      const std::string code = CountryCode(continent, index);
      const TCountry* country = CountryOfCode(code);
      ASSERT_NE(country, nullptr) << code;
      EXPECT_EQ(country->FContinent, continent);
      EXPECT_EQ(country->FIndex, index);
    }
  EXPECT_EQ(CountryCode(1, 1), "1-001");
  EXPECT_EQ(CountryCode(6, 54), "6-054");
}

// Short names are the English name with "_" for blanks, except these shortenings.
const std::map<std::string, std::string> Shortened{
    {"1-007", "Bosnia_Herz."},    {"1-040", "Serbia-Mont."},
    {"2-007", "B.I.O.T."},        {"2-048", "UAE"},
    {"3-002", "Antigua-Barbuda"}, {"3-008", "BVI"},
    {"3-014", "Dominican_Rep."},  {"3-028", "Saint_Kitts_N."},
    {"3-030", "Saint_Pierre_M."}, {"3-031", "S.V._Grenadines"},
    {"3-032", "Trinidad_Tobago"}, {"3-033", "Turks_Caicos_I."},
    {"4-007", "Falkland_Isl."},   {"5-005", "Fr._Polynesia"},
    {"5-008", "Marshall_Isl."},   {"5-014", "N._Mariana_Isl."},
    {"5-016", "Papua_New_G."},    {"5-017", "Pitcairn_Isl."},
    {"5-023", "Wallis-Futuna"},   {"6-009", "CAR"},
    {"6-012", "Congo_Rep."},      {"6-013", "Congo_DR"},
    {"6-016", "Eq._Guinea"},      {"6-024", "Cote_Divoire"},
    {"6-041", "Sao_Tome_Pr."}};

// Starts at index 1, skipping Unknown. The expected short name is the English name with each blank
// turned into '_', unless Shortened lists the code, whose value then replaces it entirely. Short
// names must stay within 16 bytes, and every country needs a non-empty Russian name.
TEST(Countries, ShortNamesHoldNoBlanks) {
  for (int continent = 1; continent <= ContinentCount; ++continent)
    for (int index = 1; index <= CountryCount(continent); ++index) {
      const TCountry& country = *CountryAt(continent, index);
      const std::string code = CountryCode(continent, index);
      const std::string shortName = country.FShortName;
      EXPECT_EQ(shortName.find(' '), std::string::npos) << code;
      EXPECT_LE(shortName.size(), 16u) << code;
      std::string expected = country.FEnglishName;
      for (char& c : expected)
        if (c == ' ') c = '_';
      const auto shortened = Shortened.find(code);
      if (shortened != Shortened.end()) expected = shortened->second;
      EXPECT_EQ(shortName, expected) << code;
      EXPECT_STRNE(country.FRussianName, "") << code;
    }
}

// Language 2 gets the English country name, continent row 9 reads Unknown, and a negative index
// gives nullptr.
TEST(Countries, NamesByLanguageAndContinentRows) {
  const TCountry& czechia = *CountryOfCode("1-010");
  EXPECT_EQ(CountryName(czechia, LanguageEnglish), "Czech Republic");
  EXPECT_EQ(CountryName(czechia, LanguageRussian), "Чехия");
  EXPECT_EQ(CountryName(czechia, 2), "Czech Republic");
  EXPECT_EQ(Text(ContinentRow(1), LanguageEnglish), "Europe");
  EXPECT_EQ(Text(ContinentRow(6), LanguageEnglish), "Africa");
  EXPECT_EQ(Text(ContinentRow(9), LanguageEnglish), "Unknown");
  EXPECT_EQ(CountryAt(3, -1), nullptr);
}

}  // namespace
}  // namespace dorvessa

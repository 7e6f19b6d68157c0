#pragma once
// UWords: the interface texts. Every text is a row of ten UTF-8 texts, one per language in the
// column order English, Russian, German, French, Spanish, Chinese, Italian, Czech, Japanese,
// Korean; the current language picks the column. Rows live in the tables WordsA1..WordsA7 and
// WordsB1..WordsB13 (a row is named by table and index from 0) or are single rows (game name,
// title word, month names...). The texts are compiled in from words.tsv; the named rows are in
// the generated header UWordsRows.h. Texts of several lines separate them by LF CR.
// Contract: Text() never fails; every row of the data has all ten columns filled (checked when
// the tables are generated), and an unknown row gives an empty text.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dorvessa {

inline constexpr int LanguageCount = 10;
inline constexpr int LanguageEnglish = 0;
inline constexpr int LanguageRussian = 1;
inline constexpr int LanguageJapanese = 8;
inline constexpr int LanguageKorean = 9;

enum class TWordTable : uint8_t {
  A1,
  A2,
  A3,
  A4,
  A5,
  A6,
  A7,
  B1,
  B2,
  B3,
  B4,
  B5,
  B6,
  B7,
  B8,
  B9,
  B10,
  B11,
  B12,
  B13,
  Single  // the rows outside the twenty tables
};

struct TWordRow {
  TWordTable FTable = TWordTable::Single;
  uint16_t FIndex = 0;
  bool operator==(const TWordRow&) const = default;
};

// One row of the compiled data.
struct TWordEntry {
  TWordRow FRow;
  const char* FName;  // the row's name in UWordsRows.h
  const char* FText[LanguageCount];
};

struct TLanguageInfo {
  const char* FEnglishName;    // "Russian"
  const char* FNativeName;     // as shown in the language list: "Русский"
  const char* FPictureSuffix;  // caption pictures and banners: "Rus" (Japanese, Korean: "Eng")
  const char* FVoiceSuffix;    // voice recordings: "Rus"
  const char* FFlag;           // flag picture beside the language list: "FlagORus"
};

// The number of rows a table holds (used or not); 0 for Single.
int TableSize(TWordTable table);
// "WordsA3", "WordsB12", "Single".
std::string_view TableName(TWordTable table);

// The languages in column order; an index outside 0..9 gives English.
const TLanguageInfo& LanguageInfo(int language);

// The current language (0..9, default 0). SetLanguage ignores a value outside 0..9.
int Language();
void SetLanguage(int language);
// The language the interface speaks for a stored language index: the index itself for 0..9;
// English for any other (the settings keep 10..20, which have no word tables).
constexpr int InterfaceLanguage(int stored) {
  return stored >= 0 && stored < LanguageCount ? stored : LanguageEnglish;
}

// The row's text in the current language, or in the given one (English for an index outside
// 0..9); an empty text for a row the data does not hold.
std::string Text(TWordRow row);
std::string Text(TWordRow row, int language);
// Whether the data holds the row.
bool HasRow(TWordRow row);
// Every row of the data, ordered by table and index.
std::span<const TWordEntry> AllRows();

// The line break inside multi-line texts and messages composed from rows.
inline constexpr std::string_view LineBreak = "\n\r";

// The lines of a text: split at each LF CR pair (a bare LF also ends a line). An empty text is
// one empty line.
std::vector<std::string> SplitTextLines(std::string_view text);

}  // namespace dorvessa

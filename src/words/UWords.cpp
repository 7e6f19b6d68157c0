/*
 * Looks up the texts of the word tables in WordEntries, one generated array sorted by table and
 * then by row index. Each entry holds one text per language. A module-wide current language, set
 * with SetLanguage, selects which text Text(row) returns. The file also gives table sizes and
 * names and language descriptions, and splits multi-line texts.
 */
#include "UWords.h"

#include <algorithm>
#include <array>

#include "UWordsData.h"

namespace dorvessa {

namespace {

// Indexed by the numeric value of TWordTable, in the same order as TableNames. The last table,
// "Single", has size 0.
constexpr std::array<int, 21> TableSizes{7,  2,  56, 64, 64, 64, 21, 64, 64, 64, 64,
                                         64, 64, 64, 64, 64, 64, 64, 64, 19, 0};
constexpr std::array<std::string_view, 21> TableNames{
    "WordsA1", "WordsA2", "WordsA3",  "WordsA4",  "WordsA5",  "WordsA6",  "WordsA7",
    "WordsB1", "WordsB2", "WordsB3",  "WordsB4",  "WordsB5",  "WordsB6",  "WordsB7",
    "WordsB8", "WordsB9", "WordsB10", "WordsB11", "WordsB12", "WordsB13", "Single"};

constexpr std::array<TLanguageInfo, LanguageCount> Languages{{
    {"English", "English", "Eng", "Eng", "FlagOEng"},
    {"Russian", "Русский", "Rus", "Rus", "FlagORus"},
    {"German", "Deutsche", "Deu", "Deu", "FlagODeu"},
    {"French", "Français", "Fra", "Fra", "FlagOFra"},
    {"Spanish", "Español", "Spa", "Spa", "FlagOSpa"},
    {"Chinese", "中文", "Chi", "Chi", "FlagOChi"},
    {"Italian", "Italiano", "Ita", "Ita", "FlagOIta"},
    {"Czech", "Čeština", "Cze", "Cze", "FlagOCze"},
    {"Japanese", "日本", "Eng", "Jap", "FlagOJap"},
    {"Korean", "한국인", "Eng", "Kor", "FlagOKor"},
}};

// Shared by every Text(row) call that names no language; only SetLanguage changes it.
int CurrentLanguage = LanguageEnglish;

// Orders by table first and then index; this must match the sort order of WordEntries for
// lower_bound to work.
bool RowLess(const TWordEntry& entry, TWordRow row) {
  if (entry.FRow.FTable != row.FTable) return entry.FRow.FTable < row.FTable;
  return entry.FRow.FIndex < row.FIndex;
}

const TWordEntry* FindRow(TWordRow row) {
  const auto rows = AllRows();
  const auto it = std::lower_bound(rows.begin(), rows.end(), row, RowLess);
  // lower_bound yields only a position, so the exact row is compared again. A missing row gives
  // nullptr.
  if (it == rows.end() || it->FRow != row) return nullptr;
  return &*it;
}

}  // namespace

int TableSize(TWordTable table) {
  // The table must be one of the 21 values; nothing here checks the range.
  return TableSizes[static_cast<size_t>(table)];
}

std::string_view TableName(TWordTable table) {
  return TableNames[static_cast<size_t>(table)];
}

const TLanguageInfo& LanguageInfo(int language) {
  // An out-of-range language falls back to English rather than failing.
  if (language < 0 || language >= LanguageCount) language = LanguageEnglish;
  return Languages[static_cast<size_t>(language)];
}

int Language() {
  return CurrentLanguage;
}

void SetLanguage(int language) {
  // Out-of-range values are ignored, so the current language stays valid.
  if (language >= 0 && language < LanguageCount) CurrentLanguage = language;
}

std::string Text(TWordRow row) {
  return Text(row, CurrentLanguage);
}

std::string Text(TWordRow row, int language) {
  if (language < 0 || language >= LanguageCount) language = LanguageEnglish;
  const TWordEntry* entry = FindRow(row);
  // An unknown row yields an empty string, not an error.
  if (entry == nullptr) return {};
  return entry->FText[language];
}

bool HasRow(TWordRow row) {
  return FindRow(row) != nullptr;
}

std::span<const TWordEntry> AllRows() {
  return {WordEntries, WordEntryCount};
}

// Splits on '\n' and always returns at least one line. Example: "" gives {""}, and "a\n" gives
// {"a", ""}.
std::vector<std::string> SplitTextLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (;;) {
    const size_t lf = text.find('\n', start);
    if (lf == std::string_view::npos) break;
    lines.emplace_back(text.substr(start, lf - start));
    start = lf + 1;
    // Only a '\r' just after the '\n' is dropped. "a\n\rb" gives {"a", "b"}, while "a\r\nb" gives
    // {"a\r", "b"}.
    if (start < text.size() && text[start] == '\r') ++start;
  }
  lines.emplace_back(text.substr(start));
  return lines;
}

}  // namespace dorvessa

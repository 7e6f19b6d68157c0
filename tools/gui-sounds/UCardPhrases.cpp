/*
 * Parses the tab-separated card phrase table into a TCardPhrases, line by line. It records every
 * fault as a text in Problems rather than stopping, so one pass reports all of them. Each line is
 * split by SplitTabs and checked for its column count and for blank cells. The first cell then
 * decides what the row is: the voice row, the header row (checked against each language's voice
 * suffix), or a card row keyed by asset name. After the last line, a missing voice row, header row
 * or card row among the 52 cards is reported too.
 */
#include "UCardPhrases.h"

#include <set>

#include "UAssetNames.h"
#include "UCards.h"

namespace dorvessa {

namespace {

// Every tab starts a new cell, so "a\t\tb" gives three cells with an empty middle one, and a line
// with no tab gives one cell. For the last cell, find returns npos and substr clamps the huge
// length to the rest of the line.
std::vector<std::string> SplitTabs(std::string_view line) {
  std::vector<std::string> cells;
  std::size_t start = 0;
  while (true) {
    const std::size_t tab = line.find('\t', start);
    cells.emplace_back(line.substr(start, tab - start));
    if (tab == std::string_view::npos) break;
    start = tab + 1;
  }
  return cells;
}

// Only spaces and carriage returns count as blank, and an empty string is blank too.
bool Blank(const std::string& s) {
  return s.find_first_not_of(" \r") == std::string::npos;
}

}  // namespace

TCardPhrases ReadCardPhrases(std::string_view text) {
  TCardPhrases table;
  std::set<std::string> cards;
  // The valid asset names, held in a sorted set, so the missing-row check at the end reports them
  // in name order.
  for (int n = 1; n <= 52; ++n) cards.insert(CardAssetName(CardOfNumber(n)));
  bool haveVoices = false, haveHeader = false;
  int lineNo = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    // A last line without a newline ends at text.size(); start then moves past the end and the
    // loop stops.
    const std::size_t end = std::min(text.find('\n', start), text.size());
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    // Counted before any line is skipped, so messages give the line's number in the file, comment
    // and blank lines included.
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    const std::vector<std::string> cells = SplitTabs(line);
    const std::string where = "line " + std::to_string(lineNo) + ": ";
    // A row needs a key column plus one per language; any other count is reported and the row is
    // ignored.
    if (cells.size() != LanguageCount + 1) {
      table.Problems.push_back(where + std::to_string(cells.size()) + " columns instead of " +
                               std::to_string(LanguageCount + 1));
      continue;
    }
    TLanguageTexts texts;
    for (int l = 0; l < LanguageCount; ++l) {
      const std::string& cell = cells[static_cast<std::size_t>(l) + 1];
      if (Blank(cell)) {
        table.Problems.push_back(where + "nothing for " + LanguageInfo(l).FEnglishName);
      }
      // A blank cell is still stored after its problem is noted.
      texts[static_cast<std::size_t>(l)] = cell;
    }
    if (cells[0] == "voice") {
      table.Voices = texts;
      haveVoices = true;
    } else if (cells[0] == "card") {
      haveHeader = true;
      for (int l = 0; l < LanguageCount; ++l) {
        // Column numbers in the message count the key as column 1, so language 0 is column 2.
        if (texts[static_cast<std::size_t>(l)] != LanguageInfo(l).FVoiceSuffix) {
          table.Problems.push_back(where + "column " + std::to_string(l + 2) + " is not " +
                                   LanguageInfo(l).FVoiceSuffix);
        }
      }
    } else if (cards.count(cells[0]) == 0) {
      table.Problems.push_back(where + "no card is named " + cells[0]);
    } else if (!table.Phrases.emplace(cells[0], texts).second) {
      table.Problems.push_back(where + cells[0] + " a second time");
    }
  }
  if (!haveVoices) table.Problems.push_back("no voice row");
  if (!haveHeader) table.Problems.push_back("no card row naming the languages");
  for (const std::string& card : cards) {
    if (table.Phrases.count(card) == 0) table.Problems.push_back("no row for " + card);
  }
  return table;
}

}  // namespace dorvessa
